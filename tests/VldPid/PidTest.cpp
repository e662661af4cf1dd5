/*
 * Drives the VldPid plug-in through a simulated ECU and host, and checks the calls it logs, the
 * texts it writes and the messages the tuner sees. A test installs or opens a CEcu, changes its
 * variables, and reads the outcome from the host's log, from the user's messages and report lines,
 * and from the values left in the CEcu. Changes made between Install and Open shape what the
 * opening reads, while Set and Notify afterwards make the plug-in look again. Dialog steps are
 * handed to user.InDialog before Start, because the dialog runs inside that call. Calls and
 * messages that a test has taken are gone from the log, so a later expectation covers what came
 * after them.
 */
#include "standin/samples/VldPid.h"
#include "tests/support/PluginTest.h"

namespace tarvic::standin::pid {
namespace {

enum Control { kVertical = 1022, kHorizontal, kTarget = 1122 };
// Word offsets in a regulator's record. An id fills two words, so the eight ids that RecordWords
// takes lie at 10, 12, 14 and on to 24: the looping target, the vertical and horizontal inputs of
// the target map, the horizontal inputs of the next three maps, then both inputs of the reset map.
enum Word { kLoopingTarget = 10, kTargetVertical = 12, kProportionalHorizontal = 16 };

// Does not fit in 16 bits, so both words of an id carry a part of it.
constexpr VariableId kUnknownId = 0x1'7777;
constexpr const char* kBlanks = "        ";
constexpr const char* kActivated = "PID calculation activated on variable\nIntake pressure";
constexpr const char* kOutOfLimits = "Target map value out of working limits of the looping target variable";

// Works on its own copy of the record, so the caller's words stay as they were and the result can
// serve as an expected value. The id overwrites words already there and the length does not
// change, so the record must reach past the given word by the length of an id.
Words WithId(Words record, size_t word, VariableId id) {
    std::ranges::copy(IdWords(id), record.begin() + word);
    return record;
}

// A map of two rows and two columns in which every cell holds 100 but the last: row and column
// count from 0, so only row 1, column 1 adds up to 2. A test can thus push a single cell out of
// range.
Words FlatMap(uint16_t lastCell) {
    return MapWords({0, 9999}, {0, 9999},
                    [=](size_t row, size_t column) { return row + column == 2 ? lastCell : 100; });
}

// The first regulator's block in the report.
NameList Block(NameList lines) {
    // A regulator without complaints gets no heading either, so an empty list has to stay empty.
    // Otherwise the heading goes in front and a blank line closes the block.
    if (lines.empty()) return lines;
    lines.insert(lines.begin(), "AUXILIARY PID 1");
    lines.emplace_back();
    return lines;
}

std::string Scalar(int32_t value) { return "=" + std::to_string(value); }

// Regulators count from 0 here and from 1 in the texts, so boost is "PID 1" and spare is "PID 2".
// In a document opened without faults boost loops on the intake pressure and spare has no target,
// which gives the tests one active and one inactive regulator.
class Pid : public PluginTest {
protected:
    Pid() : PluginTest("VldPid") {}

