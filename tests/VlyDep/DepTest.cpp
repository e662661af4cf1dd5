/*
 * Runs a plug-in against a simulated host, machine and user, and checks what the document, the
 * dialog and the host's call log hold afterwards. A test opens a document, may damage or alter it,
 * then starts the setting with a script that acts as the user while the dialog is open. Each
 * channel has a record and a pilot map, and much of the checking is about keeping the two
 * consistent through edits, cancels, take-overs and failed writes. Tables are compared word by
 * word, and calls in the order in which they were logged. Taking calls or messages empties the
 * list, so the order of the expectations inside a test matters.
 */
#include "standin/samples/VlyDep.h"
#include "tests/support/PluginTest.h"

namespace tarvic::standin::dep {
namespace {

// Ids are written out: they are the plug-in's interface, not something to take from its headers.
enum Control {
    // An enumerator without a value is one more than the one before it, so kConditionList is 1023
    // and kCumulativeTime 1046. A name inserted into such a run shifts those after it. The ids
    // also serve as typed test numbers in AlarmNumbersAreCheckedAndOnlyStoredForAllowedAlarms,
    // whose expected record holds 1028, 1046, 1048 and 1052.
    kDataList = 1022,
    kConditionList,
    kImmediateTime = 1028,
    kTabs = 1034,
    kKindLabel = 1038,
    kExtremeText = 1041,
    kExtremeDurationText,
    kTotalDurationText,
    kCountText = 1045,
    kCumulativeTime,
    kSwitchOffTime = 1048,
    kLatchCount = 1052,
    kEditMap = 1065,
    kImmediate,
    kCumulative,
    kReset = 1069,
};

// These codes select calls in the host's log and name the call during which a hook is to run or a
// failure is to happen. In a logged line they appear as bare hexadecimal digits: kHostEdit is
// "40060".
constexpr uint32_t kRead = 0x40030;
constexpr uint32_t kWrite = 0x40032;
constexpr uint32_t kSend = 0x40050;
constexpr uint32_t kEnd = 0x30003;
constexpr uint32_t kHostEdit = 0x40060;

// Must not be the id of any variable in the sample, since the tests expect it to be reported as
// not known by the ECU or to be dropped by the repair.
constexpr VariableId kStranger = 0x17777;

// This text and the next two are compared as whole report lines, so they have to match to the
// letter, including the space before the colon in kRepaired.
constexpr const char* kWrongMap = "Error in configuration map";
constexpr const char* kWrongRecording = "Erroneous recording configuration";
constexpr const char* kRepaired = "Automatic configuration repairing : configuration modified";
// Ends at a comma because it is just the beginning of the message; it is compared with StartsWith.
constexpr const char* kMapRecordsNothing = "A data is selected for overshoot recording,";

// Builds a pilot map from its cells alone, with 0 for all points of both scales. The first row
// sets the number of columns, so there must be at least one row and no later row may be shorter
// than the first.
Words Map(const std::vector<Words>& rows) {
    return MapWords(Words(rows.size()), Words(rows[0].size()), [&](size_t r, size_t c) { return rows[r][c]; });
}

// What the plug-in makes of the sample's maps for another data.
Words Blank(uint16_t dataPoint = 0, uint16_t conditionPoint = 0) {
    // One row and one column: after the size come the two counts, then one point for each scale,
    // and last the single cell, 0, with which the map records nothing. Blank(12000, 900) is the
    // blank map for a data point of 12000 and a condition point of 900.
    return Sized({1, 1, 0xC3, 0, 0, 0, 0, 0, dataPoint, conditionPoint, 0});
}

// Cuts or zero-pads a table and keeps its first word, the size in bytes, in step: 20 words give
// 40. The table therefore agrees with its own size, and a test that uses it is about missing or
// surplus content. At least one word has to remain.
Words Resized(Words table, size_t words) {
    table.resize(words);
    table[0] = static_cast<uint16_t>(2 * words);
    return table;
}

// A channel's part of the report is a heading, its faults and an empty line, so Block(1,
// {kWrongMap}) gives three lines. A channel without faults has no part at all, not even a heading,
// hence the early return.
NameList Block(int channel, NameList lines) {
    if (lines.empty()) return {};
    lines.insert(lines.begin(), "OVERSHOOT " + std::to_string(channel));
    lines.emplace_back();
    return lines;
}

// Googletest builds a new fixture object for each test, so the host, the user and the constants
// below start afresh. Within one test they are shared by all documents that it opens, and loops
// have to empty the lists between rounds.
class Dep : public PluginTest {
protected:
    Dep() : PluginTest("VlyDep") {}

    // Runs the setting. The log starts once the dialog is showing.
    void Set(CEcu& ecu, CUser::Script script) {
        // The script has to be registered before the start, which is what brings the dialog up.
        // Clearing the log here drops the calls made while opening, such as maps rewritten by a
        // repair, so a later TakeCalls returns what the user's actions caused. A test that needs
        // the opening calls registers its script with InDialog itself.
        user.InDialog([this, script](CForm& dialog) {
            host.log.clear();
            script(dialog);
        });
        ecu.Start(kSetting);
    }

    // What the user makes of any map in the host's editor; nothing to cancel it.
    void EditMapsTo(std::optional<Words> map) {
        // Captures the map by value, since the handler runs long after this call has returned. It
        // answers for whichever map is edited and stays until replaced, so tests call this again
        // between two edits, or set host.editMap to nullptr.
        host.editMap = [=](CEcu&, const Variable&, VariableId, VariableId) { return map; };
    }

    // Gives the channel on the page another data and has its map edited.
    static void Rewire(CForm& dialog) {
        // The data comes first because choosing it makes a new map, and the edit then has to apply
        // to that one. Callers set the editor's answer beforehand with EditMapsTo.
        dialog.Choose(kDataList, "Water temperature");
        dialog.Click(kEditMap);
    }

    const std::string record1 = RecordName(1), record2 = RecordName(2), map1 = MapName(1), map2 = MapName(2);
    // The map that tests give a channel once it records the water temperature. It is of the
    // maximum kind, like the sample's first channel, so this edit does not change the kind of that
    // record.
    const Words hot = LimitMap(kMaximum, 1100);
};

// --- The document

TEST_F(Dep, OpeningGivesEachPilotMapItsInputs) {
    // Opening makes three calls for each channel: one for the record, one that gives the map its
    // data and one that gives it its condition. Channel 1 has no condition, which the log shows as
    // -65536.
    CEcu& ecu = Install();
    ecu.Open();

    const auto id = [&](const char* name) { return "=" + std::to_string(ecu.Id(name)); };
    const NameList calls = host.TakeCalls({0x40006, 0x40062, 0x40064});
    // An ASSERT, because first(6) below must not be taken from a shorter span. Twelve calls are
    // three for each of the four channels.
    ASSERT_EQ(calls.size(), 12);
    EXPECT_THAT(std::span(calls).first(6),
                ElementsAre(Logged("40006", record1, "=0"), Logged("40062", map1, id(kEngineSpeed)),
                            Logged("40064", map1, "=-65536"), Logged("40006", record2, "=0"),
                            Logged("40062", map2, id(kOilPressure)), Logged("40064", map2, id(kEngineSpeed))));
    EXPECT_THAT(user.ReportLines(), IsEmpty());
    EXPECT_TRUE(ecu.Save());
}

TEST_F(Dep, OneBadEntryMakesTheDocumentUnusable) {
    // The damages are a descriptor of a single number, one with a matching size that stops after
    // two entries, one changed number, and two ids that no variable has. Each is applied to a
    // newly installed ECU, so they do not add up.
    const std::function<void(Ints&)> damages[] = {
        [](Ints& d) { d = {4}; },          [](Ints& d) { d = SizedInts({d[1], d[2]}); }, [](Ints& d) { d[6] = 4; },
        [](Ints& d) { d[4] = kStranger; }, [](Ints& d) { d[11] = kStranger; },
    };
    for (const auto& damage : damages) {
        CEcu& ecu = Install();
        // Has to happen before Open, which is when the descriptor is checked. std::get returns a
        // reference here, so the damage reaches the stored value itself.
        damage(std::get<Ints>(ecu[kDescriptor].value));
        ecu.Open();
        // One message is expected for each document, and taking it leaves the list empty for the
        // next round.
        EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("overshoot recording configurations aborted")));
        EXPECT_FALSE(ecu.Save());
    }
}

