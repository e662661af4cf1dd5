// What every plug-in has to survive, whatever its function. A failure names the seed that brings it back;
// TARVIC_SEED moves all seeds to another series.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "tests/support/PluginTest.h"
#include "tests/validator/Trial.h"

namespace tarvic::standin {
namespace {

// Real windows are slow, and emulated 32-bit ones slower still. The sweeps need neither.
#ifdef _WIN32
constexpr uint32_t kStorms = sizeof(void*) == 8 ? 6 : 2;
constexpr uint32_t kCancels = 1;
#else
constexpr uint32_t kStorms = 150;
constexpr uint32_t kCancels = 10;
#endif

uint32_t Seed(uint32_t number) {
    const char* const series = std::getenv("TARVIC_SEED");
    return number + (series ? static_cast<uint32_t>(std::atol(series)) * 1'000'000 : 0);
}

class Validator : public HostTest, public testing::WithParamInterface<std::string> {
protected:
    using Step = std::function<void(CTrial&)>;

    // False, with a failure, when the plug-in did anything wrong.
    bool Passes(const CTrial::Setup& setup, uint32_t seed, const std::string& what, const Step& step) {
        CTrial trial(host, user, GetParam(), setup, Choices::FromSeed(seed, 200));
        step(trial);
        const NameList faults = trial.Finish();
        EXPECT_THAT(faults, IsEmpty()) << what << ", seed " << seed;
        return faults.empty();
    }

    Wiring Wired() {
        Wiring wired;
        Passes({}, 0, "loading", [&](CTrial& trial) { wired = trial.Wired(); });
        return wired;
    }
};

TEST_P(Validator, EventStorms) {
    for (uint32_t i = 0; i < kStorms; ++i) {
        ASSERT_THAT(RunStorm(host, user, Choices::FromSeed(Seed(i), 300), GetParam()), IsEmpty()) << "seed " << Seed(i);
    }
}

TEST_P(Validator, CancelLeavesTheDocumentAsItWas) {
    const auto tablesOf = [](CEcu& ecu) {
        std::map<std::string, Value> values;
        for (const std::string& name : ecu.Names()) values[name] = ecu[name].value;
        return values;
    };
    // On a document: a live ECU changes values by itself.
    for (const Condition condition : {Condition::Sound, Condition::Faulty}) {
        for (const Wiring::Action& action : Wired().actions) {
            for (uint32_t i = 0; i < kCancels; ++i) {
                const CTrial::Setup setup{
                    .index = kDocument, .condition = condition, .accessLevel = 4 + int32_t(i % 3)};
                ASSERT_TRUE(Passes(setup, Seed(i), action.name, [&](CTrial& trial) {
                    trial.Ecu().Open();
                    const auto before = tablesOf(trial.Ecu());
                    user.inAnyDialog = [&](CForm& dialog) {
                        trial.Fiddle(dialog, 8);
                        if (dialog.IsOpen()) dialog.Cancel();
                    };
                    trial.Ecu().Start(action.name);
                    for (const auto& [name, value] : tablesOf(trial.Ecu())) {
                        EXPECT_EQ(value, before.at(name)) << name << " after " << action.name << ", seed " << Seed(i);
                    }
                }));
            }
        }
    }
}

#ifndef _WIN32

class Sweeps : public Validator {
protected:
    // What happens at the scenario's Nth host call, from inside it: the answer in the host's place, if any.
    using AtCall = std::function<std::optional<Answer>(CTrial& trial, size_t call, size_t n)>;

    // Runs the scenario once for every N, until it ends before its Nth call.
    void SweepCalls(const std::string& name, const CTrial::Setup& setup, bool opened, const AtCall& atCall,
                    const Step& scenario) {
        for (size_t n = 0, calls = 1; n < calls; ++n) {
            const std::string what = name + ", call " + std::to_string(n);
            ASSERT_TRUE(Passes(setup, Seed(1), what, [&](CTrial& trial) {
                if (opened) trial.Ecu().Open();
                calls = 0;
                host.Intercept([&](const Call&) { return atCall(trial, calls++, n); });
                scenario(trial);
                // Only a scenario that ends before its Nth call has been swept to the end.
                if (calls > n) calls = n + 2;
                host.ClearInterceptors();
            }));
        }
    }

    // Makes the scenario's Nth host call go wrong, for every N: alone, and from there on.
    void SweepCalls(const std::string& name, const Answer& wrong, bool opened, const Step& scenario) {
        for (const bool onwards : {false, true}) {
            const CTrial::Setup setup{.delivery = onwards ? Delivery::InsideTheCall : Delivery::Afterwards};
            const AtCall goWrong = [&](CTrial&, size_t call, size_t n) {
                return call == n || (onwards && call > n) ? std::optional(wrong) : std::nullopt;
            };
            SweepCalls(name + (onwards ? " onwards" : ""), setup, opened, goWrong, scenario);
        }
    }