    const Regulator boost{0};
    const Regulator spare{1};
};

TEST_F(Pid, OpeningLabelsTheVariablesAndSwitchesEachRegulatorsItems) {
    CEcu& ecu = Install();
    // The opening has to manage without this constant, whereas VALUSER_LSTPID is required, as the
    // refusals further down show.
    ecu.constants.erase("VALUSER_LSTRME");

    ecu.Open();

    // Twelve labels are six operation variables for each of two regulators. The first two show the
    // order: the same operation for both regulators, before the next operation.
    const NameList labels = host.TakeCalls({0x40076});
    ASSERT_EQ(labels.size(), 12);
    EXPECT_EQ(labels[0], Logged("40076", boost.operations[0], "\"(PID1) |(PID1) \""));
    EXPECT_EQ(labels[1], Logged("40076", spare.operations[0], "\"(PID2) |(PID2) \""));
    EXPECT_EQ(ecu[boost.state].Text(), kActivated);
    EXPECT_EQ(ecu[spare.state].Text(), "PID calculation not activated\n");
    EXPECT_TRUE(ecu.fncItems[boost.function] && ecu.supItems[boost.page] && ecu[boost.maps[1]].switchedOn);
    EXPECT_FALSE(ecu.fncItems[spare.function] || ecu.supItems[spare.page] || ecu[spare.maps[1]].switchedOn);
    EXPECT_THAT(user.ReportLines(), IsEmpty());
    EXPECT_TRUE(ecu.Save());
}

TEST_F(Pid, LabelNumbersAreHexadecimal) {
    CEcu& ecu = Install();
    const Variable& renamed = ecu.Add({"PID_OUT_A"});
    // The ending of the name gives the label's number: A is 10 as a hexadecimal digit, and
    // counting from one makes it 11. Read as a decimal number, it would give nothing.
    std::get<Ints>(ecu[kDescriptor].value).back() = renamed.id;

    ecu.Open();

    EXPECT_THAT(renamed.labelLines, ElementsAre("(PID11) ", "(PID11) "));
}

TEST_F(Pid, ADocumentThatCannotBeReadIsRefused) {
    // Returns a reference into the descriptor, so that a fault can replace the last variable id in
    // place.
    const auto lastId = [](CEcu& ecu) -> int32_t& { return std::get<Ints>(ecu[kDescriptor].value).back(); };
    // One fault for each thing the opening relies on: a constant, the descriptor's length (once
    // short, once long), the leading CN0 of the item text, the number behind a dialog's name, a
    // map variable, and names that yield a label number. PID0 has no underscore before its digit,
    // and the X that ends PID_0_X is no hexadecimal digit.
    const std::function<void(CEcu&)> faults[] = {
        [](CEcu& ecu) { ecu.constants.erase("VALUSER_LSTPID"); },
        [](CEcu& ecu) { ecu[kDescriptor].value = SizedInts(Ints(2)); },
        [](CEcu& ecu) { ecu[kDescriptor].value = SizedInts(Ints(16)); },
        [](CEcu& ecu) { ecu[kItemText].Text() = "FNC=FNC_PID_0"; },
        [](CEcu& ecu) { ecu[kDialogText].Text() = "CN0=0 DLG=DLG_PID_GAUGE 1 DLG=DLG_PID_TRACE"; },
        [&](CEcu& ecu) { ecu.Remove(spare.maps[4]); },
        [&](CEcu& ecu) { lastId(ecu) = ecu.Add({"PID0"}).id; },
        [&](CEcu& ecu) { lastId(ecu) = ecu.Add({"PID_0_X"}).id; },
    };
    // The loop variable must stay a reference, since its address minus the start of the array is
    // the index shown in the trace.
    for (const auto& fault : faults) {
        SCOPED_TRACE(&fault - faults);
        // Each fault gets a fresh ECU and is made before Open, as it is the opening that has to
        // notice it.
        CEcu& ecu = Install();
        fault(ecu);
        ecu.Open();
        EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("auxiliairy PID configurations aborted")));
        EXPECT_FALSE(ecu.Save());
    }
}

