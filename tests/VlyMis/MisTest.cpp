/*
 * Tests the two actions of the plug-in: the coil loading dialog, which computes a map from five
 * times and a cylinder count, and the cut-off dialog, which sets a single target. Each test opens
 * a simulated ECU, registers what the user does in the dialog, starts the action and compares the
 * calls in the host's log. On a live machine a coil map is written, accepted by the host and
 * transmitted, and then the action ends; in a document there is no transmission. Several tests
 * change or reset the ECU from inside an open dialog, to show that OK works on what the host holds
 * at that moment.
 */
#include "standin/samples/VlyMis.h"
#include "standin/samples/VlyTmo.h"
#include "tests/support/PluginTest.h"

namespace tarvic::standin::mis {
namespace {

enum Control { kDistributed = 1079, kTwinSpark, kFullStatic, kCylinders = 1083, kTarget = 1087 };
// One field for each supply voltage of the map, from 8000 to 16000 in steps of 2000.
constexpr std::array<ControlId, 5> kTimeEdits{1008, 1010, 1013, 1015, 1017};

using Times = std::array<int, 5>;

constexpr const char* kWriteFailed = "Bench ECU\nAction canceled\nDll data error";

void TypeTimes(CForm& dialog, const Times& times) {
    // Both arrays have five elements by their types, so the index that runs over the times is
    // valid for the fields too.
    for (size_t i = 0; i < times.size(); ++i) dialog.Type(kTimeEdits[i], std::to_string(times[i]));
}

class Mis : public PluginTest {
protected:
    Mis() : PluginTest("VlyMis") {}
};

// --- Coil loading

TEST_F(Mis, CoilDialogWritesTheMapHasItAcceptedAndSendsIt) {
    CEcu& ecu = Open(kLiveMachine);
    user.InDialog([&](CForm& dialog) {
        dialog.Inspect("VlyMis");
        EXPECT_EQ(dialog.Title(), "Ignition coil loading Bench ECU");
        EXPECT_EQ(dialog.Focused(), kTimeEdits[0]);
        EXPECT_EQ(dialog.Text(kTimeEdits[0]), "5600");
        EXPECT_EQ(dialog.Text(kTimeEdits[4]), "2000");
        EXPECT_EQ(dialog.Text(kCylinders), "4");
        EXPECT_THAT(dialog.Help(kTimeEdits[4]), StartsWith("When the coil load map calculation is done"));
        EXPECT_THAT(dialog.Help(kCylinders), StartsWith("The ignition configuration used"));

        dialog.Click(kDistributed);
        TypeTimes(dialog, {4250, 4250, 3000, 3000, 3000});
        // Cleared just before OK, so the expected list holds only what OK causes. It begins with a
        // new read of the map, because the host may have changed it since the dialog opened.
        host.log.clear();
        dialog.Ok();
    });

    ecu.Start(kCoilSetting);

    // The header is followed by four speeds, five voltages and one row of five cells for each
    // speed. The cells here equal time * speed * 65536 / 120000000, cut to a whole number: 4250 at
    // 1000 gives 2321.07 and so 2321, and at 8000 it gives 18568.5 and so 18568.
    const Words map = Sized(Joined({{4, 5, 0, 2, 0, 0, 0, 0xFFFF},
                                    {100, 1000, 6000, 8000},
                                    {8000, 10000, 12000, 14000, 16000},
                                    {232, 232, 163, 163, 163},
                                    {2321, 2321, 1638, 1638, 1638},
                                    {13926, 13926, 9830, 9830, 9830},
                                    {18568, 18568, 13107, 13107, 13107}}));
    const std::string inputs = Printf("{%d %d}", ecu.Id(kEngineSpeed), ecu.Id(kSupplyVoltage));
    EXPECT_THAT(host.TakeCalls(),
                ElementsAre(Logged("40030", kCoilMap), LoggedWrite(kCoilMap, map), Logged("40061", kCoilMap),
                            Logged("40063", kCoilMap), Logged("40060", kCoilMap, inputs), "10020", LoggedSend(kCoilMap),
                            LoggedEnd(kCoilSetting)));
}

TEST_F(Mis, CoilDialogOpensOnTheEnginesIgnitionLayout) {
    // The engine's layout and the phasing word decide together: layout 4 gives twin spark with
    // 0x100 but full static with 2. Layout 8 matches none of the three, and the 0 in its case is
    // no button's id, so all of them must be unchecked.
    const struct {
        uint16_t layout;
        uint16_t phasing;
        ControlId checked;
    } cases[] = {{7, 1, kDistributed}, {6, 1, kTwinSpark}, {4, 0x100, kTwinSpark}, {4, 2, kFullStatic}, {8, 1, 0}};
    CEcu& ecu = Open();
    for (const auto& each : cases) {
        // The tables are changed without a notice to the plug-in, so each start must read them
        // again instead of relying on what it found at the opening.
        ecu[kEngineTable].Table()[kLayoutWord] = each.layout;
        ecu[kCoilTable].Table()[kPhasingWord] = each.phasing;
        user.InDialog([&](CForm& dialog) {
            for (const ControlId radio : {kDistributed, kTwinSpark, kFullStatic}) {
                EXPECT_EQ(dialog.IsChecked(radio), radio == each.checked) << each.layout;
            }
            dialog.Cancel();
        });
        ecu.Start(kCoilSetting);
        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kCoilSetting)));
    }
}

