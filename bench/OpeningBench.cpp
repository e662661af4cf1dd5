// What each plug-in costs when its sound sample is opened: time beyond that of its host calls, and memory.
#include "bench/OpeningBench.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/HeapCount.h"
#include "standin/host/Blocks.h"
#include "standin/host/Services.h"
#include "standin/host/StandInHost.h"
#include "standin/samples/Samples.h"
#include "standin/user/User.h"

namespace tarvic::standin {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration time) { return std::chrono::duration<double>(time).count(); }

class COpenedSample {
public:
    explicit COpenedSample(const std::string& plugin) {
        host.Load(plugin);
        InstallSample(ecu, plugin, Condition::Sound);
        user.inAnyDialog = [this](CForm& dialog) {
            ready_ = Now();
            dialog.Cancel();
        };
        Open();
        ecu.Close();
    }

    struct Moment {
        Clock::time_point time;
        size_t calls;
    };

    // Answers when the sample was ready. A plug-in that follows no documents reads and checks its tables when its
    // action starts, and is ready once its dialog is up.
    Moment Open() {
        const Wiring& wiring = ecu.Wirings().front();
        wiring.descriptor.empty() ? ecu.Start(wiring.actions.front().name) : ecu.Open();
        return wiring.descriptor.empty() ? ready_ : Now();
    }

    CStandInHost host;
    CUser user{host};
    CEcu& ecu = host.Machine(0);

private:
    Moment Now() const { return {Clock::now(), host.log.size()}; }

    Moment ready_{};
};

void Replay(const std::vector<Call>& calls) {
    for (const Call& call : calls) {
        ActionBuffer buffer = blocks::Make(call.request);
        const ActionResult result = CStandInHost::Entry(call.target, call.code, call.name.c_str(), &buffer);
        if (result != kSuccess || !IsWrite(call.code)) blocks::SharedHeap().release(buffer.data);
    }
}

// Opening and replay take turns, so that the ratio holds on a machine that is busy with other things.
void Opening(benchmark::State& state, const std::string& plugin) {
    COpenedSample sample(plugin);
    double opening = 0;
    double replay = 0;
    size_t callCount = 0;
    for (auto _ : state) {
        sample.host.log.clear();
        const auto start = Clock::now();
        const auto ready = sample.Open();
        const double seconds = Seconds(ready.time - start);
        state.SetIterationTime(seconds);
        opening += seconds;
        std::vector<Call> calls = sample.host.log;
        calls.resize(callCount = ready.calls);

        sample.ecu.Close();
        sample.host.log.clear();
        const auto replayStart = Clock::now();
        Replay(calls);
        replay += Seconds(Clock::now() - replayStart);
        // The notices that the replayed writes have set off.
        sample.host.Settle();
    }
    state.counters["calls"] = static_cast<double>(callCount);
    state.counters["x_replay"] = opening / replay;
}

// The report's window is counted too, though here it is only a few texts.
void Memory(benchmark::State& state, const std::string& plugin) {
    for (auto _ : state) {
        COpenedSample sample(plugin);
        const auto held = [&] {
            sample.host.log = std::vector<Call>();
            sample.user.Windows();  // lets the desktop forget the windows that have closed
            return static_cast<double>(HeapBytesInUse());
        };
        sample.host.Unload(plugin);
        const double unloaded = held();
        sample.host.Load(plugin);
        const double loaded = held();
        sample.Open();
        const double open = held();
        sample.host.Unload(plugin);
        const double left = held();
        state.counters["open_bytes"] = open - loaded;
        state.counters["left_bytes"] = left - unloaded;
    }
}

}  // namespace

void RegisterOpeningBenchmarks() {
    for (const std::string& plugin : SampledPlugins()) {
        benchmark::RegisterBenchmark(("Opening/" + plugin).c_str(), Opening, plugin)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    for (const std::string& plugin : SampledPlugins()) {
        benchmark::RegisterBenchmark(("Memory/" + plugin).c_str(), Memory, plugin)
            ->Iterations(1)
            ->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace tarvic::standin