TEST_F(Pid, CheckTellsTheHostAboutANewLoopingTarget) {
    CEcu& ecu = Open();
    const VariableId former = ecu.Id(kIntakePressure);
    const VariableId target = ecu.Id(kEngineSpeed);
    const VariableId trim = ecu.Id(kCanInput);
    const VariableId oil = ecu.Id(kOilPressure);
    const VariableId water = ecu.Id(kWaterTemperature);
    const auto binding = [&](int32_t value) { return Printf("{%d %d}", target, value); };
    // With no items left in the trace dialog, the removal of the former target finds nothing to
    // take out there. That is why the log below has 0x32003 for the trace and the former target,
    // but no 0x32005 after it.
    ecu.dlgItems[kTrace].clear();

    ecu.Set(boost.record, RecordWords({target, oil, kNoVariable, trim, water, oil, water, trim}));

    // The order matters as much as the calls. The faulty marks are cleared first, then the items
    // come on, the map inputs follow (0x40062 vertical, 0x40064 horizontal, -1 for none), the
    // dialogs drop the former target before they take the new one, and the state text comes last.
    // Words 12 to 24 of the record can be traced here: oil and none for the target map, then trim,
    // water, oil, and water with trim for the reset map.
    EXPECT_THAT(host.TakeCalls({0x40006, 0x31005, 0x30005, 0x40014, 0x40062, 0x40064, 0x32003, 0x32004, 0x32005,
                                0x40039, 0x4003A, 0x40040, 0x40032}),
                ElementsAre(Logged("40006", boost.record, "=0"), Logged("40006", boost.maps[0], "=0"),
                            Logged("31005", boost.function, "=1"), Logged("30005", boost.page, "=1"),
                            Logged("40014", boost.maps[1], "=1"), Logged("40062", boost.maps[0], Scalar(oil)),
                            Logged("40064", boost.maps[0], "=-1"), Logged("40064", boost.maps[1], Scalar(trim)),
                            Logged("40064", boost.maps[2], Scalar(water)), Logged("40064", boost.maps[3], Scalar(oil)),
                            Logged("40062", boost.maps[4], Scalar(water)), Logged("40064", boost.maps[4], Scalar(trim)),
                            Logged("32003", kGauge, Scalar(former)), Logged("32005", kGauge, Scalar(former)),
                            Logged("32003", kTrace, Scalar(former)), Logged("32003", kGauge, Scalar(target)),
                            Logged("32004", kGauge, binding(ecu.Id(boost.operations[0]))),
                            Logged("32003", kTrace, Scalar(target)), Logged("32004", kTrace, binding(0x10)),
                            Logged("40039", boost.maps[0]), Logged("40039", boost.operations[0]),
                            Logged("40039", boost.operations[1]), Logged("4003A", boost.operations[0]),
                            Logged("4003A", boost.operations[1]), Logged("40040", kEngineSpeed, "=0"),
                            Logged("40032", boost.state, "\"PID calculation activated on variable\nEngine speed\"")));

    // The same record again brings no change of target, so the dialogs' items must be left alone.
    ecu.Notify(boost.record);
    EXPECT_THAT(host.TakeCalls({0x32004, 0x32005}), IsEmpty());

    // Without a looping target the oil pressure in the record counts for nothing. All seven
    // inputs, two each for the target and reset maps and one for each of the other three, go back
    // to none.
    ecu.Set(boost.record, RecordWords({kNoVariable, oil}));
    EXPECT_THAT(host.TakeCalls({0x40062, 0x40064}), testing::AllOf(testing::SizeIs(7), testing::Each(EndsWith("=-1"))));
    EXPECT_THAT(ecu.dlgItems[kGauge], IsEmpty());
    EXPECT_FALSE(ecu.fncItems[boost.function]);
}

TEST_F(Pid, DefinitionRecordsCountByPositionAndValuesByTextOrder) {
    CEcu& ecu = Install();
    ecu[kItemText].Text() = "CN0=1 FNC=FNC_PID_1";
    // The values are paired with the dialogs that exist, in the order of the text. DLG_MISSING is
    // passed over without using up its value, so the gauge is bound to 5 and not to the 6 behind
    // its own name.
    ecu[kDialogText].Text() = "CN0=0 DLG=DLG_MISSING 5 DLG=DLG_PID_GAUGE 6";

    ecu.Open();

    EXPECT_THAT(host.TakeCalls({0x31005, 0x32004}),
                ElementsAre(Logged("32004", kGauge, Printf("{%d 5}", ecu.Id(kIntakePressure)))));
}