TEST_F(Dep, CheckListsEveryFaultOfARecord) {
    CEcu& ecu = Install();
    std::get<Ints>(ecu[kDescriptor].value)[3] = 0x10001;  // the immediate alarm only; the high half does not count
    ecu.Open();
    const VariableId speed = ecu.Id(kEngineSpeed);
    // The low bits of the mode are the alarms, 1 for the immediate and 2 for the cumulative one.
    // Data and condition are the same variable, so both inputs of the map can be compared with one
    // id further down.
    const Words sound = RecordWords(kMaximum | 1, speed, speed);
    const NameList unknownFormat{"KARTO MAJOR ERROR", "This Karto cannot be used and cannot be saved:",
                                 "Recording configuration not known by the ECU"};
    const struct {
        // With overwrites consecutive words. {11, kMaximum | 2} from position 3 therefore spoils
        // the signature and also the mode after it, which asks for the cumulative alarm that this
        // descriptor does not allow. A data id of {0, 0x1234} counts as no data although its
        // second word is not 0.
        Words record;
        // In the order in which the faults are reported. One wrong word can bring several lines:
        // without a data, the condition, the recording kind and the alarm are each reported.
        NameList report;
    } cases[] = {
        {Resized(sound, 20), unknownFormat},
        {Resized(sound, 22), unknownFormat},
        {sound, {}},
        {With(sound, 3, {11, kMaximum | 2}),
         {"Unknown configuration table structure", "Piloting mode unknown by the ECU"}},
        {With(sound, kMode, {kMinimum | kMaximum}), {"Many recording configurations selected together", kWrongMap}},
        {With(sound, kMode, {0}), {kWrongRecording}},
        {With(sound, kData, {0, 0x1234}),
         {"A 2nd condition data is selected with no recording data selected.", kWrongRecording,
          "Erroneous alarm configuration"}},
        {RecordWords(kMinimum, kStranger, kStranger),
         {"Recording map verticale scale input data not known by the ECU", kWrongMap,
          "Recording map horizontal scale input data not known by the ECU"}},
    };
    for (const auto& [record, report] : cases) {
        SCOPED_TRACE(testing::PrintToString(record));
        // The same document takes all the records in turn. The sound one follows two that are
        // refused, which shows that a fault is forgotten as soon as the record is right again.
        ecu.Set(record1, record);
        EXPECT_EQ(user.ReportLines(), Block(1, report));
        // A clean report, an unmarked record, a map with its inputs and a document that can be
        // saved go together. A single fault withdraws all of them, and the map's inputs fall back
        // to -1.
        EXPECT_EQ(ecu[record1].IsMarkedFaulty(), !report.empty());
        EXPECT_EQ(ecu[map1].verticalInput, report.empty() ? speed : -1);
        EXPECT_EQ(ecu[map1].horizontalInput, report.empty() ? speed : -1);
        EXPECT_EQ(ecu.Save(), report.empty());
    }
}

TEST_F(Dep, PilotMapHasToBeOfTheRecordsKind) {
    const Words high = Map({{0}, {1}});
    const struct {
        // The cells of a column, read downwards, give the kind: 0 then 3 is a maximum, 5 then 0 a
        // minimum. Two rows are needed and also the limit; one row or three fit neither kind. Two
        // surplus words do no harm, but one word too few, or 0xFFFF columns in a table that cannot
        // hold them, makes the map unusable.
        Words map;
        // Without a condition just the first column counts, so {0, 5} over {3, 0} is a maximum
        // map. With a condition both columns count, and the same cells contradict each other.
        bool conditioned;
        // The one mode with which the map is accepted, or 0 if neither fits. The loop below tries
        // both, so a map that fits one kind is also shown to be refused for the other.
        uint16_t fits;
    } cases[] = {
        {Map({{0, 5}, {3, 0}}), false, kMaximum},
        {Map({{0, 5}, {3, 0}}), true, 0},
        {Map({{0, 5}, {0, 0}}), true, kMinimum},
        {Map({{0, 5}, {0, 0}}), false, 0},
        {Map({{0}}), false, 0},
        {Map({{1}}), false, 0},
        {Map({{0}, {1}, {1}}), false, 0},
        {Resized(high, high.size() + 2), false, kMaximum},
        {Resized(high, high.size() - 1), false, 0},
        {Resized(high, 2), false, 0},
        {With(high, 2, {0xFFFF}), true, 0},
    };
    CEcu& ecu = Open();
    for (const auto& [map, conditioned, fits] : cases) {
        for (const uint16_t mode : {kMinimum, kMaximum}) {
            ecu.Set(record1, RecordWords(mode, ecu.Id(kEngineSpeed), conditioned ? ecu.Id(kThrottle) : kNoVariable));
            ecu.Set(map1, map);
            // Read after both the record and the map are stored, so that the report is about the
            // pair and not about the new record with the previous round's map.
            EXPECT_EQ(user.ReportLines(), mode == fits ? NameList() : Block(1, {kWrongMap}))
                << mode << testing::PrintToString(map);
        }
    }
}

TEST_F(Dep, LiveRecordingShowsInTheStateAndTheDialog) {
    CEcu& ecu = Open(kLiveMachine);
    EXPECT_EQ(ecu.Shown(StateName(1)), "    STOP");
    ecu.RunCommand("Over-rev the engine");
    // In milliseconds: 3,723,450 is one hour, two minutes, three seconds and 45 hundredths, the
    // duration that the dialog shows below.
    ecu.Tick(3'723'450);
    EXPECT_EQ(ecu.Shown(StateName(1)), "  RECORD");
    Set(ecu, [](CForm& dialog) {
        EXPECT_EQ(dialog.Text(kExtremeText), "8600 rpm");
        EXPECT_EQ(dialog.Text(kCountText), "8");
        EXPECT_EQ(dialog.Text(kExtremeDurationText), "1h/2mn/3s/45cent");
        dialog.Cancel();
    });

    // The state texts are padded on the left to eight characters, with any arrow counted in, so
    // the spaces are part of the expectation.
    EXPECT_EQ(host.Display("ENREGDEP", 5, 0), "  RECORD");
    EXPECT_EQ(host.Display("ENREGDEP", 0x8000, 1), "->STABLE");
    EXPECT_EQ(host.Display("ENREGDEP", 0x8001, 1), "->RECORD");
    EXPECT_EQ(host.Display("ENREGDEP", -1, 1), "  ->STOP");
}

