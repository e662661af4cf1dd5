#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "VlyLim/resource.h"
#include "tables/Findings.h"
#include "tables/Table.h"

namespace tarvic::lim {

// Engine speeds are in rpm and times in milliseconds.
struct LimiterTable {
    enum Word : size_t {
        kTarget = 9,
        kRaceLimit,
        kLaunchLimit,
        kLeaveTime,     // the launch limiter holds at least this long,
        kLeaveDecay,    // and ends when the engine speed has dropped by this much
        kReentryLimit,  // it is armed again below this engine speed,
        kReentryTime,   // after this long
        kHysteresis,    // of the race limiter
        kWords = 31,
    };

    static constexpr std::array<uint16_t, 8> kHeader{7, 16, 18, 20, 22, 24, 26, 28};
};

// What the limiter cuts. The same bits say which targets an ECU allows.
enum Target : uint16_t { kInjection = 1, kIgnition = 2, kBothTargets = kInjection | kIgnition };

enum LimiterMap : size_t { kCutoff, kPermission, kModification, kSlidingSpeed, kMapCount };

struct MapInput {
    size_t map;
    Axis axis;
    size_t word;
    StringId unknown;  // the report's line for an id that the host cannot name
};

// The cut-off map's vertical input is not among them: it is always the engine speed's distance from the limit.
inline constexpr std::array kMapInputs{
    MapInput{kCutoff, Axis::Horizontal, 17, IDS_UNKNOWN_CUTOFF_HORIZONTAL},
    MapInput{kPermission, Axis::Vertical, 19, IDS_UNKNOWN_PERMISSION_VERTICAL},
    MapInput{kPermission, Axis::Horizontal, 21, IDS_UNKNOWN_PERMISSION_HORIZONTAL},
    MapInput{kModification, Axis::Vertical, 23, IDS_UNKNOWN_MODIFICATION_VERTICAL},
    MapInput{kModification, Axis::Horizontal, 25, IDS_UNKNOWN_MODIFICATION_HORIZONTAL},
    MapInput{kSlidingSpeed, Axis::Vertical, 27, IDS_UNKNOWN_SLIDING_VERTICAL},
    MapInput{kSlidingSpeed, Axis::Horizontal, 29, IDS_UNKNOWN_SLIDING_HORIZONTAL},
};

// The lines for the report, about a table of the right length.
Findings CheckLimiterTable(const Table& table, uint16_t allowedTargets,
                           const std::function<bool(VariableId)>& isKnownVariable);

// A table of one of the two older formats in the present one, with no map inputs. Nothing for any other table.
std::optional<Table> FromOlderFormat(const Table& older);

// The table of the present length as it is, an older one converted, and any other replaced by the fallback.
Table InPresentFormat(const Table& table, const Table& fallback);

// The target that the dialog opens on: the allowed part of the stored one, else the ignition, else the injection.
uint16_t AllowedTarget(uint16_t stored, uint16_t allowedTargets);

}  // namespace tarvic::lim