TEST_F(Pid, CheckReportsTheRecordAndWritesItsState) {
    CEcu& ecu = Open();
    const VariableId pressure = ecu.Id(kIntakePressure);
    const VariableId trim = ecu.Id(kCanInput);
    const VariableId unlisted = ecu.Id(boost.operations[2]);
    // The check goes from the outside in and stops where the rest makes no sense: the length, then
    // the structure number in word 8, then the target, then the map inputs. A target of 0x12340000
    // counts as none, so the unknown id behind it goes unreported. An unknown target also hides
    // the ids after it. The CAN trim is refused for the target and both inputs of the target map
    // but accepted for the other maps. Bad inputs leave the regulator activated, though the record
    // is marked and cannot be saved.
    const struct {
        Words record;
        NameList report;
        const char* state;
    } cases[] = {
        {Sized({8, 9}),
         {"KARTO MAJOR ERROR",
          "This Karto cannot be used and cannot be saved:", "Auxiliary PID configuration not known by the ECU"},
         "Error or unknown configuration\n"},
        {WithId(RecordWords({}), 8, 21), {"Unknown configuration table structure"}, "Error or unknown configuration\n"},
        {RecordWords({0x1234'0000, kUnknownId}), {}, "PID calculation not activated\n"},
        {RecordWords({trim, kUnknownId}),
         {"Unknown looping target variable"},
         "Looping target variable error or unknown\n"},
        {RecordWords({pressure, trim, trim, trim, trim, trim, trim, trim}),
         {"Vertical scale variable of target map unknown", "Horizontal scale variable of target map unknown"},
         kActivated},
        {RecordWords({pressure, kNoVariable, kNoVariable, kUnknownId, unlisted, unlisted, unlisted, unlisted}),
         {"Horizontal scale variable of proportional map unknown",
          "Horizontal scale variable of differencial map unknown",
          "Horizontal scale variable of integral increment map unknown",
          "Vertical scale variable of integral reset map unknown",
          "Horizontal scale variable of integral reset map unknown"},
         kActivated},
    };
    for (const auto& [record, report, state] : cases) {
        SCOPED_TRACE(testing::PrintToString(record));
        ecu.Set(boost.record, record);
        EXPECT_EQ(user.ReportLines(), Block(report));
        EXPECT_EQ(ecu[boost.state].Text(), state);
        EXPECT_EQ(ecu[boost.record].IsMarkedFaulty(), !report.empty());
        EXPECT_EQ(ecu.Save(), report.empty());
    }
    // The last case named an unknown id for this input. It is reported, but must not be handed on
    // to the map.
    EXPECT_EQ(ecu[boost.maps[1]].horizontalInput, kNoVariable);
}

TEST_F(Pid, TargetMapIsHeldAgainstTheLoopingTargetsRange) {
    // The looping target's range is 100 to 3500 with both limits included: 3500 passes, 3501 and
    // 99 do not. The last map announces two rows and two columns and has its four axis values, but
    // only one cell instead of four, so its structure is refused before its values count.
    const struct {
        Words map;
        NameList report;
    } cases[] = {
        {FlatMap(3501), {kOutOfLimits}},
        {FlatMap(3500), {}},
        {FlatMap(99), {kOutOfLimits}},
        {Sized({2, 2, 0, 0, 0, 0, 0, 0, 1, 2, 1, 2, 500}), {"Unknown target map structure"}},
    };
    CEcu& ecu = Open();
    for (const auto& [map, report] : cases) {
        SCOPED_TRACE(testing::PrintToString(map));
        ecu.Set(boost.maps[0], map);
        EXPECT_EQ(user.ReportLines(), Block(report));
        EXPECT_EQ(ecu[boost.maps[0]].IsMarkedFaulty(), !report.empty());
        EXPECT_EQ(ecu.Save(), report.empty());
    }
    EXPECT_THAT(host.TakeCalls({0x40032, 0x40062}), IsEmpty()) << "only the map is checked";
}

TEST_F(Pid, TargetMapLinesShowWheneverTheRecordHasNone) {
    // The faulty document has complaints about both regulators. Clearing the spare's record
    // removes the second block, which leaves the first to be watched alone.
    CEcu& faulty = Open(kDocument, Condition::Faulty);
    EXPECT_THAT(user.ReportLines(), ElementsAre("AUXILIARY PID 1", kOutOfLimits, "", "AUXILIARY PID 2",
                                                "Unknown looping target variable", ""));
    faulty.Set(spare.record, RecordWords({}));
    faulty.Set(boost.record, WithId(faulty[boost.record].Table(), kTargetVertical, kUnknownId));
    // The map is checked again and its cells are still out of limits, but the record now has a
    // line of its own and that line alone is shown.
    faulty.Notify(boost.maps[0]);
    EXPECT_EQ(user.ReportLines(), Block({"Vertical scale variable of target map unknown"}));

    CEcu& ecu = Install();
    // A record that was not received yields a blank state and no lines, so the map's complaint has
    // to come through.
    ecu[boost.record].attributes = kNotReceived;
    ecu[boost.maps[0]].value = Sized({1});
    ecu.Open();
    EXPECT_EQ(ecu[boost.state].Text(), " \n");
    EXPECT_EQ(user.ReportLines(), Block({"Unknown target map structure"}));
    ecu.Set(boost.maps[0], FlatMap(100));
    EXPECT_THAT(user.ReportLines(), IsEmpty());
}

TEST_F(Pid, TargetMapCheckWaitsForTheResetOfItsSetting) {
    CEcu& ecu = Open();
    // The dialog belongs to another map of the same regulator. A target map with a 4000 in it,
    // above the limit of 3500, is not reported while that setting is open; the check is made up
    // for once Start has returned.
    user.InDialog([&](CForm& dialog) {
        ecu.Set(boost.maps[0], FlatMap(4000));
        EXPECT_THAT(user.ReportLines(), IsEmpty());
        dialog.Cancel();
    });

    ecu.Start(SettingOf(boost.maps[2]));

    EXPECT_EQ(user.ReportLines(), Block({kOutOfLimits}));
}

TEST_F(Pid, ConnectionLinksActivatedRegulatorsOnceEveryRecordIsUsable) {
    Open().Connect();
    EXPECT_THAT(host.TakeCalls(), IsEmpty()) << "a document has no ECU";

    CEcu& ecu = Open(kLiveMachine, Condition::Faulty);
    // These two operations already carry a property of their own and must be left out of the
    // linking, which therefore covers 0, 3, 4 and 5.
    ecu[boost.operations[1]].property23 = ecu[boost.operations[2]].property24 = 1;
    ecu.Connect();
    EXPECT_THAT(host.TakeCalls(), IsEmpty());

    // The spare's bad record has held back the links of boost as well. Once it is replaced by a
    // valid one without a target, they are made from here, without another connection.
    ecu.Set(spare.record, RecordWords({}));
    const auto linked = [&](size_t operation) { return Logged("40050", boost.operations[operation], "=3"); };
    EXPECT_THAT(host.TakeCalls({0x40050}), ElementsAre(linked(0), linked(3), linked(4), linked(5)));

    // The links exist by now, so one more notice must not start the work over.
    ecu.Notify(spare.record);
    EXPECT_THAT(host.TakeCalls({0x40023}), IsEmpty());
}

TEST_F(Pid, DialogChoosesTheLoopingTarget) {
    CEcu& ecu = Open(kLiveMachine);
    // The handler is queued before Start, which returns after the dialog has closed. The list
    // leaves out the CAN trim, in line with the check that refuses it as a looping target.
    user.InDialog([](CForm& dialog) {
        EXPECT_EQ(dialog.Title(), "Auxiliary PID 2 - Bench ECU");
        EXPECT_EQ(dialog.Text(kTarget), "NO DATA");
        EXPECT_THAT(dialog.Items(kTarget), Not(Contains("Boost trim from CAN")));
        dialog.Choose(kTarget, "Oil pressure");
        dialog.Inspect("VldPid");
        dialog.Ok();
    });

    ecu.Start(SettingOf(spare.record));

    EXPECT_THAT(host.TakeCalls(kOutcome),
                ElementsAre(LoggedWrite(spare.record, RecordWords({ecu.Id(kOilPressure)})), LoggedSend(spare.record),
                            HasSubstr("activated on variable\nOil pressure"), LoggedEnd(SettingOf(spare.record))));
}

TEST_F(Pid, DialogDropsALoopingTargetThatTheHostCannotName) {
    CEcu& ecu = Open(kDocument, Condition::Faulty);
    // The tuner confirms without choosing. The faulty record holds an unknown target, which the
    // dialog cannot show, so OK stores a record without one.
    user.InDialog([](CForm& dialog) { dialog.Ok(); });

    ecu.Start(SettingOf(spare.record));

    EXPECT_EQ(ecu[spare.record].Table(), RecordWords({}));
}

// The target map's inputs are held to the selectable variables, the other maps' may also come from the RME and RXC
// lists.
TEST_F(Pid, MapDialogsOfferWhatTheCheckAcceptsAndWriteTheirOwnInputs) {
    // An empty fixedVertical means that the tuner picks the vertical input too. It lies two words
    // before the horizontal one: 12 and 14 for the target map, 22 and 24 for the reset map.
    const struct {
        const char* label;
        std::string fixedVertical;
        size_t horizontalWord;
        const char* horizontal;
    } maps[] = {{"target", "", 14, kThrottle},
                {"proportional", "Auxiliary PID 2 set point", 16, kCanInput},
                {"differential", "Auxiliary PID 2 delta", 18, kCanInput},
                {"integral increment", "Auxiliary PID 2 delta", 20, kCanInput},
                {"integral reset", "", 24, kCanInput}};
    CEcu& ecu = Open();
    // Carried from map to map. Each dialog may change its own words only, so a dialog that touched
    // another map's input would show up in the comparison.
    Words expected = RecordWords({ecu.Id(kOilPressure)});
    ecu.Set(spare.record, expected);
    for (const auto& map : maps) {
        SCOPED_TRACE(map.label);
        const bool fixed = !map.fixedVertical.empty();
        const bool offersRxc = map.horizontal == kCanInput;
        user.InDialog([&](CForm& dialog) {
            EXPECT_EQ(dialog.Title(), Printf("Auxiliary PID 2 %s map Bench ECU", map.label));
            EXPECT_EQ(dialog.IsEnabled(kVertical), !fixed);
            EXPECT_EQ(dialog.Text(kVertical), fixed ? map.fixedVertical : "NO DATA");
            for (const ControlId list : {kVertical, kHorizontal}) {
                if (dialog.IsEnabled(list)) {
                    EXPECT_EQ(testing::Value(dialog.Items(list), Contains("Boost trim from CAN")), offersRxc) << list;
                }
            }
            if (!fixed) dialog.Choose(kVertical, "Engine speed");
            dialog.Choose(kHorizontal, ecu[map.horizontal].label);
            if (map.horizontalWord == kProportionalHorizontal) dialog.Inspect("VldPid-map");
            dialog.Ok();
        });

        // The table is in the order of the regulator's maps, so a row's distance from the first is
        // also the index of its map.
        ecu.Start(SettingOf(spare.maps[&map - maps]));

        if (!fixed) expected = WithId(expected, map.horizontalWord - 2, ecu.Id(kEngineSpeed));
        expected = WithId(expected, map.horizontalWord, ecu.Id(map.horizontal));
        EXPECT_EQ(ecu[spare.record].Table(), expected);
        EXPECT_THAT(user.ReportLines(), IsEmpty());
        EXPECT_TRUE(ecu.Save());
    }
}

TEST_F(Pid, SettingIsRefusedForAnUnreadableRecordOrAnUnknownName) {
    CEcu& ecu = Install();
    ecu[boost.record].attributes = kNotReceived;
    ecu[spare.record].value = Sized({8});
    ecu.Open();
    // The opening has made calls of its own, and only those of the attempts below count.
    host.log.clear();

    ecu.Start(SettingOf(boost.record));
    ecu.Start(SettingOf(spare.maps[3]));
    // A record's name and an empty name are no settings. Each is answered with one end for the two
    // messages sent, so the host is not left with an open action, and no message bothers the
    // tuner.
    for (const std::string& action : {boost.record, std::string()}) {
        ecu.Send("DEBSETPID", action);
        ecu.Send("RSTSETPID", action);
    }

    EXPECT_THAT(user.TakeMessages(), ElementsAre(StartsWith(AboutMachine("Auxiliary PID 1\nThe data to be tuned")),
                                                 StartsWith(AboutMachine("Auxiliary PID 2\nKARTO MAJOR ERROR"))));
    EXPECT_THAT(host.TakeCalls(kOutcome),
                ElementsAre(LoggedEnd(SettingOf(boost.record)), LoggedEnd(SettingOf(spare.maps[3])),
                            LoggedEnd(boost.record), LoggedEnd("")));
}

TEST_F(Pid, ARecordCutShortSinceItsCheckIsNotIndexed) {
    CEcu& ecu = Open(kLiveMachine);
    // The opening has seen a full record with a target. The one set here ends long before word 10,
    // where the target's id starts, so neither the connection nor the dialog may go by what was
    // found earlier.
    ecu[boost.record].attributes = kNotReceived;
    ecu.Set(boost.record, Sized({8}));
    ecu.Connect();
    EXPECT_THAT(host.TakeCalls({0x40050}), IsEmpty());

    ecu.Start(SettingOf(boost.record));

    EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("Command table format unknown")));
}

TEST_F(Pid, NothingIsWrittenOnceTheDocumentHasBeenClosed) {
    CEcu& ecu = Open();
    // The document closes while the dialog is still open with a new choice in it. The choice is
    // dropped, and what remains is the end of the action.
    user.InDialog([&](CForm& dialog) {
        dialog.Choose(kTarget, "Oil pressure");
        ecu.Close();
    });
    ecu.Start(SettingOf(boost.record));
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(SettingOf(boost.record))));

    // Here the close comes from inside the opening, while it asks for the target's range. It must
    // not go on to write states, inputs or items.
    host.During(0x40026, kIntakePressure, [&] { ecu.Close(); });
    ecu.Open();
    EXPECT_THAT(host.TakeCalls({0x40032, 0x40062, 0x31005}), IsEmpty());
}

