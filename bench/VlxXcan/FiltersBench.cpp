/*
 * Times two filter choosers on the same random identifiers, which are made before the timed loop
 * so that their cost stays out.
 */
#include <benchmark/benchmark.h>

#include "tests/VlxXcan/unit/FilterReference.h"

namespace tarvic::xcan {
namespace {

template <auto Choose>
void Filters(benchmark::State& state) {
    const auto identifiers = RandomIdentifiers(state.range(0), state.range(1), static_cast<unsigned>(state.range(2)));
    for (auto _ : state) benchmark::DoNotOptimize(Choose(identifiers));
}

// Spread identifiers (0 devices) and clustered ones, three sets of each.
template <int64_t... Frames>
void Buses(benchmark::internal::Benchmark* benchmark) {
    // Nine cases for each frame count, three device counts by three seeds: 18 for the search with
    // 24 and 64 frames, 9 for the exhaustive one.
    benchmark->ArgNames({"frames", "devices", "seed"})->ArgsProduct({{Frames...}, {0, 2, 5}, {1, 2, 3}});
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(Filters<ChooseFilters>)->Name("XcanFilters/Search")->Apply(Buses<24, 64>)->MinTime(0.1);
BENCHMARK(Filters<ChooseFiltersExhaustively>)->Name("XcanFilters/Exhaustive")->Apply(Buses<24>)->Iterations(1);

}  // namespace
}  // namespace tarvic::xcan
