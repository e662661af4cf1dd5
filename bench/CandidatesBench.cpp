#include <benchmark/benchmark.h>

#include <cstdlib>
#include <span>

#include "dialogs/VariableCombo.h"
#include "standin/headless/HeadlessPlatform.h"
#include "standin/samples/Samples.h"

namespace tarvic::standin {
namespace {

constexpr Heap kHeap{std::malloc, std::free};
std::string variableList;

// A host whose answers cost the same however many variables it has. The stand-in's get dearer as its document outgrows
// the processor's cache, which would be put down to the list.
ActionResult TARVIC_CALL BareHost(int32_t, uint32_t code, const char*, ActionBuffer* buffer) {
    const auto scalar = [](int32_t value) { return Block::OfScalar(kHeap, value).Release(); };
    switch (static_cast<ActionCode>(code)) {
        case ActionCode::VariableList:
            *buffer = Block::OfBytes(kHeap, std::as_bytes(std::span(variableList))).Release();
            break;
        case ActionCode::VariableKind: *buffer = scalar(kValueKind); break;
        case ActionCode::ListMask: *buffer = scalar(kListSel); break;
        default: *buffer = scalar(1);
    }
    return kSuccess;
}

// The list that a scale dialog offers, for a host with that many variables.
void Candidates(benchmark::State& state) {
    variableList.clear();
    for (int i = 0; i < state.range(0); ++i) variableList += Printf("VARIABLE_%04d", i) + '\0';
    const HostLink link{BareHost, kHeap};
    CHeadlessPlatform ui(SampledPlugins().front(), link);
    CHost host(link, 0, ui);

    for (auto _ : state) {
        if (std::ssize(BuildCandidateList(host, {.offered = kListSel})) != state.range(0)) {
            state.SkipWithError("a variable is missing from the list");
            break;
        }
    }
}

BENCHMARK(Candidates)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvic::standin