TEST_F(Pid, ADialogWritesToItsOwnRegulatorAfterATakeOver) {
    CEcu& ecu = Open();
    // Ended actions are not reset by themselves, so the first dialog is still there when the
    // second setting takes over.
    ecu.resetsEndedActions = false;
    const Words expected = WithId(ecu[boost.record].Table(), kLoopingTarget, ecu.Id(kEngineSpeed));
    user.InDialog([&](CForm& dialog) {
        dialog.Choose(kTarget, "Engine speed");
        // Queued inside the first handler, because the second dialog opens during the nested
        // Start. The first is confirmed afterwards and must write to boost, although spare was the
        // last to be started.
        user.InDialog([](CForm& second) { second.Cancel(); });
        ecu.Start(SettingOf(spare.record));
        dialog.Ok();
    });

    ecu.Start(SettingOf(boost.record));

    EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("An other action is running")));
    EXPECT_EQ(ecu[boost.record].Table(), expected);
    EXPECT_EQ(ecu[spare.record].Table(), RecordWords({}));
}

TEST_F(Pid, OnlyATransmissionErrorOfTheRecordThatTheActionWroteEndsIt) {
    CEcu& ecu = Open(kLiveMachine);
    // Transmissions stay pending, so the action is still waiting for its record when the messages
    // below come in. The spare and the target map carry the same error, which leaves the
    // variable's name as the only difference.
    ecu.endsTransmissions = false;
    ecu[spare.record].transmissionError = ecu[boost.maps[0]].transmissionError = 7;
    ecu[boost.record].transmissionError = 7;
    user.InDialog([](CForm& dialog) {
        dialog.Choose(kTarget, "NO DATA");
        dialog.Ok();
    });
    ecu.Start(SettingOf(boost.record));
    ecu.Send("FEMSETPID", spare.record);
    ecu.Send("ERRSETPID", boost.maps[0]);
    // An earlier action may have written it, and its error comes late.
    ecu.Send("ERRSETPID", spare.record);
    EXPECT_THAT(user.TakeMessages(), IsEmpty());
    EXPECT_TRUE(ecu.IsRunning(SettingOf(boost.record)));

    ecu.Send("ERRSETPID", boost.record);

    EXPECT_THAT(user.TakeMessages(), ElementsAre(AboutMachine("Auxiliary PID 1\nFinal transmission error\n"
                                                              "The ECU does not answer\nAction aborted")));
    EXPECT_FALSE(ecu.IsRunning(SettingOf(boost.record)));
}

