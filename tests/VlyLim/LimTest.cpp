/*
 * Drives the limiter plug-in through a simulated host and user, and compares the calls it makes,
 * the messages it shows and the table it leaves with exact expectations. A test installs an ECU,
 * may spoil it, opens it, and then changes the table or starts an action. The script for a dialog
 * or a message box is registered before the call that opens the box, because it runs inside that
 * call. The host's log and the user's messages last from one step to the next, so they are drained
 * or cleared before a later step is judged. Expected tables are built by replacing words in a
 * sound or converted one.
 */
#include "standin/samples/VlyLim.h"
#include "tests/support/PluginTest.h"

namespace tarvic::standin::lim {
namespace {

// Two dialogs share this list: kHorizontal and kVertical belong to the dialog for a map's inputs,
// the others to the limiter dialog.
enum Control {
    kTarget = 1030,
    kRaceLimit = 1034,
    kHysteresis = 1050,
    kHorizontal = 1067,
    kVertical = 1071,
    kNote = 1074
};
// In the order of the table's words 10 to 16.
constexpr ControlId kFields[] = {kRaceLimit, 1036, 1040, 1043, 1046, 1049, kHysteresis};

// Word 0 is the table's length in bytes and words 1 to 8 are its signature, so the target comes at
// 9, the seven values at 10 to 16 and the inputs from 17 on. An input takes two words, the low one
// first: {0, 7} at word 19 is the number 7 * 65536. The enumerators without a value count on from
// the one before, which makes kFirstValue 10 and kFirstInput 17.
enum Word : size_t { kTargetWord = 9, kFirstValue, kHysteresisWord = 16, kFirstInput };
// Only the two low bits of this integer allow a target: 1 for injection, 2 for ignition, and both
// bits for these two and their combination. Values such as 4 or 0x10000 therefore allow none.
constexpr size_t kTargetMaskInt = 7;

const NameList kUnknownFormat{"KARTO MAJOR ERROR", "This Karto cannot be used and cannot be saved:",
                              "RPM limiter configuration not known by the ECU"};
// Twelve words make the 24 bytes of word 0. The target is in word 3 and six values follow in words
// 4 to 9; the last two words have no counterpart in the converted table. The form of 26 bytes adds
// the hysteresis as word 12.
const Words kTableOf24Bytes{24, 1, 9, 3, 7600, 4000, 400, 550, 1500, 3000, 5, 1};
const Words kTableOf26Bytes{26, 1, 9, 3, 7600, 4000, 400, 550, 1500, 3000, 5, 1, 150};

// Gives the table expected from either older form: 17 words and seven pairs make 31 words, hence
// the 62 in word 0. The pair {0, 0xFFFF} stands for no input and reads as -65536 when signed. The
// hysteresis is a parameter because a table of 24 bytes has none and receives 500, while one of 26
// bytes brings its own.
Words Converted(uint16_t hysteresis) {
    Words table{62, 7, 16, 18, 20, 22, 24, 26, 28, 3, 7600, 4000, 400, 550, 1500, 3000, hysteresis};
    for (int input = 0; input < 7; ++input) table.insert(table.end(), {0, 0xFFFF});
    return table;
}

// Returns a reference into the ECU's own value, so an assignment through it changes what the
// plug-in will read. The tests write through it before they open the ECU, since the opening
// already judges the allowed targets.
Ints& Descriptor(CEcu& ecu) { return std::get<Ints>(ecu[kDescriptor].value); }

class Lim : public PluginTest {
protected:
    Lim() : PluginTest("VlyLim") {}
};

// The whole log is compared, so an additional call or another order fails too. The inputs are set
// last, after the table has been checked. Three maps have a vertical and a horizontal input and
// the cutoff map only a horizontal one, which makes seven calls. The sliding map has no vertical
// input in this sample, and the host is told so with -65536.
TEST_F(Lim, OpeningChecksTheTableAndSetsTheSevenInputs) {
    CEcu& ecu = Install();
    const auto id = [&](const char* variable) { return "=" + std::to_string(ecu.Id(variable)); };
    const auto nameOf = [&](const char* variable) { return "40002 " + id(variable); };

    ecu.Open();

    EXPECT_EQ(host.TakeCalls(), NameList({"102",
                                          "10022",
                                          "10022",
                                          "200 =5",
                                          "20050 VALUSER_LSTSEL",
                                          "20050 VALUSER_LSTSXC",
                                          "20050 VALUSER_LSTPIL",
                                          "20050 VALUSER_LSTPID",
                                          Logged("40030", kDescriptor),
                                          nameOf(kState),
                                          nameOf(kTable),
                                          Logged("40030", kTable),
                                          nameOf(kCutoffMap),
                                          nameOf(kPermissionMap),
                                          nameOf(kModificationMap),
                                          nameOf(kSlidingMap),
                                          "10022",
                                          Logged("40000", kTable),
                                          Logged("40005", kTable),
                                          nameOf(kEngineSpeed),
                                          nameOf(kWaterTemperature),
                                          nameOf(kOilPressure),
                                          nameOf(kBoostTarget),
                                          nameOf(kRotarySwitch),
                                          nameOf(kVehicleSpeed),
                                          Logged("40006", kTable, "=0"),
                                          Logged("40064", kCutoffMap, id(kEngineSpeed)),
                                          Logged("40062", kPermissionMap, id(kWaterTemperature)),
                                          Logged("40064", kPermissionMap, id(kOilPressure)),
                                          Logged("40062", kModificationMap, id(kBoostTarget)),
                                          Logged("40064", kModificationMap, id(kRotarySwitch)),
                                          Logged("40062", kSlidingMap, "=-65536"),
                                          Logged("40064", kSlidingMap, id(kVehicleSpeed))}));
    EXPECT_TRUE(ecu.Save());
}

TEST_F(Lim, OpeningFailsOnAnEcuThatItCannotWorkWith) {
    // The first two flaws leave both target bits clear, so no target is allowed at all. The others
    // take away a constant or a variable that the opening needs. Each is applied to a newly
    // installed ECU before it is opened, so one flaw alone must be enough to abort, with one
    // message and a blocked save.
    const std::function<void(CEcu&)> flaws[] = {
        [](CEcu& ecu) { Descriptor(ecu)[kTargetMaskInt] = 0x10000; },
        [](CEcu& ecu) { Descriptor(ecu)[kTargetMaskInt] = 4; },
        [](CEcu& ecu) { ecu.constants.erase("VALUSER_LSTPID"); },
        [](CEcu& ecu) { ecu.Remove(kState); },
        [](CEcu& ecu) { ecu.Remove(kSlidingMap); },
    };
    for (const auto& flaw : flaws) {
        CEcu& ecu = Install();
        flaw(ecu);

        ecu.Open();

        EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("control of RPM limiter calibration aborted")));
        EXPECT_FALSE(ecu.Save());
    }
}