TEST_F(Mis, CoilDialogRefusesUnusableFigures) {
    // The lower limit of the cylinder count depends on the layout: full static takes 0,
    // distributed needs at least 1. The last case makes the fifth time longer than the fourth.
    // Equal neighbours are allowed, as other tests write 3000 three times in a row.
    const struct {
        ControlId layout;
        ControlId field;
        const char* text;
        const char* message;
    } cases[] = {
        {kFullStatic, kTimeEdits[0], "10001", "between 0 and 10000"},
        {kFullStatic, kTimeEdits[4], "", "between 0 and 10000"},
        {kFullStatic, kCylinders, "13", "between 0 and 12"},
        {kDistributed, kCylinders, "0", "between 1 and 12"},
        {kFullStatic, kTimeEdits[4], "2401", "The coil load times must be decreasing"},
    };
    CEcu& ecu = Open();
    user.InDialog([&](CForm& dialog) {
        for (const auto& [layout, field, text, message] : cases) {
            // The earlier text is put back after each refusal, so every case has exactly one
            // unusable figure and its message cannot come from the case before.
            const std::string earlier = dialog.Text(field);
            dialog.Click(layout);
            dialog.Type(field, text);
            dialog.Ok();
            EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr(message)));
            dialog.Type(field, earlier);
        }
        dialog.Cancel();
    });

    ecu.Start(kCoilSetting);

    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kCoilSetting)));
}

// An engine table with no cylinders: the dialog opens on it, and OK computes nothing from it.
TEST_F(Mis, CoilDialogOpensOnAnEngineWithoutCylinders) {
    CEcu& ecu = Open(kLiveMachine);
    ecu[kEngineTable].Table()[kLayoutWord] = 1;
    ecu[kEngineTable].Table()[kCylindersWord] = 0;
    user.InDialog([&](CForm& dialog) {
        EXPECT_EQ(dialog.Text(kCylinders), "0");
        EXPECT_TRUE(dialog.IsChecked(kDistributed));
        // The typed time makes OK compute a map, and this needs a cylinder count of at least 1
        // with the distributed layout. The 0 is therefore refused in the dialog, which stays open,
        // and the same OK succeeds once 4 is typed.
        dialog.Type(kTimeEdits[0], "6000");
        dialog.Ok();
        EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("between 1 and 12")));
        dialog.Type(kCylinders, "4");
        host.log.clear();
        dialog.Ok();
    });

    ecu.Start(kCoilSetting);

    EXPECT_THAT(host.TakeCalls(kOutcome),
                ElementsAre(StartsWith("40032 MAP_COILLOAD"), LoggedSend(kCoilMap), LoggedEnd(kCoilSetting)));
}

