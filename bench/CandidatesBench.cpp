#include <benchmark/benchmark.h>

#include "dialogs/VariableCombo.h"
#include "standin/headless/HeadlessPlatform.h"
#include "standin/host/StandInHost.h"
#include "standin/samples/Samples.h"

namespace tarvic::standin {
namespace {

// The list that a scale dialog offers, for a host with that many variables.
void Candidates(benchmark::State& state) {
    CStandInHost host;
    CEcu& ecu = host.Machine(0);
    for (int i = 0; i < state.range(0); ++i) {
        ecu.Add({.name = Printf("VARIABLE_%04d", i), .lists = i % 4 == 0 ? kListInf : kListSel});
    }
    CHeadlessPlatform ui(SampledPlugins().front(), host.Link());
    CHost calls(host.Link(), 0, ui);
    // Keeping the log is the stand-in's cost, and it alone outgrows the processor's cache.
    host.Intercept([&](const Call&) {
        host.log.clear();
        return std::nullopt;
    });

    for (auto _ : state) benchmark::DoNotOptimize(BuildCandidateList(calls, {.offered = kListSel}));
}

BENCHMARK(Candidates)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvic::standin