TEST_F(Lim, CheckListsEveryErrorAndThenSetsNoInput) {
    CEcu& ecu = Install();
    // The low bits of 0x70002 are 2, which allows ignition alone. Target 3 is therefore an error
    // here, although an ECU that allows both would accept it.
    Descriptor(ecu)[kTargetMaskInt] = 0x70002;
    ecu.Open();
    const Words sound = ecu[kTable].Table();
    const std::string unknown = " scale input data not known by the ECU";
    // A low word of 0 means no input whatever the high word holds, so {0, 7} passes. The fourth
    // table has three errors at once, a wrong position in word 8, target 0x102 and the unknown
    // input 5, and all three must be listed. The last one fills words 17 to 30 with 9, which makes
    // seven unknown inputs and gives the order in which they are reported.
    const struct {
        Words table;
        NameList report;
    } cases[] = {
        {With(sound, kTargetWord, {0}), {"Error in selected RPM limiter configuration"}},
        {With(sound, kTargetWord, {3}), {"Unknown limiter configuration type"}},
        {With(sound, 19, {0, 7}), {}},
        {With(With(sound, 8, {30, 0x102}), 19, {5, 0}),
         {"Unknown limiter configuration table structure", "Unknown limiter configuration type",
          "Permission map vertical" + unknown}},
        {With(sound, kFirstInput, Words(14, 9)),
         {"Cutoff map horizontal" + unknown, "Permission map vertical" + unknown, "Permission map horizontal" + unknown,
          "Modification map vertical" + unknown, "Modification map horizontal" + unknown,
          "Sliding speed map vertical" + unknown, "Sliding speed map horizontal" + unknown}},
    };
    for (const auto& [table, report] : cases) {
        SCOPED_TRACE(testing::PrintToString(table));
        host.log.clear();
        ecu.Set(kTable, table);
        EXPECT_EQ(user.ReportLines(), report);
        // A sound table sets all seven inputs again, and a single error holds back every one of
        // them, including those that are sound themselves.
        EXPECT_EQ(host.TakeCalls({0x40062, 0x40064}).size(), report.empty() ? 7 : 0);
        EXPECT_EQ(ecu[kTable].IsMarkedFaulty(), !report.empty());
        EXPECT_EQ(ecu.Save(), report.empty());
    }
    // The third table was the last one accepted. The two after it carry other words at 19 but set
    // no input, so the map still has 7 * 65536.
    EXPECT_EQ(ecu[kPermissionMap].verticalInput, 7 * 65536);
}