// --- Starting the setting

TEST_F(Dep, SettingIsRefusedForTheFirstChannelThatCannotBeSet) {
    constexpr const char* kUnknown = "Command table format unknown";
    constexpr const char* kMissing = "has not been received from the machine";
    const struct {
        // Record that is reduced to its size and signature; empty to leave the records whole.
        std::string cut;
        // Variable that has not come from the machine. In the first two cases the two faults lie
        // in different channels, and swapping them swaps the message: the lower channel decides,
        // whatever its fault. The third case shows that a map counts as much as a record.
        std::string missing;
        const char* message;
    } cases[] = {{record1, record2, kUnknown}, {record2, record1, kMissing}, {"", map2, kMissing}};
    for (const auto& [cut, missing, message] : cases) {
        CEcu& ecu = Install();
        if (!cut.empty()) ecu[cut].value = Sized({2, 8, 10});
        ecu[missing].attributes = kNotReceived;
        ecu.Open();
        ecu.Start(kSetting);
        EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr(message)));
        // A refused setting still has to report its end, or the host would go on waiting for the
        // action.
        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kSetting)));
    }
}

TEST_F(Dep, RecordCutShortSinceItsCheckIsNotOpened) {
    CEcu& ecu = Open();
    // The record was sound when the document opened and is cut down while the start is occupied
    // with map 1. The length therefore has to be looked at again when the record is read for the
    // dialog; an earlier verdict does not cover it.
    host.During(0x40005, map1, [&] { ecu.Set(record2, Sized({2, 8, 10})); });
    ecu.Start(kSetting);
    EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("Command table format unknown")));
    EXPECT_FALSE(ecu.Save());
}

TEST_F(Dep, DialogOpensOnRepairedChannels) {
    CEcu& sample = Install();
    const VariableId speed = sample.Id(kEngineSpeed);
    const Words kept = sample[map1].Table();
    // What a channel becomes when its recording cannot be rescued: no kind, no alarm, no data and
    // no condition.
    const Words idle = RecordWords(0, kNoVariable, kNoVariable);
    const struct {
        // In order: both kinds at once, a kind that contradicts the map, a data without a kind, an
        // unknown data, an alarm without a data, an unknown condition, and a cleared signature
        // together with alarm numbers above the limit.
        Words stored;
        // An unknown condition costs the channel just its condition, and the data and kind stay.
        // Alarm numbers are cut to 60000, so 60001, 5, 65535, 60001 become 60000, 5, 60000, 60000,
        // and the signature is put back.
        Words repaired;
        // A blanked map takes its points from the variables that were known: 900 for the engine
        // speed, 0 for an unknown or absent one. The map is kept where there was no data to begin
        // with, or where the data stays valid.
        Words map;
    } cases[] = {
        {RecordWords(kMinimum | kMaximum | 3, speed, speed), idle, Blank(900, 900)},
        {RecordWords(kMinimum | 1, speed, kNoVariable), idle, Blank(900)},
        {RecordWords(0, speed, kNoVariable), idle, Blank(900)},
        {RecordWords(kMaximum, kStranger, kNoVariable), idle, Blank()},
        {RecordWords(2, kNoVariable, kNoVariable), idle, kept},
        {RecordWords(kMaximum, speed, kStranger), RecordWords(kMaximum, speed, kNoVariable), With(kept, 3, {0xC3})},
        {With(RecordWords(kMaximum, speed, kNoVariable, {60001, 5, 65535, 60001}), 1, {0, 0, 0}),
         RecordWords(kMaximum, speed, kNoVariable, {60000, 5, 60000, 60000}), kept},
    };
    for (const auto& [stored, repaired, map] : cases) {
        SCOPED_TRACE(testing::PrintToString(stored));
        CEcu& ecu = Open();
        // The value that a blanked map takes as its point for the engine speed; it explains the
        // 900 in the table above.
        ecu[kEngineSpeed].property27 = 900;
        ecu.Set(record1, stored);
        Set(ecu, [&](CForm& dialog) {
            EXPECT_EQ(user.ReportLines(), Block(1, {kRepaired}));
            dialog.Ok();
        });
        EXPECT_EQ(ecu[record1].Table(), repaired);
        EXPECT_EQ(ecu[map1].Table(), map);
        // The repair is announced while the dialog is open. Once OK has stored it there is nothing
        // left to report.
        EXPECT_THAT(user.ReportLines(), IsEmpty());
    }
}

// --- In the dialog

TEST_F(Dep, TabsShowTheChannelsAndOkAloneChangesNothing) {
    Set(Open(kLiveMachine), [](CForm& dialog) {
        EXPECT_EQ(dialog.Title(), "Overshoot recording Bench ECU");
        EXPECT_EQ(dialog.Text(kKindLabel), "Recorded value of MAXI");
        // Channel 1 has just its immediate alarm on, and the time of an alarm that is off cannot
        // be edited.
        EXPECT_FALSE(dialog.IsEnabled(kCumulativeTime));

        // A tab can be chosen by its label, which has two spaces here, or by its position from 0,
        // so tab 3 is channel 4.
        dialog.SelectTab(kTabs, "Overshoot  2");
        dialog.Inspect("VlyDep");
        NameList page;
        for (const ControlId id : {kKindLabel, kExtremeText, kCountText, kTotalDurationText, kDataList, kConditionList,
                                   kImmediateTime, kCumulativeTime, kSwitchOffTime, kLatchCount}) {
            page.push_back(dialog.Text(id));
        }
        EXPECT_THAT(page, ElementsAre("Recorded value of MINI", "0.85 bar", "12", "0h/1mn/12s/6cent", "Oil pressure",
                                      "Engine speed", "500", "30", "600", "20"));
        EXPECT_THAT(dialog.Help(kReset), StartsWith("Makes the reset"));

        dialog.SelectTab(kTabs, 2);
        EXPECT_EQ(dialog.Text(kExtremeText), "");
        dialog.SelectTab(kTabs, 3);
        dialog.Inspect("VlyDep-free");
        EXPECT_EQ(dialog.Text(kKindLabel), "No value to record");
        EXPECT_FALSE(dialog.IsEnabled(kImmediate));
        dialog.Ok();
    });
    // No write and no transmission, even on a live machine: visiting the tabs and pressing OK must
    // not count as a change.
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kSetting)));
}