// The host changes the map under the open dialog, with its notice or without it yet.
TEST_F(Mis, CoilDialogWritesOnlyWhatItsUserChanged) {
    // A map of the plug-in's own making, whose cells the dialog's loading gives as they are.
    const auto install = [&](MachineIndex index) -> CEcu& {
        CEcu& ecu = Open(index);
        user.InDialog([](CForm& dialog) { dialog.Ok(); });
        ecu.Start(kCoilSetting);
        host.log.clear();
        return ecu;
    };
    const Words stored = install(kDocument)[kCoilMap].Table();
    Words longer = stored;
    longer.insert(longer.end(), {0, 0});
    // The first word must agree with the new length. The map is then consistent in itself, and the
    // refusal can only come from its being longer than the one on which the dialog opened.
    longer[0] = static_cast<uint16_t>(longer.size() * 2);
    // Speeds and voltages swapped: the same length, but each cell in another place.
    ASSERT_NE(stored[1], stored[2]);
    // With 4 speeds and 5 voltages the dimensions become 5 and 4. The number of cells is still 20,
    // so a comparison of lengths would miss the change and new cells would land in wrong places.
    const Words relaid = With(stored, 1, {stored[2], stored[1]});
    const NameList unknownMap{AboutMachine("Coil load map format unknown\nAction canceled\nPlease contact Velcor")};
    const struct {
        const char* what;
        Words under;
        bool notified;
        std::function<void(CForm&)> edit;
        NameList messages;
    } cases[] = {
        {"a cell, the times left", With(stored, 30, {1234}), true, {}, {}},
        {"a cell, not notified yet", With(stored, 30, {1234}), false, {}, {}},
        {"the length", longer, false, [](CForm& dialog) { dialog.Type(kTimeEdits[0], "6000"); }, unknownMap},
        {"the dimensions, the times left", relaid, true, {}, unknownMap},
        {"the dimensions, a time typed", relaid, false, [](CForm& dialog) { dialog.Type(kTimeEdits[0], "6000"); },
         unknownMap},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        CEcu& ecu = install(kLiveMachine);
        user.InDialog([&](CForm& dialog) {
            if (each.edit) each.edit(dialog);
            // Assigning the value tells the plug-in nothing, and Notify is the separate notice.
            // Without it, OK finds the change only by reading the map again.
            ecu[kCoilMap].value = each.under;
            if (each.notified) ecu.Notify(kCoilMap);
            dialog.Ok();
        });
        ecu.Start(kCoilSetting);
        EXPECT_EQ(user.TakeMessages(), each.messages);
        if (each.messages.empty()) {
            EXPECT_EQ(ecu[kCoilMap].Table().at(30), 1234);
        } else {
            EXPECT_EQ(ecu[kCoilMap].Table(), each.under);
            EXPECT_THAT(host.TakeCalls({0x40032, 0x40060, 0x40050}), IsEmpty());
        }
    }
}

TEST_F(Mis, AMapRefusedInTheHostIsPutBack) {
    CEcu& ecu = Open(kLiveMachine);
    const Words stored = ecu[kCoilMap].Table();
    // With both inputs absent, the edit must still be called, and it then gets -1 and -2 in their
    // place.
    ecu[kCoilMap].verticalInput = ecu[kCoilMap].horizontalInput = kNoVariable;
    host.editMap = [&](CEcu&, const Variable& map, VariableId, VariableId) {
        // The host already holds the new map when it is asked to accept it. A refusal, given here
        // as nullopt, therefore calls for a second write that restores the stored one.
        EXPECT_NE(std::get<Words>(map.value), stored);
        return std::nullopt;
    };
    user.InDialog([](CForm& dialog) {
        dialog.Ok();
        dialog.Cancel();
    });

    ecu.Start(kCoilSetting);

    EXPECT_EQ(ecu[kCoilMap].Table(), stored);
    EXPECT_THAT(host.TakeCalls({0x40060, 0x40050}), ElementsAre(Logged("40060", kCoilMap, "{-1 -2}")));
}