// --- Other formats

TEST_F(Lim, ACheckedDocumentConvertsOlderTablesAndTurnsOthersAway) {
    // The length decides the form: a changed word 1 or 2 does not stop the conversion. The last
    // two tables, of 40 and 2 bytes, have no known form and are replaced with the last good table,
    // here the Converted(150) that the fourth case left. The order of the cases thus matters.
    const struct {
        Words arriving;
        Words written;
    } cases[] = {
        {kTableOf24Bytes, Converted(500)},
        {With(kTableOf24Bytes, 2, {8}), Converted(500)},
        {kTableOf26Bytes, Converted(150)},
        {With(kTableOf26Bytes, 1, {2}), Converted(150)},
        {Sized(With(Words(19), 0, {1, 9})), Converted(150)},
        {Sized({}), Converted(150)},
    };
    // The result must be the same whether the host delivers its notices after the call or inside
    // it.
    for (const Delivery delivery : {Delivery::Afterwards, Delivery::InsideTheCall}) {
        host.delivery = delivery;
        CEcu& ecu = Open();
        for (const auto& [arriving, written] : cases) {
            SCOPED_TRACE(testing::PrintToString(arriving));
            ecu.Set(kTable, arriving);
            EXPECT_THAT(
                host.TakeCalls({0x40030, 0x40032, 0x40006}),
                ElementsAre(Logged("40030", kTable), LoggedWrite(kTable, written), Logged("40006", kTable, "=0")));
            EXPECT_TRUE(ecu.Save());
        }

        // Shows that an unreadable table gives way to the latest good one and not to fixed
        // defaults: the 9000 set here must survive the arrival of a table with no content.
        const Words latest = With(Converted(150), kFirstValue, {9000});
        ecu.Set(kTable, latest);
        ecu.Set(kTable, Sized({}));
        EXPECT_EQ(ecu[kTable].Table(), latest);
    }
}

TEST_F(Lim, NothingIsConvertedAtAnOpeningOrOnALiveMachine) {
    for (const MachineIndex index : {kDocument, kLiveMachine}) {
        CEcu& ecu = Open(index);
        // Closing first lets the older table arrive with the next opening. The live machine stays
        // open and gets it as a change. In neither case may the plug-in write, so the table stays
        // unusable, the save is refused and the action is canceled.
        if (index == kDocument) ecu.Close();
        ecu.Set(kTable, kTableOf26Bytes);
        ecu.Open();

        EXPECT_EQ(user.ReportLines(), kUnknownFormat);
        EXPECT_THAT(host.TakeCalls({0x40032, 0x40006, 0x40064}), IsEmpty());
        EXPECT_FALSE(ecu.Save());
        ecu.Start(kSetting);
        EXPECT_THAT(user.TakeMessages(), ElementsAre(EndsWith("Config table format unknown\nAction canceled")));
    }
}