TEST_F(Dep, ChannelIsSetUpFromNothing) {
    CEcu& ecu = Open(kLiveMachine);
    ecu[kSupplyVoltage].property27 = 12000;
    ecu[kEngineSpeed].property27 = 900;
    Set(ecu, [&](CForm& dialog) {
        host.editMap = [&](CEcu&, const Variable& map, VariableId data, VariableId condition) {
            // Runs inside the click on the edit button, while the host's editor is open. The
            // dialog has to be locked meanwhile, since another channel or data chosen now would
            // pull the map away from under the editor.
            for (const ControlId id : Ints{kTabs, kDataList, kConditionList, kEditMap, kOkButton, kCancelButton}) {
                EXPECT_FALSE(dialog.IsEnabled(id));
            }
            EXPECT_EQ(condition, ecu.Id(kEngineSpeed));
            return map.presets[0].apply(std::get<Words>(map.value), data, condition);
        };
        dialog.SelectTab(kTabs, 3);
        dialog.Choose(kDataList, "Supply voltage");
        dialog.Choose(kConditionList, "Engine speed");
        dialog.SelectTab(kTabs, 0);
        // The new map is still blank, so the channel may not be left: the message comes up and tab
        // 3 stays selected.
        EXPECT_THAT(user.TakeMessages(), ElementsAre(StartsWith(kMapRecordsNothing)));
        EXPECT_EQ(dialog.Look(kTabs).selection, 3);

        dialog.Click(kEditMap);
        // The kind is not chosen in the dialog. It follows from the map, which the preset has just
        // made a minimum map.
        EXPECT_EQ(dialog.Text(kKindLabel), "Recorded value of MINI");
        dialog.Click(kImmediate);
        // The limit itself is accepted; the tests below refuse 60001.
        dialog.Type(kImmediateTime, "60000");
        dialog.Ok();
    });

    // A newly set-up minimum recording starts from a high extreme, 20000 for this data, so that
    // the first real value lies below it. The other recorded words start from 0.
    const Words record = RecordWords(kMinimum | 1, ecu.Id(kSupplyVoltage), ecu.Id(kEngineSpeed), {60000, 0, 0, 0},
                                     {20000, 0, 0, 0, 0, 0, 0, 0});
    // The blank map is written once, although data and condition were chosen separately, and the
    // record follows on OK. The user's limits do not appear as a write because the host's editor
    // stored them. Transmission takes the record first and then the map, and the end comes last.
    EXPECT_THAT(host.TakeCalls(kOutcome),
                ElementsAre(LoggedWrite(MapName(4), Blank(12000, 900)), LoggedWrite(RecordName(4), record),
                            LoggedSend(RecordName(4)), LoggedSend(MapName(4)), LoggedEnd(kSetting)));
    EXPECT_EQ(ecu[MapName(4)].Table(), LimitMap(kMinimum, 5000));
    EXPECT_TRUE(ecu.Save());
}

TEST_F(Dep, AlarmNumbersAreCheckedAndOnlyStoredForAllowedAlarms) {
    CEcu& ecu = Open();
    const Words before = ecu[record2].Table();
    Set(ecu, [&](CForm& dialog) {
        dialog.SelectTab(kTabs, 1);
        // 65536 does not fit into 16 bits and would become 0 if it were shortened before the
        // check. -1 is no unsigned number at all, so it gets the general message instead of the
        // field's own.
        const std::tuple<Control, const char*, const char*> refusals[] = {
            {kImmediateTime, "60001", "Immediate alarm light switch-on time"},
            {kCumulativeTime, "65536", "Cumulative alarm light switch-on time"},
            {kSwitchOffTime, "60001", "Cumulative alarm light switch-off time"},
            {kLatchCount, "60001", "Allowed overshoots #"},
            {kLatchCount, "-1", "Please enter an integer"},
        };
        for (const auto& [field, typed, message] : refusals) {
            dialog.Type(field, typed);
            dialog.Ok();
            EXPECT_THAT(user.TakeMessages(), ElementsAre(StartsWith(message)));
            EXPECT_EQ(dialog.Focused(), field);
            // Leaves the field with its own control id, a valid number that differs from field to
            // field. The next refusal is then due to the next field, and a mix-up would show in
            // the stored record.
            dialog.Type(field, std::to_string(field));
        }
        // Typed just before the alarm is switched off, so it is neither refused nor stored. The
        // record keeps the 1028 that was read while the alarm was still on.
        dialog.Type(kImmediateTime, "60001");
        dialog.Click(kImmediate);
        EXPECT_FALSE(dialog.IsEnabled(kImmediateTime));
        dialog.Ok();
    });
    EXPECT_EQ(ecu[record2].Table(), With(before, kMode, {kMinimum | 2, 1028, 1046, 1048, 1052}));
}

// The fields hold unsigned 32-bit numbers: any of them above the limit is the field's own mistake, not a typing one.
TEST_F(Dep, EveryNumberAboveTheLimitGetsItsFieldsMessage) {
    const std::pair<Control, const char*> fields[] = {
        {kImmediateTime, "Immediate alarm light switch-on time"},
        {kCumulativeTime, "Cumulative alarm light switch-on time"},
        {kSwitchOffTime, "Cumulative alarm light switch-off time"},
        {kLatchCount, "Allowed overshoots #"},
    };
    // The flag tells whether the text can be read as an unsigned 32-bit number. 2147483648 is the
    // first value beyond a signed one and still gets the field's own message; 4294967296 is the
    // first that cannot be read and gets the general one.
    const std::pair<const char*, bool> typings[] = {
        {"60001", true},       {"2147483647", true}, {"2147483648", true}, {"4294967295", true},
        {"4294967296", false}, {"-1", false},        {"1e3", false},       {"", false},
    };
    CEcu& ecu = Open();
    const Words before = ecu[record2].Table();
    Set(ecu, [&](CForm& dialog) {
        dialog.SelectTab(kTabs, 1);
        for (const auto& [field, tooHigh] : fields) {
            for (const auto& [typed, readable] : typings) {
                SCOPED_TRACE(std::to_string(field) + " \"" + typed + "\"");
                dialog.Type(field, typed);
                dialog.Ok();
                EXPECT_THAT(
                    user.TakeMessages(),
                    ElementsAre(StartsWith(readable ? tooHigh : "Please enter an integer between 0 and 60000.")));
                EXPECT_EQ(dialog.Focused(), field);
            }
            // Makes this field valid, so that the next one is reached by the check. It is also the
            // 7 expected in the record at the end.
            dialog.Type(field, "7");
        }
        // A field whose alarm is off is read but not stored.
        dialog.Type(kImmediateTime, "4294967295");
        dialog.Click(kImmediate);
        dialog.Ok();
        EXPECT_FALSE(dialog.IsOpen());
    });
    EXPECT_THAT(user.TakeMessages(), IsEmpty());
    EXPECT_EQ(ecu[record2].Table(), With(before, kMode, {kMinimum | 2, 7, 7, 7, 7}));
}

TEST_F(Dep, OkKeepsWhatChangedInARecordUnderTheDialog) {
    // Returns a copy of the table, as a lambda with a deduced return type does, so the result
    // outlives the document that the next Open replaces.
    const auto edit = [&](CEcu& ecu, bool changeUnder) {
        Set(ecu, [&](CForm& dialog) {
            if (changeUnder) ecu.Set(record1, With(ecu[record1].Table(), kExtreme, {1234}));
            dialog.Type(kImmediateTime, "5000");
            dialog.Ok();
        });
        return ecu[record1].Table();
    };
    const Words alone = edit(Open(), false);
    // Makes sure that the typed 5000 really changes the record; otherwise the comparison below
    // would prove nothing about the user's edit.
    EXPECT_NE(alone, Open()[record1].Table());

    // OK must merge: the user's alarm time goes into the table as it is now. Writing back the copy
    // taken at the opening would lose the 1234.
    EXPECT_EQ(edit(Open(), true), With(alone, kExtreme, {1234}));
}