TEST_F(Pid, ValuesAreShownInTheLoopingTargetsUnit) {
    const std::string range = Logged("40026", kIntakePressure);
    const auto format = [](const char* request) { return Logged("40038", kIntakePressure, request); };
    // In mode 0 a set point is held against 100 to 3500 first, and 99 or 3501 gives an error text
    // without a format call. The other modes skip the range and add a 1 to the request. VALPIDDLT
    // does so in mode 0 too, since a difference such as -20 may well lie below the range. A
    // variable without an active target makes no calls.
    const struct {
        const char* formatter;
        std::string variable;
        int32_t value;
        int32_t mode;
        const char* text;
        NameList calls;
    } cases[] = {
        {"MAPPIDCNS", boost.maps[0], 100, 0, "100 mbar", {range, format("{0 100}")}},
        {"MAPPIDCNS", boost.maps[0], 99, 0, "  ERROR-", {range}},
        {"MAPPIDCNS", boost.maps[0], 99, 2, "99 mbar", {format("{0 99 1}")}},
        {"MAPPIDCNS", boost.maps[1], 100, 0, "INACTIVE", {}},
        {"VALPIDCNS", boost.operations[0], 3500, 0, "3500 mbar", {range, format("{0 3500}")}},
        {"VALPIDCNS", boost.operations[0], 3501, 0, "  ERROR+", {range}},
        {"VALPIDCNS", boost.operations[0], 3501, 1, "3501 mbar", {format("{0 3501 1}")}},
        {"VALPIDCNS", spare.operations[0], 100, 0, "INACTIVE", {}},
        {"VALPIDDLT", boost.operations[1], -20, 0, "-20 mbar", {format("{0 -20 1}")}},
    };
    CEcu& ecu = Open();
    for (const auto& [formatter, variable, value, mode, text, calls] : cases) {
        EXPECT_EQ(host.Display(formatter, kDocument, ecu.Id(variable), value, mode), text);
        EXPECT_EQ(host.TakeCalls(), calls) << text;
    }
    EXPECT_EQ(host.Display("MAPPIDCNS", kLiveMachine, ecu.Id(boost.maps[0]), 100, 0), kBlanks);

    // A format request that fails must give a text of its own and one message, not a number
    // without a unit.
    host.Fail(0x40038);
    EXPECT_EQ(ecu.Shown(boost.operations[1]), " ERRSYST");
    EXPECT_EQ(user.TakeMessages().size(), 1);
}

