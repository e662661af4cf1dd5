// The setting action as every plug-in has to keep it, whatever its function: ended once, whichever way it goes, and
// never putting back what a later OK confirmed.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "base/Bits.h"
#include "tests/support/PluginTest.h"
#include "tests/validator/Trial.h"

namespace tarvic::standin {
namespace {

using Values = std::map<std::string, Value>;

// Real windows are slow, and emulated 32-bit ones slower still.
#ifdef _WIN32
constexpr uint32_t kSeeds = 1;
#else
constexpr uint32_t kSeeds = 3;
#endif

// Texts are left out: the checks write them, after the host's change notices, which may come later.
Values ValuesOf(CEcu& ecu) {
    Values values;
    for (const std::string& name : ecu.Names()) {
        if (!std::holds_alternative<std::string>(ecu[name].value)) values[name] = ecu[name].value;
    }
    return values;
}

// The words that a newer dialog confirmed, from `opened` to `confirmed`, and that are no longer so at the `end`.
NameList PutBack(const Values& opened, const Values& confirmed, const Values& end) {
    NameList put;
    for (const auto& [name, value] : confirmed) {
        if (opened.at(name) == value || end.at(name) == value) continue;
        const auto* const before = std::get_if<Words>(&opened.at(name));
        const auto* const after = std::get_if<Words>(&value);
        const auto* const now = std::get_if<Words>(&end.at(name));
        if (!before || !after || !now || before->size() != after->size() || now->size() != after->size()) {
            put.push_back(name);
            continue;
        }
        for (size_t word = 0; word < after->size(); ++word) {
            if ((*before)[word] != (*after)[word] && (*now)[word] != (*after)[word]) {
                put.push_back(name + " word " + std::to_string(word));
            }
        }
    }
    return put;
}

size_t EndsOf(const CStandInHost& host, const std::string& action) {
    return static_cast<size_t>(
        std::ranges::count_if(host.log, [&](const Call& call) { return call.code == 0x30003 && call.name == action; }));
}

// What happens while a second start of the same action has taken it over, inside the first one's dialog.
enum class Under { NewerOk, NewerCancel, Reset, LateEnd, FailingWrite, FailingRequest };

struct Case {
    const char* what;
    Under under;
    MachineIndex index;
};

constexpr Case kCases[] = {
    {"the earlier dialog's OK after the newer one's", Under::NewerOk, kDocument},
    {"the earlier dialog's OK after the newer one's, live", Under::NewerOk, kLiveMachine},
    {"the earlier dialog's OK after the newer one's cancel", Under::NewerCancel, kLiveMachine},
    {"the reset during a take-over", Under::Reset, kLiveMachine},
    {"the end of an earlier transmission after a take-over", Under::LateEnd, kLiveMachine},
    {"a failing write at OK", Under::FailingWrite, kLiveMachine},
    {"a failing transmission request at OK", Under::FailingRequest, kLiveMachine},
};

class Protocol : public HostTest, public testing::WithParamInterface<std::string> {
protected:
    // The plug-in's actions, as its sample wires them.
    std::vector<Wiring::Action> Actions() {
        CTrial probe(host, user, GetParam(), {}, Choices({}));
        auto actions = probe.Wired().actions;
        probe.Finish();
        return actions;
    }

