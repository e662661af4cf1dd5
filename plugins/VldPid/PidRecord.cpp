#include "VldPid/PidRecord.h"

#include "VldPid/resource.h"

namespace tarvic::pid {

using enum PidConfigurationRecord::Word;

uint32_t MapInput::AllowedLists(const UserLists& lists) const {
    return map == kTargetMap ? lists.sel : ScaleLists(lists);
}

std::span<const MapInput> MapInputs() {
    using enum MapInput::Axis;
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
    Findings findings;
    if (!record.HasWords(kWords)) {
        findings.AddUnknownFormat(IDS_UNKNOWN_CONFIGURATION);
    } else if (!record.HasHeader(PidConfigurationRecord::kHeader)) {
        findings.AddUnknownFormat(IDS_UNKNOWN_STRUCTURE);
    }
    return findings;
}

bool NamesLoopingTarget(const Table& record) { return record.size() > kLoopingTarget && record.HasId(kLoopingTarget); }

}  // namespace tarvic::pid