// What the dialog repaired as it opened is written with the user's change and the host's, although the host changed
// another word of the record under it.
TEST_F(Dep, RepairAtTheOpeningIsWrittenWithAChangeUnderTheDialog) {
    const struct {
        size_t word;
        uint16_t stored;
        uint16_t repaired;
    } damages[] = {
        {kAlarmSettings + 1, 60001, 60000},  // the cumulative alarm's time
        {3, 11, 10},                         // the signature: the position of the condition's id
    };
    for (const auto& [word, stored, repaired] : damages) {
        for (const bool notified : {true, false}) {
            SCOPED_TRACE(std::to_string(word) + (notified ? ", notified" : ", not notified"));
            CEcu& ecu = Open();
            const Words sound = ecu[record2].Table();
            ecu.Set(record2, With(sound, word, {stored}));
            // Built from the damaged record before the dialog opens, so the host's change brings
            // the damaged word back over the repair. OK then has three things to combine: the
            // repair, the typed 700 and the host's 1234.
            const Words changed = With(ecu[record2].Table(), kExtreme, {1234});
            Set(ecu, [&](CForm& dialog) {
                // Done with and without a notice, because the dialog may not depend on being told
                // of the change.
                ChangeTable(ecu, record2, changed, notified);
                dialog.SelectTab(kTabs, 1);
                dialog.Type(kImmediateTime, "700");
                dialog.Ok();
            });
            EXPECT_THAT(user.TakeMessages(), IsEmpty());
            EXPECT_EQ(ecu[record2].Table(),
                      With(With(With(sound, word, {repaired}), kAlarmSettings, {700}), kExtreme, {1234}));
            EXPECT_TRUE(ecu.Save());
        }
    }
}

// A record whose layout the host changed under the dialog is refused with one message, which names it. Every other
// record is written, and transmitted to a live ECU; the action ends once, with the last report that it waits for.
TEST_F(Dep, RecordReLaidUnderTheDialogLeavesTheOthersToBeWritten) {
    constexpr const char* kUnknown = "Command table format unknown";
    const std::vector<int> relaidSets[] = {{1}, {2}, {1, 2}};
    for (const MachineIndex index : {kDocument, kLiveMachine}) {
        for (const std::vector<int>& relaid : relaidSets) {
            const bool live = index == kLiveMachine;
            SCOPED_TRACE(testing::PrintToString(relaid) + (live ? " live" : " document"));
            CEcu& ecu = Open(index);
            // The simulated machine no longer reports the end of a transmission by itself. The
            // test sends the reports further down and can check what happens before them.
            ecu.endsTransmissions = false;
            std::map<std::string, Words> expected;
            for (const std::string& record : {record1, record2}) {
                // Both channels get 700. For a re-laid record this expectation is replaced below
                // by the table as the host left it, because the user's 700 must not reach it.
                expected[record] = With(ecu[record].Table(), kAlarmSettings, {700});
            }
            Set(ecu, [&](CForm& dialog) {
                for (const int tab : {0, 1}) {
                    dialog.SelectTab(kTabs, tab);
                    dialog.Type(kImmediateTime, "700");
                }
                // On a document its count of ids, with a notice; on a live machine one of its positions, without one.
                for (const int channel : relaid) {
                    const std::string record = RecordName(channel);
                    expected[record] = With(ecu[record].Table(), live ? 2 : 1, {live ? uint16_t{9} : uint16_t{3}});
                    if (live) {
                        ecu[record].value = expected[record];
                    } else {
                        ecu.Set(record, expected[record]);
                    }
                }
                dialog.Ok();
            });

            testing::Matcher<std::string> message = HasSubstr(kUnknown);
            for (const int channel : relaid) {
                // Adds one condition for each refused channel to the matcher. The ElementsAre
                // below accepts a single message, so with two re-laid records both names have to
                // stand in the same one.
                message = testing::AllOf(message, HasSubstr("\nOvershoot " + std::to_string(channel) + "\n"));
            }
            EXPECT_THAT(user.TakeMessages(), ElementsAre(message));
            NameList outcome;
            // The record that was not re-laid: 3 - 1 is 2 and 3 - 2 is 1. With both re-laid
            // nothing is kept.
            const NameList kept = relaid.size() == 2 ? NameList() : NameList{RecordName(3 - relaid[0])};
            for (const std::string& record : kept) outcome.push_back(LoggedWrite(record, expected[record]));
            if (live) {
                for (const std::string& record : kept) outcome.push_back(LoggedSend(record));
            }
            // The action ends at once on a document, or if nothing was transmitted. On a live
            // machine with a record under way, the end has to wait for the report sent below.
            if (!live || kept.empty()) outcome.push_back(LoggedEnd(kSetting));
            EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAreArray(outcome));
            for (const std::string& record : kept) ecu.Send("FEMSETDEP", record);
            const NameList lastEnd = live && !kept.empty() ? NameList{LoggedEnd(kSetting)} : NameList();
            EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAreArray(lastEnd));
            for (const std::string& record : {record1, record2}) EXPECT_EQ(ecu[record].Table(), expected[record]);
        }
    }
}

TEST_F(Dep, DialogOffersOnlyTheAlarmsThatTheChannelHas) {
    const std::pair<Control, uint16_t> boxes[] = {{kImmediate, 1}, {kCumulative, 2}};
    for (const uint16_t allowed : {0, 1, 2, 3}) {
        SCOPED_TRACE(allowed);
        CEcu& ecu = Install();
        // Set before Open, which reads the descriptor. The values 0 to 3 are the possible
        // combinations of the two alarm bits.
        std::get<Ints>(ecu[kDescriptor].value)[3] = allowed;
        const Words before = ecu[record1].Table();  // the immediate alarm on
        ecu.Open();
        Set(ecu, [&](CForm& dialog) {
            // The sample's record has the immediate alarm on, so a channel without that alarm is
            // repaired as the dialog opens.
            EXPECT_EQ(user.ReportLines(), allowed & 1 ? NameList() : Block(1, {kRepaired}));
            for (const auto& [box, alarm] : boxes) {
                EXPECT_EQ(dialog.IsEnabled(box), (allowed & alarm) != 0) << box;
                // Switches on whatever the dialog offers, so the stored mode has to carry exactly
                // the allowed bits. With 2 the immediate alarm has been dropped and the cumulative
                // one added.
                if (dialog.IsEnabled(box) && !dialog.IsChecked(box)) dialog.Click(box);
            }
            if (allowed == 2) dialog.Inspect("VlyDep-cumulative");
            dialog.Ok();
        });
        EXPECT_EQ(ecu[record1].Table(), With(before, kMode, {static_cast<uint16_t>(kMaximum | allowed)}));
        EXPECT_TRUE(ecu.Save());
    }
}

TEST_F(Dep, AnotherConditionKeepsTheFirstColumnAndOffersAReset) {
    for (const bool reset : {true, false}) {
        CEcu& ecu = Open();
        ecu[kThrottle].property27 = 50;
        // The cells are 7 and 8 above 0 and 0. Another condition makes the second column
        // meaningless, so the map shrinks to one column with the cells 7 and 0, and its point
        // becomes 50, taken from the throttle.
        ecu.Set(map2, MapWords(
                          {0, 150}, {0, 2000}, [](size_t row, size_t column) { return row ? 0 : 7 + column; }, 3));
        const Words expected = With(ecu[record2].Table(), kCondition, IdWords(ecu.Id(kThrottle)));
        // The answer has to be ready before the dialog runs, because the question comes up in the
        // middle of OK.
        user.WillAnswer(reset);
        Set(ecu, [](CForm& dialog) {
            dialog.SelectTab(kTabs, 1);
            dialog.Choose(kConditionList, "Throttle position");
            dialog.Ok();
        });
        EXPECT_THAT(user.TakeMessages(), ElementsAre(StartsWith("Recording is no more valid")));
        EXPECT_EQ(ecu[map2].Table(), Sized({2, 1, 3, 0, 0, 0, 0, 0, 0, 150, 50, 7, 0}));
        // Refusing the reset changes the condition and leaves the recorded values alone. Accepting
        // it starts them again, with 1000 as the extreme of this minimum channel.
        EXPECT_EQ(ecu[record2].Table(), reset ? With(expected, kExtreme, {1000, 0, 0, 0, 0, 0, 0, 0}) : expected);
    }
}