    // Runs the case on each of the plug-in's actions, with the dialogs fiddled by a seed, and answers what went wrong.
    void Check(const Case& c, const Wiring::Action& action, uint32_t seed) {
        CTrial trial(host, user, GetParam(), {.index = c.index}, Choices::FromSeed(seed, 200));
        CEcu& ecu = trial.Ecu();
        ecu.Open();
        ecu.resetsEndedActions = false;
        // The user accepts a map in the host's editor as it is: an edit there would be the earlier dialog's own.
        host.editMap = nullptr;
        if (c.under == Under::LateEnd) ecu.endsTransmissions = false;
        host.log.clear();

        Values opened;
        Values confirmed;
        bool confirmedKnown = false;
        int depth = 0;
        user.inAnyDialog = [&](CForm& dialog) {
            ++depth;
            const int level = depth;
            if (level == 1) {
                // Left untouched, the earlier dialog has nothing of its own to write.
                if (c.under != Under::NewerOk) trial.Fiddle(dialog, 4);
                if (c.under == Under::LateEnd) {
                    // The first start's transmission is under way when the second takes over.
                    trial.Leave(dialog, true);
                    --depth;
                    return;
                }
                opened = ValuesOf(ecu);
                if (dialog.IsOpen()) ecu.Start(action.name);
                confirmed = ValuesOf(ecu);
                confirmedKnown = dialog.IsOpen();
                if (c.under == Under::FailingWrite) host.Fail(0x40032);
                if (c.under == Under::FailingRequest) host.Fail(0x40050);
                trial.Leave(dialog, true);
            } else if (level == 2) {
                switch (c.under) {
                    case Under::Reset: ecu.Reset(action.name); break;
                    case Under::LateEnd:
                        for (const auto& sent : trial.Wired().transmissions) ecu.Send(sent.onEnd, sent.variable);
                        EXPECT_EQ(EndsOf(host, action.name), 0u) << "a late end ended the newer action";
                        break;
                    default: trial.Fiddle(dialog, 6);
                }
                if (dialog.IsOpen()) trial.Leave(dialog, c.under != Under::NewerCancel);
            } else {
                trial.Leave(dialog, false);
            }
            --depth;
        };

        ecu.Start(action.name);
        if (c.under == Under::LateEnd && ecu.IsRunning(action.name)) {
            // The first start has had its end, if it has, and the second is counted from here.
            host.log.clear();
            ecu.Start(action.name);
        }
        host.ClearInterceptors();

        if (c.under == Under::NewerOk && confirmedKnown) {
            EXPECT_THAT(PutBack(opened, confirmed, ValuesOf(ecu)), IsEmpty())
                << "the earlier dialog put back what the newer one confirmed";
        }
        EXPECT_LE(EndsOf(host, action.name), 1u);
        ecu.Reset(action.name);
        EXPECT_THAT(trial.Finish(), IsEmpty());
    }
};

TEST_P(Protocol, EveryActionEndsOnceAndKeepsWhatALaterOkConfirmed) {
    const auto actions = Actions();
    for (const Case& c : kCases) {
        for (const Wiring::Action& action : actions) {
            for (uint32_t seed = 0; seed < kSeeds; ++seed) {
                SCOPED_TRACE(std::string(c.what) + ", " + action.name + ", seed " + std::to_string(seed));
                Check(c, action, seed);
                if (HasFatalFailure()) return;
            }
        }
    }
}

// What the host does to a table that a dialog's OK writes, while the dialog is open.
enum class Change { Notified, NotYetNotified, OfLength };

struct Written {
    std::string table;
    size_t word;  // one that the OK left as it was
};

class ChangeUnder : public Protocol {
protected:
    struct Outcome {
        Values atOk;
        Values end;
        NameList messages;
        NameList written;                                 // the tables that the dialog's OK wrote
        std::map<std::string, std::set<size_t>> idWords;  // the halves of variable ids in each table at OK
    };

    // The words of each table that hold a half of a variable id, or of "no variable". An id that the host cannot name
    // is stored as no input, at OK as at the dialog's opening: a change there is not the host's to keep.
    static std::map<std::string, std::set<size_t>> IdWords(CEcu& ecu, const Values& values) {
        std::map<std::string, std::set<size_t>> found;
        for (const auto& [name, value] : values) {
            const auto* const words = std::get_if<Words>(&value);
            for (size_t low = 1; words && low + 1 < words->size(); ++low) {
                const uint16_t half = (*words)[low];
                const uint16_t high = (*words)[low + 1];
                if (half == 0 ? high == 0xFFFF : ecu.Find(static_cast<VariableId>(JoinHalves(half, high))) != nullptr) {
                    found[name].insert({low, low + 1});
                }
            }
        }
        return found;
    }

