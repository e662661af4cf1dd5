#include "VlxApr/DisplayTexts.h"

#include <cmath>
#include <cstdlib>

#include "VlxApr/LearningTables.h"
#include "VlxApr/resource.h"
#include "base/Text.h"

namespace tarvic::apr {
namespace {

constexpr int32_t kNoDeviation = 0x8000;

constexpr double kScaleSpan = 600;
const double kLogOfScale = std::log(1 + kScaleSpan);

// Rounded to the nearest thousandth of a percent.
int ThousandthsOfPercent(int32_t quality) {
    const double lacking = std::log(1 + kScaleSpan * (kFullQuality - quality) / kFullQuality) / kLogOfScale;
    return static_cast<int>((1 - lacking + 0.000005) * 100'000);
}

}  // namespace

std::string StateText(const CUi& ui, int32_t state) {
    switch (EcuState{state}) {
        case EcuState::Off: return ui.LoadResStringA(IDS_STATE_OFF);
        case EcuState::Waiting: return ui.LoadResStringA(IDS_STATE_WAITING);
        case EcuState::Active: return ui.LoadResStringA(IDS_STATE_ACTIVE);
        case EcuState::Record: return ui.LoadResStringA(IDS_STATE_RECORD);
    }
    return ui.LoadResStringA(IDS_STATE_ERROR);
}

std::string StateDeviationText(const CUi& ui, int32_t value) {
    if (value == kNoDeviation) return ui.LoadResStringA(IDS_STABLE);
    return Printf("%+8d", static_cast<int>(int64_t{value} - kNoDeviation));
}

std::string QualityText(const CUi& ui, int32_t quality) {
    if (quality > kFullQuality) return ui.LoadResStringA(IDS_ABOVE_SCALE);
    if (quality < 0) return ui.LoadResStringA(IDS_BELOW_SCALE);
    const int thousandths = ThousandthsOfPercent(quality);
    return Printf("%4d.%03d", thousandths / 1000, thousandths % 1000);
}

std::string QualityDeviationText(const CUi& ui, int32_t value) {
    // Each sign has half of the range, stretched over the whole scale.
    constexpr int32_t kLargest = kFullQuality / 2;
    if (value > kNoDeviation + kLargest) return ui.LoadResStringA(IDS_ABOVE_SCALE);
    if (value < kNoDeviation - kLargest) return ui.LoadResStringA(IDS_BELOW_SCALE);
    const int thousandths = ThousandthsOfPercent(2 * std::abs(value - kNoDeviation));
    return Printf("%c%03d.%03d", value < kNoDeviation ? '-' : '+', thousandths / 1000, thousandths % 1000);
}

}  // namespace tarvic::apr