TEST_F(Mis, AResetLeavesNoMapThatWasNotAccepted) {
    host.editMap = [](CEcu&, const Variable&, VariableId, VariableId) { return std::nullopt; };
    // The reset arrives once during the write of the map and once during its edit. At both moments
    // the host may hold a map that was not accepted, so the stored one must be back afterwards and
    // nothing may be transmitted.
    for (const uint32_t interrupted : {0x40032, 0x40060}) {
        CEcu& ecu = Open(kLiveMachine);
        const Words stored = ecu[kCoilMap].Table();
        host.During(interrupted, kCoilMap, [&] { ecu.Reset(kCoilSetting); });
        user.InDialog([](CForm& dialog) { dialog.Ok(); });

        ecu.Start(kCoilSetting);

        EXPECT_EQ(ecu[kCoilMap].Table(), stored);
        EXPECT_THAT(host.TakeCalls({0x40050}), IsEmpty());
    }
}

TEST_F(Mis, ADialogThatWasTakenOverStillWorksOnItsOwnMap) {
    CEcu& ecu = Open(kLiveMachine);
    ecu.resetsEndedActions = false;
    ecu.Add({.name = "MAP_OTHER", .value = ecu[kCoilMap].value, .isMap = true});
    user.InDialog([&](CForm& dialog) {
        // The host names another map for the second start, which happens while the first dialog is
        // open. The first dialog must keep the map it opened on: if OK asked for the name again,
        // it would write to MAP_OTHER.
        host.Respond(0x31000, {}, {kSuccess, Payload::Text("MAP_OTHER")});
        user.InDialog([](CForm& other) { other.Cancel(); });
        ecu.Start(kCoilSetting);
        host.log.clear();
        dialog.Ok();
    });

    ecu.Start(kCoilSetting);

    EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("An other action is running")));
    // The second start has had its end already.
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(StartsWith("40032 MAP_COILLOAD"), LoggedSend(kCoilMap)));
}

TEST_F(Mis, CoilMapIsAlsoFoundByTheActionsName) {
    CEcu& ecu = Open();
    // The name that the host gives belongs to no variable of the ECU, so the map has to be found
    // from the action: SET_MAP_COILLOAD without its SET_ is MAP_COILLOAD. NOTHING leads to no map;
    // that action opens no dialog, for which no script is left, but its end is still reported.
    host.Respond(0x31000, {}, {kSuccess, Payload::Text("MAP_MISSING")});
    user.InDialog([](CForm& dialog) { dialog.Ok(); });

    ecu.Send("DEBSETCBO", "SET_MAP_COILLOAD");
    ecu.Send("RSTSETCBO", "SET_MAP_COILLOAD");
    ecu.Send("DEBSETCBO", "NOTHING");

    EXPECT_THAT(host.TakeCalls(kOutcome),
                ElementsAre(StartsWith("40032 MAP_COILLOAD"), LoggedEnd("SET_MAP_COILLOAD"), LoggedEnd("NOTHING")));
}