TEST_F(Lim, AFailedConversionBlocksTheSaveAndTheNextChangeIsChecked) {
    CEcu& ecu = Open();
    // The refusal stays in force to the end of the test. The save that succeeds at last therefore
    // shows that a table already in the current form is checked and accepted without a write.
    host.Fail(0x40032);
    ecu.Set(kTable, kTableOf24Bytes);
    EXPECT_THAT(user.TakeMessages(), ElementsAre(EndsWith("Dll data error")));
    EXPECT_EQ(user.ReportLines(), kUnknownFormat);
    EXPECT_FALSE(ecu.Save());

    ecu.Set(kTable, Converted(500));

    EXPECT_TRUE(ecu.Save());
}

TEST_F(Lim, AChangeUnderTheBoxOfAFailedConversionIsChecked) {
    CEcu& ecu = Open();
    host.Fail(0x40032);
    // A newer, sound table arrives while the box about the failed write is still open. When the
    // box closes, the plug-in must judge the table that is there now: reporting the older one
    // would block the save of a sound document.
    user.DuringMessage([&] {
        host.ClearInterceptors();
        ecu.Set(kTable, Converted(500));
    });

    ecu.Set(kTable, kTableOf24Bytes);

    EXPECT_THAT(user.TakeMessages(), ElementsAre(EndsWith("Dll data error")));
    EXPECT_THAT(user.ReportLines(), IsEmpty());
    EXPECT_TRUE(ecu.Save());
}

// The dialog found the table that the host holds; its conversion is the dialog's own copy, which OK writes with the
// user's change, whether or not the host had taken the conversion before.
TEST_F(Lim, ASettingUnderAConversionWritesTheConversionWithTheUsersChange) {
    // When the write fails, the action starts inside the message box, which opens inside Set, so
    // both scripts must be registered before Set. When it succeeds, the action starts afterwards
    // on a table that the host has taken. Both ways end with the same table: word 10 goes from
    // 7600 to 9500 and the hysteresis is the 500 of the conversion.
    for (const bool converted : {false, true}) {
        SCOPED_TRACE(converted ? "the conversion was written" : "the conversion's write failed");
        CEcu& ecu = Open();
        if (!converted) {
            host.Fail(0x40032);
            user.DuringMessage([&] {
                host.ClearInterceptors();
                ecu.Start(kSetting);
            });
        }
        user.InDialog([&](CForm& dialog) {
            dialog.Type(kRaceLimit, "9500");
            dialog.Ok();
        });
        ecu.Set(kTable, kTableOf24Bytes);
        if (converted) ecu.Start(kSetting);

        // The one message belongs to the failed conversion. The dialog's OK adds none, because the
        // refusal has been lifted before it writes.
        EXPECT_THAT(
            user.TakeMessages(),
            ElementsAreArray(converted ? NameList{} : NameList{AboutMachine("Action canceled\nDll data error")}));
        EXPECT_EQ(ecu[kTable].Table(), With(Converted(500), kFirstValue, {9500}));
        EXPECT_TRUE(ecu.Save());
        ecu.Reset(kSetting);
    }
}