    // Starts the action and works its dialog with the seed's gestures; `change` runs just before OK.
    Outcome Run(const Wiring::Action& action, uint32_t seed, const std::function<void(CEcu&)>& change) {
        CTrial trial(host, user, GetParam(), {}, Choices::FromSeed(seed, 200));
        CEcu& ecu = trial.Ecu();
        ecu.Open();
        ecu.resetsEndedActions = false;
        host.editMap = nullptr;
        user.TakeMessages();
        Outcome outcome;
        size_t firstAtOk = 0;
        int depth = 0;
        user.inAnyDialog = [&](CForm& dialog) {
            if (++depth == 1) {
                trial.Fiddle(dialog, 6);
                if (dialog.IsOpen() && change) change(ecu);
                outcome.atOk = ValuesOf(ecu);
                outcome.idWords = IdWords(ecu, outcome.atOk);
                firstAtOk = host.log.size();
            }
            trial.Leave(dialog, depth == 1);
            --depth;
        };
        ecu.Start(action.name);
        outcome.end = ValuesOf(ecu);
        for (size_t i = firstAtOk; i < host.log.size(); ++i) {
            if (host.log[i].code == 0x40032) outcome.written.push_back(host.log[i].name);
        }
        outcome.messages = user.TakeMessages();
        EXPECT_LE(EndsOf(host, action.name), 1u);
        ecu.Reset(action.name);
        EXPECT_THAT(trial.Finish(), IsEmpty());
        return outcome;
    }