TEST_F(Pid, AScaleIsShownLikeTheOperationVariableThatDrivesIt) {
    // A position holds one index in each half, and -1 in a half marks the scale. The first value
    // is 0xFFFF0002, entry 2 of the vertical scale, and the second 0x0002FFFF, entry 2 of the
    // horizontal one. Neither 0x10002, a cell, nor -1, with both halves set, is a scale entry, so
    // they stay blank.
    constexpr int32_t kOnVertical = -0x1'0000 | 2;
    constexpr int32_t kOnHorizontal = 0x2'FFFF;
    const struct {
        const char* formatter;
        int32_t position;
        int32_t variant;
        const char* text;
    } cases[] = {
        {"VALPIDCNS", kOnVertical, 0, "1600 mbar"}, {"VALPIDDLT", kOnHorizontal, 0, "1600 mbar"},
        {"VALPIDCNS", kOnHorizontal, 0, kBlanks},   {"VALPIDCNS", kOnVertical, 1, "INACTIVE"},
        {"VALPIDCNS", 0x1'0002, 0, kBlanks},        {"VALPIDCNS", -1, 0, kBlanks},
    };
    CEcu& ecu = Open();
    Variable& map = ecu[boost.maps[1]];
    // The vertical scale follows the set point, the horizontal one the delta, so each formatter
    // answers for one of them. Variant 1 swaps in the spare's set point, which is inactive.
    map.verticalInput = ecu.Id(boost.operations[0]);
    map.horizontalInput = ecu.Id(boost.operations[1]);
    map.verticalInputVariant = ecu.Id(spare.operations[0]);
    for (const auto& [formatter, position, variant, text] : cases) {
        map.cellPosition = position;
        map.inputVariant = variant;
        EXPECT_EQ(host.Display(formatter, kDocument, map.id, 1600, 0), text) << position;
    }
}

TEST_F(Pid, IntegralStateIsShownAsAWord) {
    Install();
    NameList texts;
    // Transitions are centred on 0x8000: equal is stable, anything below leads to LET and anything
    // above to RESET. So -5 reads "->LET" although it is far from the centre.
    for (const auto& [value, transition] : {std::pair{0, 0}, {1, 0}, {2, 0}, {0x8000, 1}, {-5, 1}, {0x8001, 1}}) {
        texts.push_back(host.Display("AFFRSTI", value, transition));
    }
    EXPECT_THAT(texts, ElementsAre("     LET", "   RESET", "  ERROR+", "->STABLE", "   ->LET", " ->RESET"));
}

}  // namespace
}  // namespace tarvic::standin::pid