// The host refused the conversion and holds the older table still. The conversion is the configuration all the same:
// both dialogs open on it, and OK writes it with the user's change and with what the host changed under the dialog,
// converted in the same way. Until the host takes it, the document is not saved.
TEST_F(Lim, BothDialogsOpenOnARefusedConversionAndOkWritesIt) {
    constexpr ControlId kLaunchLimit = kFields[1];
    const Words hostsChange = With(kTableOf24Bytes, 4, {7000});  // the older table's race limit
    const auto typed = [](const char* text) {
        return [=](CEcu&, CForm& dialog) {
            dialog.Type(kLaunchLimit, text);
            dialog.Ok();
        };
    };
    // Both changes must survive. The older table with 7000 in word 4 converts to 7000 and 4000 in
    // words 10 and 11, and the user's 4100 then replaces the 4000. The result is {7000, 4100},
    // whether or not the plug-in was told of the host's change.
    const auto underTheDialog = [&](bool notified) {
        return [=](CEcu& ecu, CForm& dialog) {
            dialog.Type(kLaunchLimit, "4100");
            ChangeTable(ecu, kTable, hostsChange, notified);
            dialog.Ok();
        };
    };
    const struct {
        const char* what;
        bool map;
        std::function<void(CEcu&, CForm&)> script;
        Words table;  // as the host holds it once the action has been reset
        NameList messages;
    } cases[] = {
        {"Cancel", false, [](CEcu&, CForm& dialog) { dialog.Cancel(); }, kTableOf24Bytes, {}},
        {"OK with nothing changed", false, [](CEcu&, CForm& dialog) { dialog.Ok(); }, Converted(500), {}},
        {"OK with a limit typed", false, typed("4100"), With(Converted(500), kFirstValue, {7600, 4100}), {}},
        {"a value changed under it, notified",
         false,
         underTheDialog(true),
         With(Converted(500), kFirstValue, {7000, 4100}),
         {}},
        {"a value changed under it, not notified",
         false,
         underTheDialog(false),
         With(Converted(500), kFirstValue, {7000, 4100}),
         {}},
        {"the length changed under it",
         false,
         [](CEcu& ecu, CForm& dialog) {
             ecu.Set(kTable, kTableOf26Bytes);
             dialog.Ok();
         },
         Converted(150),  // by the check at the reset
         {AboutMachine("KARTO MAJOR ERROR\nThis Karto cannot be used and cannot be saved:\nConfig table format "
                       "unknown\nAction canceled")}},
        {"the map dialog's OK", true, [](CEcu&, CForm& dialog) { dialog.Ok(); }, Converted(500), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CEcu& ecu = Open();
        // Builds the starting state of each case: the write is refused once, then allowed again so
        // that OK can succeed. The message and the log are emptied, so what is found later comes
        // from the dialog alone.
        host.Fail(0x40032);
        ecu.Set(kTable, kTableOf24Bytes);
        host.ClearInterceptors();
        ASSERT_THAT(user.TakeMessages(), ElementsAre(EndsWith("Dll data error")));
        ASSERT_FALSE(ecu.Save());
        host.log.clear();
        user.InDialog([&](CForm& dialog) { c.script(ecu, dialog); });

        ecu.Start(c.map ? ScalesOf(kPermissionMap) : kSetting);

        EXPECT_EQ(user.TakeMessages(), c.messages);
        EXPECT_EQ(ecu[kTable].Table(), c.table);
        // Cancel is the one script that leaves the older table in the host, and with it the
        // blocked save.
        EXPECT_EQ(ecu.Save(), c.table != kTableOf24Bytes);
        // However the dialog ends, the action reports its end exactly once.
        EXPECT_EQ(host.TakeCalls({0x30003}).size(), 1);
    }
}

// The dialog puts a wrong header and a target that the ECU does not allow right. A change of another word under it
// is kept, and the repair is made again to the table that the host holds then.
TEST_F(Lim, ARepairAtTheDialogsOpeningIsWrittenWithAChangeUnderIt) {
    for (const bool notified : {true, false}) {
        SCOPED_TRACE(notified ? "notified" : "not notified");
        CEcu& ecu = Install();
        const Words sound = ecu[kTable].Table();
        // Only ignition is allowed, while the table gets 99 as a signature position and target 4.
        // Both are set before the opening, so the dialog meets them at its start.
        Descriptor(ecu)[kTargetMaskInt] = 2;
        ecu[kTable].value = With(With(sound, 4, {99}), kTargetWord, {4});
        ecu.Open();
        // This copy still carries the 99 and the target 4, since nothing has been written yet. The
        // host's change thus brings both errors back under the dialog, and OK must repair them
        // again while it keeps 350 for the hysteresis and 9500 for the race limit.
        const Words changed = With(ecu[kTable].Table(), kHysteresisWord, {350});
        user.InDialog([&](CForm& dialog) {
            dialog.Type(kRaceLimit, "9500");
            ChangeTable(ecu, kTable, changed, notified);
            dialog.Ok();
        });

        ecu.Start(kSetting);

        EXPECT_EQ(ecu[kTable].Table(), With(With(sound, kTargetWord, {2, 9500}), kHysteresisWord, {350}));
        EXPECT_TRUE(ecu.Save());
    }
}

// A position of the signature that changes under the dialog moves the words that the user set: nothing is written.
TEST_F(Lim, ATableLaidOutAnewUnderTheDialogIsNotWritten) {
    CEcu& ecu = Open();
    // Word 2 is the first position of the signature and becomes 18, so the inputs would be sought
    // elsewhere. Unlike a wrong signature found at the opening, one that changes under the dialog
    // is not repaired: the host's table stays as it is.
    const Words relaid = With(ecu[kTable].Table(), 2, {kFirstInput + 1});
    user.InDialog([&](CForm& dialog) {
        dialog.Type(kRaceLimit, "9500");
        ecu.Set(kTable, relaid);
        dialog.Ok();
    });
    ecu.Start(kSetting);
    EXPECT_THAT(user.TakeMessages(), ElementsAre(EndsWith("Config table format unknown\nAction canceled")));
    EXPECT_EQ(ecu[kTable].Table(), relaid);
    EXPECT_THAT(host.TakeCalls({0x40032}), IsEmpty());
}

// --- The limiter dialog

TEST_F(Lim, DialogSetsTheTargetAndTheSevenValues) {
    CEcu& ecu = Open(kLiveMachine);
    const Words stored = ecu[kTable].Table();
    // 65535 and 0 are the limits of what a word can hold, and both must be accepted. The seven
    // values differ from each other, so two fields exchanged by mistake would show.
    const Words typed{65535, 5000, 0, 700, 1900, 2500, 300};
    user.InDialog([&](CForm& dialog) {
        dialog.Inspect("VlyLim");
        EXPECT_EQ(dialog.Title(), "RPM limiter configuration Bench ECU");
        EXPECT_EQ(dialog.Focused(), kTarget);
        EXPECT_THAT(dialog.Text(kNote), StartsWith("The cylinders cutoff configuration map"));
        for (const auto& [id, help] : {std::pair{1031, "This is the engine command"},
                                       {1033, "The launch limiter"},
                                       {1043, "The minimum time"},
                                       {1049, "RPM limit is"},
                                       {1050, "Hysteresis"},
                                       {1066, "Hysteresis"}}) {
            EXPECT_THAT(dialog.Help(id), StartsWith(help));
        }
        EXPECT_EQ(dialog.Help(kNote), "");

        for (size_t i = 0; i < typed.size(); ++i) {
            EXPECT_EQ(dialog.Text(kFields[i]), std::to_string(stored[kFirstValue + i]));
            dialog.Type(kFields[i], std::to_string(typed[i]));
        }
        dialog.Choose(kTarget, "INJECT+IGNIT");
        // Browsing the list to its first entry does not choose it: the table must still receive 3,
        // the target chosen before.
        dialog.Browse(kTarget, 0);
        dialog.Ok();
    });

    ecu.Start(kSetting);

    // The target and the seven values are neighbours, so one run of eight words from word 9 covers
    // them all. On the live machine the write is followed by the transmission and then by the end
    // of the action.
    EXPECT_THAT(host.TakeCalls(kOutcome),
                ElementsAre(LoggedWrite(kTable, With(stored, kTargetWord, Joined({{3}, typed}))), LoggedSend(kTable),
                            LoggedEnd(kSetting)));
}

TEST_F(Lim, DialogOffersTheAllowedTargetsAndRepairsTheTable) {
    const NameList all{"INJECTION", "IGNITION", "INJECT+IGNIT"};
    // A stored target that is allowed is kept; otherwise the dialog selects one that is. With both
    // bits allowed, 0 becomes 2 and not the first entry of the list. With 2 allowed, a stored 3
    // becomes 2 as well, because the combination needs both bits.
    const struct {
        int32_t allowed;
        uint16_t stored;
        NameList offered;
        const char* selected;
        uint16_t written;
    } cases[] = {
        {3, 1, all, "INJECTION", 1},         {3, 3, all, "INJECT+IGNIT", 3},      {3, 0, all, "IGNITION", 2},
        {2, 3, {"IGNITION"}, "IGNITION", 2}, {2, 1, {"IGNITION"}, "IGNITION", 2}, {1, 2, {"INJECTION"}, "INJECTION", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::pair(c.allowed, c.stored)));
        CEcu& ecu = Install();
        const Words sound = ecu[kTable].Table();
        Descriptor(ecu)[kTargetMaskInt] = c.allowed;
        // Sets two words, the last signature position to 99 and the target behind it. Even a case
        // with a good target therefore has something to repair, and OK must write without any
        // change by the user.
        ecu[kTable].value = With(sound, 8, {99, c.stored});
        ecu.Open();
        user.InDialog([&](CForm& dialog) {
            EXPECT_EQ(dialog.Items(kTarget), c.offered);
            EXPECT_EQ(dialog.Text(kTarget), c.selected);
            // Choosing the entry that is selected already must not alter the result.
            if (c.stored == 3) dialog.Choose(kTarget, c.selected);
            dialog.Ok();
        });

        ecu.Start(kSetting);

        EXPECT_EQ(ecu[kTable].Table(), With(sound, kTargetWord, {c.written}));
        EXPECT_TRUE(ecu.Save());
    }
}

