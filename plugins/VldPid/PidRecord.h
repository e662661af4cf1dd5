#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "host/Variables.h"
#include "tables/Findings.h"
#include "tables/Table.h"

namespace tarvic::pid {

// A regulator's maps, in the descriptor's order.
enum Map : size_t { kTargetMap, kProportionalMap, kDifferentialMap, kIncrementMap, kResetMap, kMapCount };

// The variable that a regulator works on, and the scale inputs of its maps: eight ids of two words each.
struct PidConfigurationRecord {
    enum Word : size_t {
        kLoopingTarget = 10,  // none: the regulator is not activated
        kTargetVertical = 12,
        kTargetHorizontal = 14,
        kProportionalHorizontal = 16,
        kDifferentialHorizontal = 18,
        kIncrementHorizontal = 20,
        kResetVertical = 22,
        kResetHorizontal = 24,
        kWords = 26,
    };

    static constexpr std::array<uint16_t, 9> kHeader{8, 9, 11, 13, 15, 17, 19, 21, 23};
};

// A scale input that the record holds.
struct MapInput {
    // The user lists that its variable may come from.
    uint32_t AllowedLists(const UserLists& lists) const;

    size_t word;
    Map map;
    Axis axis;
    StringId unknown;  // its line in the report
};

// In the record's order.
std::span<const MapInput> MapInputs();

// The lists whose variables can drive a scale of some map.
inline uint32_t ScaleLists(const UserLists& lists) { return lists.sel | lists.rme | lists.rxc; }

// Those that can drive the scales of this map. The target map takes only selectable variables.
inline uint32_t ScaleLists(const UserLists& lists, Map map) {
    return map == kTargetMap ? lists.sel : ScaleLists(lists);
}

// The length and the header.
Findings CheckRecordFormat(const Table& record);

// Whether the record names a looping target, be it a usable one or not. Any length will do.
bool NamesLoopingTarget(const Table& record);

}  // namespace tarvic::pid