TEST_F(Dep, SwitchingAChannelOffDropsItsConditionEvenIfLocked) {
    CEcu& ecu = Install();
    ecu.accessLevel = 5;
    ecu.Open();
    Set(ecu, [&](CForm& dialog) {
        dialog.SelectTab(kTabs, 2);
        // At this access level the list offers just the present condition, so the user cannot
        // remove it, and the plug-in has to do so when the data goes.
        EXPECT_THAT(dialog.Items(kConditionList), ElementsAre("Boost target"));
        EXPECT_THAT(dialog.Items(kDataList), Not(Contains("Boost target")));
        dialog.Choose(kDataList, "NO DATA");
        dialog.Ok();
        // Leaving takes three clicks on OK. The first removes the condition and says so, the
        // second opens the map in the host's editor, and the third closes the dialog.
        EXPECT_THAT(user.TakeMessages(), ElementsAre(StartsWith("No 2nd condition data")));
        EXPECT_EQ(dialog.Text(kConditionList), "NO DATA");
        dialog.Ok();
        // The absence of kEnd shows that the dialog is still open after the edit.
        EXPECT_THAT(host.TakeCalls({kHostEdit, kEnd}), ElementsAre(Logged("40060", MapName(3), "{-1 -2}")));
        dialog.Ok();
    });
    EXPECT_EQ(ecu[RecordName(3)].Table(), RecordWords(0, kNoVariable, kNoVariable));
    EXPECT_EQ(ecu[MapName(3)].Table(), Blank());
}

TEST_F(Dep, RecordTakesTheKindOfTheMapEditedOnLeaving) {
    CEcu& ecu = Open();
    ecu[map1].property25 = 0;  // this host rebuilds the map itself
    EditMapsTo(LimitMap(kMinimum, 600));
    Set(ecu, [](CForm& dialog) {
        // The map is not edited by hand: OK opens the editor itself because the new data needs
        // limits. The map that comes back is a minimum one, so the record, a maximum until then,
        // has to change its kind before it is written.
        dialog.Choose(kDataList, "Water temperature");
        dialog.Ok();
    });
    EXPECT_THAT(user.TakeMessages(), ElementsAre(StartsWith("Recording is no more valid")));
    const Words record =
        RecordWords(kMinimum | 1, ecu.Id(kWaterTemperature), kNoVariable, {200, 0, 0, 0}, {1500, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_THAT(host.TakeCalls({kWrite}), ElementsAre(LoggedWrite(record1, record)));
}

TEST_F(Dep, ResetStartsFromTheFarEndForTheKindThatIsWritten) {
    // A maximum has to start low and a minimum high, so that the first value measured replaces it.
    // For the engine speed these starts are 0 and 16000.
    for (const auto& [kind, start] : {std::pair<uint16_t, uint16_t>{kMaximum, 0}, {kMinimum, 16000}}) {
        CEcu& ecu = Open();
        EditMapsTo(LimitMap(kind, 900));
        Set(ecu, [](CForm& dialog) {
            // The edit may change the kind, so the start value has to follow the new map and not
            // the kind that the channel had when the dialog opened.
            dialog.Click(kEditMap);
            dialog.Click(kReset);
            EXPECT_EQ(dialog.Text(kCountText), "");
            EXPECT_EQ(dialog.Text(kTotalDurationText), "0h/0mn/0s/0cent");
            dialog.Ok();
        });
        EXPECT_EQ(ecu[record1].Table(), RecordWords(kind | 1, ecu.Id(kEngineSpeed), kNoVariable, {200, 0, 0, 0},
                                                    {start, 0, 0, 0, 0, 0, 0, 0}));
    }
}

TEST_F(Dep, ReturningToTheFirstDataBringsItsMapBack) {
    CEcu& ecu = Open(kLiveMachine);
    const Words lowered = LimitMap(kMaximum, 7500);
    Set(ecu, [&](CForm& dialog) {
        // Changes the map of the first data before leaving that data. This edited version has to
        // come back, not the one found when the dialog opened.
        EditMapsTo(lowered);
        dialog.Click(kEditMap);
        EditMapsTo(hot);
        Rewire(dialog);
        host.editMap = nullptr;
        dialog.Choose(kDataList, "Engine speed");
        dialog.Ok();
    });
    EXPECT_EQ(ecu[map1].Table(), lowered);
    // The record ends with the data it had at the start, so it counts as unchanged and just the
    // map is transmitted.
    EXPECT_THAT(host.TakeCalls({kSend}), ElementsAre(LoggedSend(map1)));
}

TEST_F(Dep, MapBroughtBackIsOnlyNarrowedForAnotherCondition) {
    CEcu& ecu = Open();
    EditMapsTo(hot);
    Set(ecu, [&](CForm& dialog) {
        Rewire(dialog);
        // From here on the user cancels each edit, so whatever changes in the map is the plug-in's
        // doing.
        EditMapsTo(std::nullopt);
        dialog.Choose(kDataList, "Engine speed");
        dialog.Click(kEditMap);
        dialog.Choose(kConditionList, "Throttle position");
        dialog.Click(kEditMap);
        // Checked while the dialog is open, since Cancel puts the old map back. The map already
        // has a single column, so its limits stay and word 3 alone differs.
        EXPECT_EQ(ecu[map1].Table(), With(LimitMap(kMaximum, 7800), 3, {0xC3}));
        dialog.Cancel();
    });
}

TEST_F(Dep, PickingTheSameDataAgainKeepsTheMapMadeForIt) {
    CEcu& ecu = Open();
    EditMapsTo(hot);
    Set(ecu, [&](CForm& dialog) {
        // Asked for first, because leaving with another data and no reset brings up the "Recording
        // is no more valid" message, as in CancelAndResetPutThePilotMapsBack.
        dialog.Click(kReset);
        Rewire(dialog);
        host.editMap = nullptr;
        // Choosing the entry that is already selected must not count as a change of data, which
        // would replace the edited map with a blank one.
        dialog.Choose(kDataList, "Water temperature");
        dialog.Ok();
    });
    EXPECT_EQ(ecu[map1].Table(), hot);
}

// --- Leaving without OK

TEST_F(Dep, CancelAndResetPutThePilotMapsBack) {
    const std::function<void(CEcu&, CForm&)> endings[] = {
        [](CEcu&, CForm& dialog) { dialog.Cancel(); },
        [](CEcu& ecu, CForm&) { ecu.Reset(kSetting); },
        [&](CEcu& ecu, CForm& dialog) {
            // The reset arrives while the host's editor is open, so the plug-in gets control back
            // from the edit with its action already over.
            host.During(kHostEdit, "", [&] { ecu.Reset(kSetting); });
            dialog.Click(kEditMap);
        },
        [&](CEcu& ecu, CForm& dialog) {
            // Hooks within a hook: the read of map 2 is watched from the moment the message shows.
            // The reset therefore falls into the middle of OK, after the user has answered and
            // before anything is transmitted.
            user.DuringMessage([&] { host.During(kRead, map2, [&] { ecu.Reset(kSetting); }); });
            dialog.Ok();
            EXPECT_THAT(user.TakeMessages(), ElementsAre(StartsWith("Recording is no more valid")));
        },
    };
    for (const auto& end : endings) {
        CEcu& ecu = Open(kLiveMachine);
        ecu[map1].state = 0;  // no change notice comes to the rescue
        // Both copies are taken before the dialog changes the stored map, and each ending has to
        // lead back to exactly these.
        const Words record = ecu[record1].Table();
        const Words map = ecu[map1].Table();
        EditMapsTo(LimitMap(kMinimum, 600));
        Set(ecu, [&](CForm& dialog) {
            Rewire(dialog);
            end(ecu, dialog);
        });
        EXPECT_EQ(ecu[record1].Table(), record);
        EXPECT_EQ(ecu[map1].Table(), map);
        EXPECT_THAT(host.TakeCalls({kSend}), IsEmpty());
        EXPECT_TRUE(ecu.Save());
    }
}

TEST_F(Dep, NothingIsWrittenOnceTheDocumentHasClosed) {
    CEcu& ecu = Open(kLiveMachine);
    EditMapsTo(hot);
    Set(ecu, [&](CForm& dialog) {
        Rewire(dialog);
        dialog.Choose(kConditionList, "Engine speed");
        // Closes and reopens the document in the middle of OK. The log is cleared afterwards, so
        // it shows what the interrupted OK still does to the new document: it may end its action
        // but not write, edit or send.
        host.During(0x40027, "", [&] {
            ecu.Close();
            ecu.Open();
            host.log.clear();
        });
        dialog.Ok();
    });
    EXPECT_THAT(host.TakeCalls({kWrite, kHostEdit, kSend, kEnd}), ElementsAre(LoggedEnd(kSetting)));
}

TEST_F(Dep, MapThatCouldNotBeReadIsLeftAlone) {
    CEcu& ecu = Open();
    const Words map = ecu[map1].Table();
    // Fails the first read of map 1 and lets later ones through. The && reaches std::exchange just
    // for a matching call, so other calls do not use up the failure. The flag is held by a
    // shared_ptr, so copies of the handler share it, and it can be changed although the lambda is
    // not mutable.
    host.Intercept([&, failed = std::make_shared<bool>()](const Call& call) {
        const bool fails = call.code == kRead && call.name == map1 && !std::exchange(*failed, true);
        return fails ? std::optional(Answer{1}) : std::nullopt;
    });
    // Does not go through Set, which would clear the log when the dialog shows and so hide a write
    // to the map during the opening.
    user.InDialog([](CForm& dialog) { dialog.Cancel(); });
    ecu.Start(kSetting);
    EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("Dll data error")));
    // With no contents read there is nothing valid to put back on Cancel, so the map must not be
    // written at all.
    EXPECT_THAT(host.TakeCalls({kWrite}), Not(Contains(HasSubstr(map1))));
    EXPECT_EQ(ecu[map1].Table(), map);
}