TEST_F(Lim, DialogRefusesWhatAWordCannotHoldAndWritesNothing) {
    CEcu& ecu = Open(kLiveMachine);
    user.InDialog([&](CForm& dialog) {
        dialog.Type(kRaceLimit, "9000");
        // These are just above the range, further above it, negative, empty, partly a number, and
        // 4294967796, which is 2^32 + 500 and would pass as 500 if it were cut to 32 bits. Each
        // refusal keeps the dialog open and puts the focus on the field. The valid 9000 typed
        // before is not written either.
        for (const char* text : {"65536", "70000", "-1", "", "12x", "4294967796"}) {
            SCOPED_TRACE(text);
            dialog.Type(kHysteresis, text);
            dialog.Ok();
            ASSERT_TRUE(dialog.IsOpen());
            EXPECT_THAT(user.TakeMessages(), ElementsAre("Please enter an integer between 0 and 65535."));
            EXPECT_EQ(dialog.Focused(), kHysteresis);
        }
        dialog.Cancel();
    });

    ecu.Start(kSetting);

    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kSetting)));
}

TEST_F(Lim, ActionsAreRefusedWithoutAReadableTable) {
    CEcu& ecu = Install();
    ecu[kTable].attributes = kNotReceived;
    ecu.Open();
    ecu.Start(kSetting);
    ecu.Start(ScalesOf(kCutoffMap));
    EXPECT_THAT(user.TakeMessages(), ElementsAre(StartsWith(AboutMachine("The data to be tuned has not")),
                                                 StartsWith(AboutMachine("Cylinders cutoff\nThe data to be tuned"))));

    // Found usable, then cut short at a time when it cannot be checked.
    ecu[kTable].attributes = kReceived;
    ecu.Notify(kTable);
    // From here on the table cannot be checked, so the plug-in still has its earlier good verdict
    // when the short table arrives. Each action must look at the form itself before it reads words
    // that a table of 24 bytes does not have.
    ecu[kTable].attributes = kNotReceived;
    ecu.Set(kTable, kTableOf24Bytes);
    ecu.Start(kSetting);
    ecu.Start(ScalesOf(kSlidingMap));
    EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("format unknown"), HasSubstr("format unknown")));
}

