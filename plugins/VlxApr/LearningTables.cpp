#include "VlxApr/LearningTables.h"

#include <algorithm>
#include <utility>

#include "VlxApr/resource.h"

namespace tarvic::apr {
namespace {

enum RecordWord : size_t {
    kLowestSpeed = 1,
    kHighestSpeed,
    kLowestLoad,
    kHighestLoad,
    kSpeed,
    kLoad,
    kCorrection,
    kRecordWords,
};

// The learning interpolates along both axes, whether or not the ECU does.
std::optional<CalMapImage> SoundMap(const Table& table) { return CheckMapLayout(table, Increasing::BothAxes); }

uint16_t BestQuality(const CalMapImage& qualities) { return std::ranges::max(qualities.Cells()); }

}  // namespace

std::optional<LearningRecord> LearningRecord::From(const Table& table) {
    if (!table.HasWords(kRecordWords)) return std::nullopt;
    return LearningRecord{.speed = {table[kLowestSpeed], table[kHighestSpeed], table[kSpeed]},
                          .load = {table[kLowestLoad], table[kHighestLoad], table[kLoad]},
                          .correction = table[kCorrection]};
}

std::optional<LearningMaps> LearningMaps::From(const Table& times, const Table& qualities) {
    auto timeMap = SoundMap(times);
    auto qualityMap = SoundMap(qualities);
    if (!timeMap || !qualityMap) return std::nullopt;
    return LearningMaps{std::move(*timeMap), std::move(*qualityMap)};
}

bool LearningMaps::CanContinue() const { return AreCompatible() && BestQuality(qualities) <= kFullQuality; }

bool LearningMaps::HasLearned() const { return BestQuality(qualities) != 0; }

void LearningMaps::ResetQualities() { qualities = times.WithAxes(times.VerticalAxis(), times.HorizontalAxis()); }

Findings CheckLearningTables(const Table& record, const Table& times, const Table& qualities) {
    Findings findings;
    if (!LearningRecord::From(record)) findings.AddUnknownFormat(IDS_UNKNOWN_RECORD);
    if (!SoundMap(times)) findings.AddError(IDS_UNKNOWN_TIME_MAP);
    const auto qualityMap = SoundMap(qualities);
    if (!qualityMap || BestQuality(*qualityMap) > kFullQuality) findings.AddError(IDS_UNKNOWN_QUALITY_MAP);
    return findings;
}

Findings CheckMapsInUse(const Table& times, const Table& qualities, bool learningStarted) {
    const auto timeMap = SoundMap(times);
    const auto qualityMap = SoundMap(qualities);
    Findings findings;
    if (!timeMap) findings.AddError(IDS_UNKNOWN_TIME_MAP);
    if (!qualityMap) findings.AddError(IDS_UNKNOWN_QUALITY_MAP);
    if (learningStarted && timeMap && qualityMap && !qualityMap->HasShapeOf(*timeMap)) {
        findings.AddError(IDS_MAPS_NOT_COMPATIBLE);
    }
    return findings;
}

}  // namespace tarvic::apr