TEST_F(Dep, TakenOverSettingDoesNotUndoTheOneThatReplacedIt) {
    CEcu& ecu = Open();
    const Words first = ecu[map1].Table();
    const Words low = LimitMap(kMinimum, 200);
    Set(ecu, [&](CForm& outer) {
        EditMapsTo(hot);
        Rewire(outer);
        EditMapsTo(low);
        // Starts a second setting while the first dialog is still open. The newer one restores map
        // 1 and stores its own edit of map 2; when the outer one finishes it must not put its old
        // copies over either.
        Set(ecu, [](CForm& inner) {
            inner.SelectTab(kTabs, 1);
            inner.Click(kEditMap);
            inner.Ok();
        });
        host.Settle();
    });
    EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("An other action is running")));
    EXPECT_EQ(ecu[map1].Table(), first);
    EXPECT_EQ(ecu[map2].Table(), low);
}

// A take-over leaves the pilot maps to the newer setting, which puts back what the earlier one made of them.
TEST_F(Dep, TakenOverSettingCannotConfirmARecordWhoseMapIsGone) {
    const Words low = LimitMap(kMinimum, 200);
    const struct {
        int channel;
        // What the user does in the dialog that is taken over. Each case leaves a change in it, so
        // that its OK has something to write and therefore something to refuse.
        std::function<void(CForm&)> earlier;
        std::function<void(CForm&)> newer;
    } cases[] = {
        // Its own map, made for another data, is put back.
        {1,
         [](CForm& dialog) {
             dialog.Click(kReset);
             Rewire(dialog);
         },
         [](CForm& dialog) {
             dialog.SelectTab(kTabs, 1);
             dialog.Click(kReset);
         }},
        // The newer setting has edited the map that the record was set against.
        {2,
         [](CForm& dialog) {
             dialog.SelectTab(kTabs, 1);
             dialog.Type(kImmediateTime, "77");
         },
         [&](CForm& dialog) {
             dialog.SelectTab(kTabs, 1);
             EditMapsTo(low);
             dialog.Click(kEditMap);
         }},
    };
    for (const auto& [channel, earlier, newer] : cases) {
        SCOPED_TRACE(channel);
        CEcu& ecu = Open(kLiveMachine);
        ecu.endsTransmissions = false;
        const Words record = ecu[RecordName(channel)].Table();
        // For channel 1 the map found at the start, since the newer setting puts it back; for
        // channel 2 the one that the newer setting's user made.
        const Words map = channel == 1 ? ecu[map1].Table() : low;
        EditMapsTo(hot);
        Set(ecu, [&](CForm& outer) {
            earlier(outer);
            Set(ecu, [&](CForm& inner) {
                newer(inner);
                inner.Ok();
            });
            // Tried after the take-over, and expected to have no effect: the map compared at the
            // end is still the newer setting's. The log is cleared next, so that it covers just
            // the OK.
            outer.Click(kEditMap);
            host.log.clear();
            outer.Ok();
            EXPECT_FALSE(outer.IsOpen());
        });
        // The newer setting owns the action, which ends with its transmission.
        EXPECT_THAT(
            user.TakeMessages(),
            ElementsAre(HasSubstr("An other action is running"),
                        StartsWith(AboutMachine("Overshoot " + std::to_string(channel) + "\n") + kMapRecordsNothing)));
        EXPECT_THAT(host.TakeCalls({0x40032, 0x30003}), IsEmpty());
        EXPECT_EQ(ecu[RecordName(channel)].Table(), record);
        EXPECT_EQ(ecu[MapName(channel)].Table(), map);
    }
}

