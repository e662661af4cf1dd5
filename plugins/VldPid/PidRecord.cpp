/*
 * Ties each scale input in the record to its map, its axis and its line in the report, and makes
 * the first tests on a record. The check of a regulator runs CheckRecordFormat before it reads any
 * input, as a short record would not hold them all.
 */
#include "VldPid/PidRecord.h"

#include "VldPid/resource.h"

namespace tarvic::pid {

using enum PidConfigurationRecord::Word;

uint32_t MapInput::AllowedLists(const UserLists& lists) const { return ScaleLists(lists, map); }

std::span<const MapInput> MapInputs() {
    using enum Axis;
    // Static, because the span that is returned still refers to the array after the call.
    static constexpr std::array kInputs{
        MapInput{kTargetVertical, kTargetMap, Vertical, IDS_UNKNOWN_TARGET_VERTICAL},
        MapInput{kTargetHorizontal, kTargetMap, Horizontal, IDS_UNKNOWN_TARGET_HORIZONTAL},
        MapInput{kProportionalHorizontal, kProportionalMap, Horizontal, IDS_UNKNOWN_PROPORTIONAL_HORIZONTAL},
        MapInput{kDifferentialHorizontal, kDifferentialMap, Horizontal, IDS_UNKNOWN_DIFFERENTIAL_HORIZONTAL},
        MapInput{kIncrementHorizontal, kIncrementMap, Horizontal, IDS_UNKNOWN_INCREMENT_HORIZONTAL},
        MapInput{kResetVertical, kResetMap, Vertical, IDS_UNKNOWN_RESET_VERTICAL},
        MapInput{kResetHorizontal, kResetMap, Horizontal, IDS_UNKNOWN_RESET_HORIZONTAL}};
    return kInputs;
}

Findings CheckRecordFormat(const Table& record) {
    return TableFormat{kWords, PidConfigurationRecord::kHeader, IDS_UNKNOWN_CONFIGURATION, IDS_UNKNOWN_STRUCTURE}.Check(
        record);
}

bool NamesLoopingTarget(const Table& record) { return record.size() > kLoopingTarget && record.HasId(kLoopingTarget); }

}  // namespace tarvic::pid