    // A table that the OK wrote, and a word of it that the OK did not change. Not one of those that lay the table out,
    // should it lead with a count of positions (or a map with its dimensions): a change there is refused. Nor a half of
    // a variable id.
    static std::optional<Written> Find(const Outcome& reference, uint32_t seed) {
        std::vector<Written> found;
        for (const std::string& table : reference.written) {
            if (!reference.atOk.contains(table) || !reference.end.contains(table)) continue;
            const auto* const before = std::get_if<Words>(&reference.atOk.at(table));
            const auto* const after = std::get_if<Words>(&reference.end.at(table));
            if (!before || !after || before->size() != after->size() || after->size() < 2) continue;
            const size_t signature = size_t{(*after)[1]} + 2;
            for (size_t word = signature <= after->size() ? signature : 1; word < after->size(); ++word) {
                const auto ids = reference.idWords.find(table);
                const bool holdsId = ids != reference.idWords.end() && ids->second.contains(word);
                if ((*before)[word] == (*after)[word] && !holdsId) found.push_back({table, word});
            }
        }
        if (found.empty()) return std::nullopt;
        return found[seed * 7919 % found.size()];
    }
};

TEST_P(ChangeUnder, AConfirmedDialogKeepsWhatTheHostChangedUnderIt) {
    const auto actions = Actions();
    for (const Wiring::Action& action : actions) {
        for (uint32_t seed = 0; seed < kSeeds && !action.commands; ++seed) {
            const Outcome reference = Run(action, seed, {});
            const auto target = Find(reference, seed);
            if (!target) continue;
            const auto& [table, word] = *target;
            const uint16_t changed = std::get<Words>(reference.atOk.at(table))[word] ^ 0x0101;
            for (const Change change : {Change::Notified, Change::NotYetNotified, Change::OfLength}) {
                SCOPED_TRACE(action.name + ", seed " + std::to_string(seed) + ", " + table + " word " +
                             std::to_string(word) + ", change " + std::to_string(static_cast<int>(change)));
                const Outcome under = Run(action, seed, [&](CEcu& ecu) {
                    Words& words = ecu[table].Table();
                    if (change == Change::OfLength) {
                        words.push_back(0);
                        words[0] = static_cast<uint16_t>(words.size() * 2);
                    } else {
                        words[word] = changed;
                    }
                    if (change != Change::NotYetNotified) ecu.Notify(table);
                });
                if (HasFatalFailure()) return;
                if (change == Change::OfLength) {
                    EXPECT_EQ(under.end.at(table), under.atOk.at(table)) << "a table of another length was written";
                    EXPECT_THAT(under.written, Not(Contains(table)));
                    EXPECT_GT(under.messages.size(), reference.messages.size()) << "the user was not told";
                    continue;
                }
                EXPECT_EQ(std::get<Words>(under.end.at(table)).at(word), changed) << "the host's change was put back";
                EXPECT_THAT(under.written, Contains(table)) << "the user's changes were not written";
                EXPECT_EQ(under.messages, reference.messages);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, ChangeUnder, testing::ValuesIn(SampledPlugins()),
                         [](const auto& info) { return info.param; });

// However few reports a host sends for the action's transmissions, the action ends with them: one for each request, in
// their order, or one for each variable, as from a host that merges the requests of a table while one is on the line.
// It ends once, with the last variable's report at the latest, and an error of any of them ends it with its box, a
// command's while its dialog is still open.
TEST_P(Protocol, TheActionEndsWithItsOwnTransmissionsAndTheirErrors) {
    const auto actions = Actions();
    for (const Wiring::Action& action : actions) {
        for (uint32_t seed = 0; seed < kSeeds; ++seed) {
            for (const bool merged : {false, true}) {
                for (const std::optional<size_t> failing : {std::optional<size_t>(), std::optional<size_t>(0)}) {
                    SCOPED_TRACE(action.name + ", seed " + std::to_string(seed) + (merged ? ", merged" : "") +
                                 (failing ? ", failing" : ""));
                    CTrial trial(host, user, GetParam(), {}, Choices::FromSeed(seed, 200));
                    CEcu& ecu = trial.Ecu();
                    ecu.Open();
                    ecu.resetsEndedActions = ecu.endsTransmissions = false;
                    host.editMap = nullptr;
                    user.inAnyDialog = [&](CForm& dialog) {
                        trial.Fiddle(dialog, 6);
                        trial.Leave(dialog, true);
                    };
                    host.log.clear();
                    ecu.Start(action.name);
                    NameList reports;
                    for (const Call& call : host.log) {
                        const bool requested = call.code == 0x40050 && call.Text().ends_with("=-1");
                        if (requested && (!merged || std::ranges::count(reports, call.name) == 0)) {
                            reports.push_back(call.name);
                        }
                    }
                    if (reports.empty() || EndsOf(host, action.name) != 0) {
                        ecu.Reset(action.name);
                        EXPECT_THAT(trial.Finish(), IsEmpty());
                        continue;
                    }
                    user.TakeMessages();
                    const auto report = [&](const std::string& variable, bool error) {
                        for (const auto& sent : trial.Wired().transmissions) {
                            if (sent.variable == variable) ecu.Send(error ? sent.onError : sent.onEnd, variable);
                        }
                    };
                    for (size_t i = 0; i < reports.size(); ++i) {
                        if (i == failing) ecu[reports[i]].transmissionError = 7;
                        report(reports[i], i == failing);
                        if (i == failing) {
                            EXPECT_THAT(user.TakeMessages(), Contains(HasSubstr("Final transmission error")));
                            EXPECT_EQ(EndsOf(host, action.name), 1u) << "its error did not end it";
                        } else if (merged && i + 1 < reports.size() && !failing) {
                            EXPECT_EQ(EndsOf(host, action.name), 0u) << "ended before its last transmission";
                        }
                    }
                    EXPECT_EQ(EndsOf(host, action.name), 1u) << "waits for a report that never comes";
                    ecu.Reset(action.name);
                    EXPECT_THAT(trial.Finish(), IsEmpty());
                }
            }
        }
    }
}

TEST_P(Protocol, ExportsThatIgnoreTheirTextReadNone) {
    const std::string feature = RegistrationName(GetParam()).substr(3);
    // The gearbox's timer and disconnection name its running action; the fuel pressure's importation has no text.
    NameList textless{"CONSET" + feature};
    if (feature != "GEA") textless.insert(textless.end(), {"DECSET" + feature, "TIMSET" + feature});
    if (feature == "PMF") textless.insert(textless.end(), {"IMASETPMF", "EMASETPMF"});
    CTrial trial(host, user, GetParam(), {}, Choices({}));
    trial.Ecu().Open();
    for (const std::string& event : textless) {
        host.CallEvent(event, trial.Ecu().Index(), kUnreadableText);
        host.CallEvent(event, kMachineCount, kUnreadableText);
    }
    EXPECT_THAT(trial.Finish(), IsEmpty());
}

const auto kNameByPlugin = [](const auto& info) { return info.param; };
INSTANTIATE_TEST_SUITE_P(, Protocol, testing::ValuesIn(SampledPlugins()), kNameByPlugin);

}  // namespace
}  // namespace tarvic::standin