TEST_F(Lim, TheTwoKindsOfActionExcludeEachOther) {
    const std::string scales = ScalesOf(kCutoffMap);
    // Both orders are tried. The second action is refused and ends at once, while the first dialog
    // is still open, so its end is logged first. The first then ends without a write, as its user
    // changed nothing.
    for (const auto& actions : {NameList{kSetting, scales}, NameList{scales, kSetting}}) {
        CEcu& ecu = Open(kLiveMachine);
        user.InDialog([&](CForm& dialog) {
            ecu.Start(actions[1]);
            dialog.Ok();
        });

        ecu.Start(actions[0]);

        EXPECT_THAT(user.TakeMessages(), ElementsAre(EndsWith("An other calibration is running on this machine")));
        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(actions[1]), LoggedEnd(actions[0])));
    }
}

// --- The maps' inputs

TEST_F(Lim, EachMapDialogSetsThatMapsInputs) {
    // Each of these maps takes four words, the vertical pair and then the horizontal one, so their
    // starts lie four apart. The cutoff map is left out because it has a single pair, at word 17.
    const struct {
        const char* map;
        size_t word;
        const char* vertical;
        const char* horizontal;
    } cases[] = {
        {kPermissionMap, 19, "Water temperature", "Oil pressure"},
        {kModificationMap, 23, "Boost target", "Rotary switch position"},
        {kSlidingMap, 27, "NO DATA", "Vehicle speed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        CEcu& ecu = Open(kLiveMachine);
        // Expects the throttle's id in the first pair and no input in the second. For the
        // modification map these are words 23 and 24, then 25 and 26; the other maps' pairs must
        // stay as they were.
        const Words written = With(ecu[kTable].Table(), c.word, Joined({IdWords(ecu.Id(kThrottle)), {0, 0xFFFF}}));
        user.InDialog([&](CForm& dialog) {
            if (c.map == kPermissionMap) dialog.Inspect("VlyLim-map");
            EXPECT_EQ(dialog.Title(), ecu[c.map].label + " Bench ECU");
            EXPECT_EQ(dialog.Text(kVertical), c.vertical);
            EXPECT_EQ(dialog.Text(kHorizontal), c.horizontal);
            dialog.Choose(kVertical, "Throttle position");
            dialog.Choose(kHorizontal, "NO DATA");
            dialog.Ok();
        });

        ecu.Start(ScalesOf(c.map));

        EXPECT_THAT(host.TakeCalls(kOutcome),
                    ElementsAre(LoggedWrite(kTable, written), LoggedSend(kTable), LoggedEnd(ScalesOf(c.map))));
        EXPECT_EQ(ecu[c.map].verticalInput, ecu.Id(kThrottle));
    }
}

TEST_F(Lim, CutoffDialogHasOneInputAndClearsAnUnknownOne) {
    CEcu& ecu = Open(kDocument, Condition::Faulty);
    EXPECT_THAT(user.ReportLines(), ElementsAre(StartsWith("Error in selected"), StartsWith("Cutoff map horizontal")));
    const Words stored = ecu[kTable].Table();
    // Spoils the signature as well, with 6 in word 1. OK must put it back and clear the unknown
    // input, but it leaves the reported target as stored, because this dialog sets inputs only.
    ecu.Set(kTable, With(stored, 1, {6}));
    user.InDialog([](CForm& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(kVertical));
        EXPECT_THAT(dialog.Items(kVertical), IsEmpty());
        EXPECT_EQ(dialog.Text(kHorizontal), "NO DATA");
        dialog.Ok();
    });

    ecu.Start(ScalesOf(kCutoffMap));

    EXPECT_EQ(ecu[kTable].Table(), With(stored, kFirstInput, {0, 0xFFFF}));
}

