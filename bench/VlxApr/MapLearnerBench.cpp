#include <benchmark/benchmark.h>

#include <random>

#include "VlxApr/MapLearner.h"
#include "standin/host/Document.h"

namespace tarvic::apr {
namespace {

constexpr size_t kPoints = 32;

Words Breakpoints(size_t first, size_t step) {
    Words axis;
    for (size_t i = 0; i < kPoints; ++i) axis.push_back(static_cast<uint16_t>(first + i * step));
    return axis;
}

const Words kSpeeds = Breakpoints(750, 250);
const Words kLoads = Breakpoints(200, 70);
const Table kTimes = standin::MapWords(
    kSpeeds, kLoads, [](size_t row, size_t column) { return static_cast<uint16_t>(1500 + 20 * row + 300 * column); });
const Table kNothingLearned = standin::MapWords(kSpeeds, kLoads, [](size_t, size_t) { return uint16_t{0}; });

LearningRecord RecordAt(size_t row, size_t column, uint16_t correction) {
    return {{kSpeeds[row], kSpeeds[row], kSpeeds[row]}, {kLoads[column], kLoads[column], kLoads[column]}, correction};
}

// The dearest record: nothing blocks it, so it rewrites every cell. The check and copy of both maps are included.
void FirstRecordOn32x32(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        MapLearner learner(*LearningMaps::From(kTimes, kNothingLearned));
        learner.LearnRecord(RecordAt(16, 16, 0x8100));
        benchmark::DoNotOptimize(learner);
    }
}
BENCHMARK(FirstRecordOn32x32)->Unit(benchmark::kMicrosecond);

// A learning from scratch of 500 records at random points, each with what the dialog does around it.
void RecordOfALearningOn32x32(benchmark::State& state) {
    constexpr int kRecords = 500;
    std::minstd_rand random;
    while (state.KeepRunningBatch(kRecords)) {
        MapLearner learner(*LearningMaps::From(kTimes, kNothingLearned));
        for (int i = 0; i < kRecords; ++i) {
            const size_t cell = random() % (kPoints * kPoints);
            learner.Load(*LearningMaps::From(learner.Maps().times.AsTable(), learner.Maps().qualities.AsTable()));
            learner.LearnRecord(
                RecordAt(cell / kPoints, cell % kPoints, static_cast<uint16_t>(0x7FC0 + random() % 128)));
        }
        benchmark::DoNotOptimize(learner);
    }
}
BENCHMARK(RecordOfALearningOn32x32)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvic::apr