TEST_F(Mis, EngineTestLoadsTheCoilForTheTypedTime) {
#ifndef TARVIC_WITH_VlyTmo
    GTEST_SKIP() << "needs VlyTmo, which this build leaves out";
#endif
    enum TestControl { kIgnitionA = 1025, kRunStop = 1030 };
    const struct {
        ControlId layout;
        Times times;
    } cases[] = {
        {kDistributed, {9250, 6100, 4321, 3000, 2750}},  // the slowest speed is just 3000 rpm
        {kTwinSpark, {10000, 10000, 3333, 3333, 7}},
        {kFullStatic, {1000, 900, 800, 700, 600}},  // all speeds are at the limit
    };
    CEcu& ecu = Install(kLiveMachine);
    host.Load("VlyTmo");
    InstallSample(ecu, "VlyTmo", Condition::Sound);
    ecu.Open();
    for (const auto& each : cases) {
        user.InDialog([&](CForm& dialog) {
            dialog.Click(each.layout);
            TypeTimes(dialog, each.times);
            dialog.Ok();
        });
        ecu.Start(kCoilSetting);

        for (size_t i = 0; i < each.times.size(); ++i) {
            // These are the voltages of the map's columns, 8000 for i = 0 up to 16000 for i = 4,
            // so each run is compared with the one time typed for that column.
            ecu[kSupplyVoltage].Number() = 8000 + 2000 * i;
            user.InDialog([&](CForm& dialog) {
                ecu.Tick(tmo::kRestartMilliseconds);
                dialog.Click(kIgnitionA);
                dialog.Click(kRunStop);
                // The map stores whole numbers that were cut down, so the typed time does not come
                // back exactly and a difference of up to 3 is accepted.
                EXPECT_NEAR(ecu[tmo::kRecord].Table()[2], each.times[i], 3);
                dialog.Ok();
            });
            ecu.Start(tmo::kTest);
        }
    }
}

// --- Deceleration cut-off

TEST_F(Mis, CutoffDialogWritesTheTargetAlone) {
    CEcu& ecu = Open();
    // Only the two low bits select the target: 6 is 4 + 2 and shows as IGNITION. OK then writes 2
    // without the additional bit, although the user chose nothing; browsing the list does not
    // count as a choice.
    ecu[kCutoff].value = 6;
    user.InDialog([](CForm& dialog) {
        dialog.Inspect("VlyMis-cutoff");
        EXPECT_EQ(dialog.Title(), "Deceleration cutoff setting Bench ECU");
        EXPECT_THAT(dialog.Items(kTarget), ElementsAre("NO CUTOFF", "INJECTION", "IGNITION", "INJECTION+IGNITION"));
        dialog.Browse(kTarget, 0);
        EXPECT_EQ(dialog.Text(kTarget), "IGNITION");
        dialog.Ok();
    });

    ecu.Start(kCutoffSetting);

    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(Logged("40032", kCutoff, "=2"), LoggedEnd(kCutoffSetting)));
}

// The value is read again at OK: what the user left as it was stays as the host holds it, even without a notice.
TEST_F(Mis, CutoffDialogKeepsAValueThatTheHostChangedUnderIt) {
    const struct {
        const char* what;
        std::optional<int32_t> under;
        bool notified;
        const char* chosen;
        NameList calls;
        int32_t left;
    } cases[] = {
        {"nothing changed", std::nullopt, false, nullptr, {Logged("40032", kCutoff, "=2")}, 2},
        {"the host's change, notified", 1, true, nullptr, {}, 1},
        {"the host's change, not notified yet", 1, false, nullptr, {}, 1},
        {"the host's change and the user's", 1, false, "INJECTION+IGNITION", {Logged("40032", kCutoff, "=3")}, 3},
    };
    for (const auto& [what, under, notified, chosen, calls, left] : cases) {
        SCOPED_TRACE(what);
        CEcu& ecu = Open();
        ecu[kCutoff].value = 6;
        user.InDialog([&](CForm& dialog) {
            EXPECT_EQ(dialog.Text(kTarget), "IGNITION");
            if (chosen) dialog.Choose(kTarget, chosen);
            if (under) ecu[kCutoff].value = *under;
            if (under && notified) ecu.Notify(kCutoff);
            dialog.Ok();
        });
        ecu.Start(kCutoffSetting);
        NameList outcome = calls;
        outcome.push_back(LoggedEnd(kCutoffSetting));
        EXPECT_EQ(host.TakeCalls(kOutcome), outcome);
        EXPECT_EQ(ecu[kCutoff].Number(), left);
    }
}