// The earlier setting's OK writes what its user changed over what the newer one has left, and has it transmitted. The
// newer action ends once, by its own path, and the name that it took over gets no end.
TEST_F(Dep, SettingConfirmedAfterATakeOverWritesItsUsersChange) {
    constexpr const char* kNewer = "SET_OVERSHOOT_AGAIN";
    for (const MachineIndex index : {kDocument, kLiveMachine}) {
        for (const bool newerConfirms : {true, false}) {
            for (const bool earlierChanges : {false, true}) {
                const bool live = index == kLiveMachine;
                SCOPED_TRACE(std::string(live ? "live" : "document") +
                             (newerConfirms ? ", newer OK" : ", newer Cancel") +
                             (earlierChanges ? ", earlier changed" : ", earlier unchanged"));
                CEcu& ecu = Install(index);
                Wiring& wiring = ecu.Wirings().front();
                // Gives the same action a second name, so that the log shows which of the two
                // settings an end belongs to.
                wiring.actions.push_back(wiring.actions.front());
                wiring.actions.back().name = kNewer;
                // The test resets the ended action itself at the bottom, to check that this does
                // not produce a second end.
                ecu.resetsEndedActions = false;
                ecu.endsTransmissions = false;
                ecu.Open();
                const Words before = ecu[record1].Table();
                // Each expectation builds on the one before: a confirmed reset clears the recorded
                // words, which is the start of a maximum, and the earlier user's 77 goes on top of
                // what the newer setting left.
                const Words newer = newerConfirms ? With(before, kExtreme, Words(8)) : before;
                const Words earlier = earlierChanges ? With(newer, kAlarmSettings, {77}) : newer;

                Set(ecu, [&](CForm& first) {
                    if (earlierChanges) first.Type(kImmediateTime, "77");
                    // Registered without Set, which would start kSetting; the second dialog has to
                    // be started under the other name.
                    user.InDialog([&](CForm& second) {
                        host.log.clear();  // the maps that its opening rewrote
                        if (!newerConfirms) return second.Cancel();
                        second.Click(kReset);
                        second.Ok();
                    });
                    ecu.Start(kNewer);
                    first.Ok();
                    EXPECT_FALSE(first.IsOpen());
                });

                // Follows the order of events: the newer setting first, with its end if nothing is
                // being transmitted, then the earlier one's write and transmission. The earlier
                // one adds no end of its own.
                NameList outcome;
                if (newerConfirms) outcome.push_back(LoggedWrite(record1, newer));
                if (newerConfirms && live) outcome.push_back(LoggedSend(record1));
                if (!newerConfirms || !live) outcome.push_back(LoggedEnd(kNewer));
                if (earlierChanges) outcome.push_back(LoggedWrite(record1, earlier));
                if (earlierChanges && live) outcome.push_back(LoggedSend(record1));
                EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAreArray(outcome));
                EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("An other action is running")));
                EXPECT_EQ(ecu[record1].Table(), earlier);

                // One report settles both requests of the record.
                ecu.Send("FEMSETDEP", record1);
                const bool endsNow = newerConfirms && live;
                EXPECT_THAT(host.TakeCalls(kOutcome),
                            ElementsAreArray(endsNow ? NameList{LoggedEnd(kNewer)} : NameList{}));
                ecu.Reset(kNewer);
                EXPECT_THAT(host.TakeCalls(kOutcome), IsEmpty());
            }
        }
    }
}

// --- Writing and transmitting

TEST_F(Dep, ActionEndsWithTheLastTransmissionOfAnyNumberOfChannels) {
    CEcu& ecu = Install(kLiveMachine);
    // Brings the sample's four channels to 34, so tab 33 further down is the last one.
    for (int channel = 5; channel <= 34; ++channel) AddChannel(ecu, ecu.Wirings().front());
    // Gives the last record a recorded count, so that resetting it makes a difference and it has
    // to be written and sent.
    ecu[RecordName(34)].Table()[kCount] = 3;
    ecu.endsTransmissions = false;
    ecu.Open();
    EditMapsTo(LimitMap(kMaximum, 7500));
    Set(ecu, [](CForm& dialog) {
        dialog.Click(kEditMap);
        dialog.Click(kReset);
        dialog.SelectTab(kTabs, 33);
        dialog.Click(kReset);
        dialog.Ok();
    });
    // Records go before maps, whatever the order in which the user touched them, and there is no
    // end yet.
    EXPECT_THAT(host.TakeCalls({kSend, kEnd}),
                ElementsAre(LoggedSend(record1), LoggedSend(RecordName(34)), LoggedSend(map1)));

    // Neither a report for a record that was not sent nor a second one for the same record may
    // count as one of the awaited reports. Only record 34 is then outstanding, and its report
    // brings the end.
    for (const std::string& variable : {map1, record2, record1, record1}) ecu.Send("FEMSETDEP", variable);
    EXPECT_THAT(host.TakeCalls({kEnd}), IsEmpty());
    ecu.Send("FEMSETDEP", RecordName(34));
    EXPECT_THAT(host.TakeCalls({kEnd}), ElementsAre(LoggedEnd(kSetting)));
}

TEST_F(Dep, TransmissionErrorNamesTheMap) {
    CEcu& ecu = Open(kLiveMachine);
    ecu[map1].transmissionError = 3;
    EditMapsTo(LimitMap(kMaximum, 7500));
    Set(ecu, [](CForm& dialog) {
        dialog.Click(kEditMap);
        dialog.Ok();
    });
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre(StartsWith(AboutMachine("Overshoot 1 pilot map\nFinal transmission error"))));
    // A failed transmission must end the action as well, or the setting would stay in progress.
    EXPECT_FALSE(ecu.IsRunning(kSetting));
}

TEST_F(Dep, ChannelWhoseRecordCannotBeWrittenKeepsItsMap) {
    CEcu& ecu = Open(kLiveMachine);
    const Words map = ecu[map2].Table();
    // Channels are written in order, so this failure leaves channel 1 complete, keeps the old map
    // of channel 2 and stops before channel 3. A record and its map must never be stored for
    // different data.
    host.Fail(kWrite, record2);
    EditMapsTo(hot);
    Set(ecu, [](CForm& dialog) {
        for (const int tab : {0, 1, 2}) {
            dialog.SelectTab(kTabs, tab);
            // With the reset asked for beforehand, the change of data raises no question, and the
            // write error is the one message expected.
            dialog.Click(kReset);
            Rewire(dialog);
        }
        dialog.Ok();
    });
    EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("Dll data error")));
    EXPECT_THAT(host.TakeCalls({kSend}), ElementsAre(LoggedSend(record1), LoggedSend(map1)));
    EXPECT_EQ(ecu[map1].Table(), hot);
    EXPECT_EQ(ecu[map2].Table(), map);
    EXPECT_NE(ecu[MapName(3)].Table(), hot);
    EXPECT_TRUE(ecu.Save());
}

TEST_F(Dep, CancelledRepairLeavesAFaultyDocumentAsItWas) {
    CEcu& ecu = Open(kDocument, Condition::Faulty);
    const NameList report = user.ReportLines();
    EXPECT_THAT(report, ElementsAre("OVERSHOOT 1", kWrongMap, "", "OVERSHOOT 4", "Erroneous alarm configuration", ""));
    const Words map = ecu[map1].Table();
    Set(ecu, [&](CForm& dialog) {
        // The repair has already changed the stored map by the time the dialog shows, so leaving
        // without OK has something to undo.
        EXPECT_EQ(ecu[map1].Table(), Blank());
        dialog.Escape();
    });
    // The log starts after the repair, so the one write in it is the faulty map going back. Its
    // faults are then reported again as before, and the document still cannot be saved.
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedWrite(map1, map), LoggedEnd(kSetting)));
    EXPECT_EQ(user.ReportLines(), report);
    EXPECT_FALSE(ecu.Save());
}

}  // namespace
}  // namespace tarvic::standin::dep