    void SweepScenarios(const Answer& wrong) {
        SweepCalls("opening", wrong, false, [](CTrial& trial) { trial.Ecu().Open(), trial.Ecu().Save(); });
        SweepCalls("changes", wrong, true, [](CTrial& trial) { trial.NotifyAll(); });
        for (const Wiring::Action& action : Wired().actions) {
            SweepCalls(action.name, wrong, true, [&](CTrial& trial) { trial.Use(action); });
        }
    }

    // The tables and texts that the plug-in reads, with their lengths.
    std::map<std::string, size_t> VariablesRead() {
        std::map<std::string, size_t> lengths;
        Passes({}, 0, "ordinary use", [&](CTrial& trial) {
            trial.Ecu().Open();
            trial.UseAll();
            for (const Call& call : host.log) {
                const size_t length = call.code == 0x40030 ? CTrial::Length(trial.Ecu()[call.name].value) : 0;
                if (length > 0) lengths[call.name] = length;
            }
        });
        EXPECT_THAT(lengths, Not(IsEmpty()));
        return lengths;
    }

    // The damage is there at the opening, or comes with a change notice; on a document, or on a live machine.
    bool SurvivesDamage(const std::string& variable, uint32_t seed, bool atOpening,
                        const std::function<void(CTrial&, Value&)>& damage) {
        const CTrial::Setup setup{.index = seed % 2 == 0 ? kDocument : kLiveMachine};
        return Passes(setup, seed, variable + (atOpening ? " at the opening" : " later"), [&](CTrial& trial) {
            if (!atOpening) trial.Ecu().Open();
            damage(trial, trial.Ecu()[variable].value);
            trial.Ecu().Open();
            trial.UseAll();
        });
    }
};

TEST_P(Sweeps, FailingHost) { SweepScenarios({5}); }

TEST_P(Sweeps, MalformedReplies) { SweepScenarios(CStandInHost::Nonsense()); }

// The same action started again from inside each host call of its start: before the first start has made its
// context or begun its action, in its dialog, or once it has ended. With no reset between them, the name is ended once.
TEST_P(Sweeps, StartsFromInsideAnEarlierStart) {
    for (const Wiring::Action& action : Wired().actions) {
        for (const MachineIndex index : {kDocument, kLiveMachine}) {
            const auto startAgain = [&](CTrial& trial, size_t call, size_t n) {
                if (call == n) trial.Ecu().Start(action.name);
                return std::optional<Answer>();
            };
            const std::string what = action.name + (index == kDocument ? " on a document" : " live");
            SweepCalls(what, {.index = index}, true, startAgain, [&](CTrial& trial) {
                trial.Ecu().resetsEndedActions = false;
                trial.Use(action);
            });
        }
    }
}

TEST_P(Sweeps, TablesCutToEveryLength) {
    for (const auto& [variable, whole] : VariablesRead()) {
        for (uint32_t length = 0; length < whole; ++length) {
            const auto cut = [length](CTrial&, Value& value) { CTrial::Cut(value, length); };
            ASSERT_TRUE(SurvivesDamage(variable, Seed(length), true, cut));
            // Past its header, one length of a long map is like another.
            if (length < 64) {
                ASSERT_TRUE(SurvivesDamage(variable, Seed(length), false, cut));
            }
        }
    }
}

TEST_P(Sweeps, TablesWithRandomWords) {
    for (const auto& [variable, whole] : VariablesRead()) {
        for (uint32_t i = 0; i < 24; ++i) {
            ASSERT_TRUE(SurvivesDamage(variable, Seed(i), i % 4 < 2, [i](CTrial& trial, Value& value) {
                for (uint32_t times = 0; times <= i % 3; ++times) trial.Damage(value);
            }));
        }
    }
}

using Fuzzer = HostTest;

TEST_F(Fuzzer, InputsThatOnceFoundAFaultFindNone) {
    for (const auto& entry : std::filesystem::directory_iterator(TARVIC_FUZZER_FINDS)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const Choices choices({std::istreambuf_iterator<char>(file), {}});
        EXPECT_THAT(RunStorm(host, user, choices), IsEmpty()) << entry.path();
    }
}

#endif

// The samples register themselves at start-up, so the list is only asked for when GoogleTest builds its tests.
const auto kNameByPlugin = [](const auto& info) { return info.param; };
INSTANTIATE_TEST_SUITE_P(, Validator, testing::ValuesIn(SampledPlugins()), kNameByPlugin);
#ifndef _WIN32
INSTANTIATE_TEST_SUITE_P(, Sweeps, testing::ValuesIn(SampledPlugins()), kNameByPlugin);
#endif

}  // namespace
}  // namespace tarvic::standin