TEST_F(Mis, CutoffWaitsForItsOwnTransmissionAndHearsOfItsErrorsOnly) {
    CEcu& ecu = Open(kLiveMachine);
    // The simulated host now neither reports the end of a transmission nor resets the action by
    // itself, so the test sends these notices one at a time.
    ecu.endsTransmissions = ecu.resetsEndedActions = false;
    user.InDialog([](CForm& dialog) {
        dialog.Choose(kTarget, "INJECTION+IGNITION");
        dialog.Ok();
    });

    ecu.Start(kCutoffSetting);
    // The first notice has the right variable but the coil action's name, the second the right
    // action but another variable. Neither may end the cut-off action; only the notice that
    // matches in both does.
    ecu.Send("FEMSETCBO", kCutoff);
    ecu.Send("FEMSETCUT", kCoilMap);
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(Logged("40032", kCutoff, "=3"), LoggedSend(kCutoff)));

    ecu.Send("FEMSETCUT", kCutoff);
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kCutoffSetting)));

    // An earlier action may have sent the coil map, and its error comes late.
    ecu[kCoilMap].transmissionError = 7;
    ecu.Send("ERRSETCBO", kCoilMap);
    EXPECT_THAT(user.TakeMessages(), IsEmpty());
}

// --- Both

TEST_F(Mis, ActionsAreRefusedWithoutUsableData) {
    const NameList notReceived{
        AboutMachine("The data to be tuned has not been received from the machine\n\nThe setting can not be done yet")};
    const std::string unknown = " format unknown\nAction canceled\nPlease contact Velcor";
    const NameList unknownMap{AboutMachine("Coil load map" + unknown)};
    const NameList unknownEngine{AboutMachine("Engine configuration table" + unknown)};
    const struct {
        const char* action;
        Condition condition;
        std::function<void(CEcu&)> damage;
        NameList messages;
    } cases[] = {
        {kCoilSetting, Condition::Faulty, {}, unknownEngine},
        {kCoilSetting, Condition::Sound, [](CEcu& ecu) { ecu[kEngineTable].value = Sized(Words(32)); }, unknownEngine},
        {kCoilSetting, Condition::Sound, [](CEcu& ecu) { ecu[kCoilMap].value = Sized(Words(7)); }, unknownMap},
        {kCoilSetting, Condition::Sound, [](CEcu& ecu) { ecu[kCoilMap].attributes = kNotReceived; }, notReceived},
        {kCoilSetting, Condition::Sound, [](CEcu& ecu) { ecu.Remove(kEngineTable); }, notReceived},
        {kCutoffSetting, Condition::Faulty, {}, notReceived},
        {kCutoffSetting, Condition::Sound, [](CEcu& ecu) { ecu.Remove(kCutoff); }, {}},
    };
    for (const auto& [action, condition, damage, messages] : cases) {
        CEcu& ecu = Open(kLiveMachine, condition);
        if (damage) damage(ecu);
        ecu.Start(action);
        EXPECT_EQ(user.TakeMessages(), messages);
        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(action)));
    }
}

TEST_F(Mis, AFailedWriteEndsTheActionWithoutEditOrTransmission) {
    CEcu& ecu = Open(kLiveMachine);
    // The test resets each action itself, after it has checked that a failed write is followed by
    // the end alone. The failure stays set for both actions.
    ecu.resetsEndedActions = false;
    host.Fail(0x40032);
    for (const char* action : {kCoilSetting, kCutoffSetting}) {
        user.InDialog([](CForm& dialog) { dialog.Ok(); });
        ecu.Start(action);
        EXPECT_THAT(user.TakeMessages(), ElementsAre(kWriteFailed));
        EXPECT_THAT(host.TakeCalls({0x40060, 0x40050, 0x30003}), ElementsAre(LoggedEnd(action)));
        ecu.Reset(action);
    }
}

TEST_F(Mis, ResetCancelsEitherDialog) {
    CEcu& ecu = Open();
    for (const char* action : {kCoilSetting, kCutoffSetting}) {
        // The reset comes from inside the open dialog, which must close without writing, and the
        // end of the action is reported once.
        user.InDialog([&](CForm&) { ecu.Reset(action); });
        ecu.Start(action);
        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(action)));
    }
}

}  // namespace
}  // namespace tarvic::standin::mis
