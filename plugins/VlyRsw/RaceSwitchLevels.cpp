#include "VlyRsw/RaceSwitchLevels.h"

#include "VlyRsw/resource.h"

namespace tarvic::rsw {

using enum RaceSwitchLevels::Word;

Findings CheckLevelsTable(const Table& levels, std::optional<Range> range) {
    Findings findings;
    if (!levels.HasWords(kWords)) {
        findings.AddUnknownFormat(IDS_UNKNOWN_CONFIGURATION);
    } else if (range && !(range->Contains(levels[kOn]) && range->Contains(levels[kOff]))) {
        findings.AddError(IDS_LEVEL_OUT_OF_RANGE);
    }
    return findings;
}

Table EditableLevels(Table levels, ConfigState state, Range range) {
    const bool unreadable = state == ConfigState::FormatUnknown || levels.size() < kWords;
    // Once clamped, the default is ON at the top of the range and OFF at the bottom.
    if (unreadable) levels = {6, 0xFFFF, 0};
    if (unreadable || state != ConfigState::Usable) {
        for (const size_t word : {kOn, kOff}) levels[word] = ClampWord(levels[word], range);
    }
    return levels;
}

}  // namespace tarvic::rsw
