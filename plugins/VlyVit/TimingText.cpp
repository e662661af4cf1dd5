/*
 * Formats hundredths as text, with a word for an end value where the caller wants one.
 */
#include "VlyVit/TimingText.h"

#include "VlyVit/resource.h"
#include "base/Text.h"

namespace tarvic::vit {

std::string TimingText(const CUi& ui, TimingWords words, int32_t value) {
    if (words.disabled && value == 0) return ui.LoadResStringA(IDS_DISABLED);
    if (words.never && value == 0xFFFF) return ui.LoadResStringA(IDS_NEVER);
    return Printf("%5u.%.2u", static_cast<unsigned>(value / 100), static_cast<unsigned>(value % 100));
}

std::string TimingOffsetText(int32_t value) {
    constexpr uint32_t kNoDifference = 0x8000;
    constexpr size_t kPoint = 5;
    // 0x8096 is a difference of 150: "   +150" becomes "   +1.50". Three digits at least keep a
    // small one whole, as +0.05.
    return Printf("%+7.3d", static_cast<int>(static_cast<uint32_t>(value) - kNoDifference)).insert(kPoint, 1, '.');
}

}  // namespace tarvic::vit