TEST_F(Lim, WithoutFullRightsARestrictedInputIsNeitherOfferedNorReplaced) {
    // With access level 5, list membership and the two properties each keep a variable out of the
    // offer. The oil pressure, supply voltage, intake pressure and vehicle speed are shut out in
    // these ways, and the cutoff map is not offered although it is put in a list.
    CEcu& ecu = Install();
    ecu.accessLevel = 5;
    ecu[kOilPressure].lists |= kListPid;
    ecu[kSupplyVoltage].lists |= kListSxc;
    ecu[kIntakePressure].property10 = 0;
    ecu[kVehicleSpeed].property12 = 0;
    ecu[kCutoffMap].lists = kListSel;
    ecu.Open();
    user.InDialog([](CForm& dialog) {
        // The present vertical input is itself restricted: the horizontal box does not offer it.
        // The vertical box shows it as its only entry, so the user cannot replace what could not
        // be chosen again, and OK writes nothing.
        EXPECT_THAT(dialog.Items(kVertical), ElementsAre("Boost target"));
        EXPECT_THAT(dialog.Items(kHorizontal), ElementsAre("NO DATA", "Engine speed", "Throttle position",
                                                           "Water temperature", "Rotary switch position"));
        dialog.Choose(kVertical, 0);
        dialog.Ok();
    });

    ecu.Start(ScalesOf(kModificationMap));

    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(ScalesOf(kModificationMap))));
}

}  // namespace
}  // namespace tarvic::standin::lim
