#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "VlxGea/Gearbox.h"
#include "VlxGea/resource.h"

namespace tarvic::gea {

// One of the five maps whose scale inputs the gear table holds.
struct GearMap {
    // Every ECU has the two time maps; the others come with the intervention that they describe.
    bool MustExist(const Gearbox& gearbox) const { return intervention == 0 || gearbox.Allows(intervention); }

    bool IsInUse(const Gearbox& gearbox, const GearTable& gears) const {
        if (intervention == kDownshiftBlip && !gearbox.motorisedThrottle) return false;
        return !forDownshift || gears.HasAny(kAnalogSwitch);
    }

    // Where the ids are in the gear table. The time maps have the gear position on their horizontal scale.
    size_t vertical;
    std::optional<size_t> horizontal;
    StringId badInput;
    uint16_t intervention = 0;
    bool forDownshift = false;
};

// In the descriptor's order.
enum MapIndex : size_t { kUpshiftTimeMap, kDownshiftTimeMap, kAdvanceMap, kSlopeMap, kBlipMap, kMapCount };

inline constexpr std::array<GearMap, kMapCount> kMaps{{
    {.vertical = 17, .badInput = IDS_BAD_UPSHIFT_TIME_INPUT},
    {.vertical = 27, .badInput = IDS_BAD_DOWNSHIFT_TIME_INPUT, .forDownshift = true},
    {.vertical = 19, .horizontal = 21, .badInput = IDS_BAD_ADVANCE_INPUT, .intervention = kUpshiftAdvance},
    {.vertical = 23, .horizontal = 25, .badInput = IDS_BAD_SLOPE_INPUT, .intervention = kUpshiftAdvance},
    {.vertical = 29,
     .horizontal = 31,
     .badInput = IDS_BAD_BLIP_INPUT,
     .intervention = kDownshiftBlip,
     .forDownshift = true},
}};

inline constexpr std::array kMapsInTableOrder{kUpshiftTimeMap, kAdvanceMap, kSlopeMap, kDownshiftTimeMap, kBlipMap};

}  // namespace tarvic::gea
