/*
 * Runs the VlxApr plug-in's self learning of the injection time map against a simulated ECU and
 * host. The learning goes through fixed stages that the tests step into: opening, the dialog, the
 * command sent by Start or Continue, the end of that transmission, and then records that each
 * update the quality map and the time map. Begin stops at the open dialog and Learn after the
 * command's end, both on maps of two cells whose results can be worked out by hand. The host's log
 * shows what was written, sent and ended, and in which order. Many tests hold back the ends of
 * transmissions or the resets of ended actions, so as to act in the gaps between the stages.
 */
#include <algorithm>
#include <climits>
#include <functional>

#include "standin/samples/VlxApr.h"
#include "tests/support/PluginTest.h"

namespace tarvic::standin::apr {
namespace {

// kContinue follows on as 1128. Start and Continue are the two ways into the learning, and the
// presence of kStart tells the learning dialog from other windows.
enum Control { kStart = 1127, kContinue, kStateText = 1131 };
// The values are those of the ECU's state variable, from 0 for off to 3 for recording, as the
// display test at the end spells them out.
enum State { kOff, kWaiting, kActive, kRecording };

constexpr const char* kImpossible = "SELF LEARNING IMPOSSIBLE";
constexpr const char* kStopped = "SELF LEARNING STOPPED";
constexpr const char* kBadTimeMap = "Unknown injection time map configuration";
constexpr const char* kBadQualityMap = "Unknown injection self learning quality map configuration";

// The stop is a 0 in the command variable and the learning a 1. A live machine also needs the
// command sent, so kSendCommand follows the write there, while a document gets the write alone.
const std::string kWriteStop = Logged("40032", kCommand, "=0");
const std::string kWriteLearn = Logged("40032", kCommand, "=1");
const std::string kSendCommand = LoggedSend(kCommand);

// One row of two cells, too small for any propagation.
Words SmallMap(uint16_t first, uint16_t second, const Words& loads = {400, 800}) {
    // The loads can be replaced to make a map of another shape. With three loads the second value
    // fills both further cells.
    return MapWords({3000}, loads, [=](size_t, size_t column) { return column == 0 ? first : second; });
}

// A perfect measurement on the small map, which asks for a quarter more fuel.
Words RecordAt(uint16_t load) { return Sized({3000, 3000, load, load, 3000, load, 0x8000 - 512}); }

class Apr : public PluginTest {
protected:
    Apr() : PluginTest("VlxApr") {}

    // The learning dialog, which has to be the only one.
    CForm Dialog() {
        // Taken afresh on each call, so a test that opens a second dialog gets the current one. If
        // none is open, at() throws and stops the test there, as the expectation before it does
        // not.
        auto windows = user.Windows();
        std::erase_if(windows, [](const CForm& window) { return !window.Has(kStart); });
        EXPECT_EQ(windows.size(), 1);
        return windows.at(0);
    }

    // With the dialog open on small maps, and an ECU that does nothing of its own.
    CEcu& Begin(const Words& qualities = SmallMap(0, 0), MachineIndex index = kLiveMachine) {
        CEcu& ecu = Install(index);
        // Set by hand so that the action is also allowed on the document, which would otherwise be
        // refused for want of a connection.
        ecu.connected = true;
        // Takes away the simulated ECU's reaction to what it is sent. States and records then come
        // only from the test.
        ecu.Wirings().front().onSent = nullptr;
        // The maps are in place before Open and Start, because both look at them. The log is
        // emptied last, so a test sees nothing of these preparations.
        ecu[kTimeMap].value = SmallMap(2000, 4000);
        ecu[kQualityMap].value = qualities;
        ecu.Open();
        ecu.Start(kSetting);
        host.log.clear();
        return ecu;
    }

    CEcu& Learn(MachineIndex index = kLiveMachine) {
        CEcu& ecu = Begin(SmallMap(0, 0), index);
        // The command's transmission ends by itself here, so the learning has started by the time
        // Learn returns. Continue is used because it asks no question.
        Dialog().Click(kContinue);
        host.log.clear();
        return ecu;
    }

    NameList Outcome() { return host.TakeCalls(kOutcome); }
    NameList Ends() { return host.TakeCalls({0x30003}); }
};

// --- The document

TEST_F(Apr, OpeningReadsEverythingStopsTheEcuAndSwitchesTheItemsOn) {
    CEcu& ecu = Install(kLiveMachine);
    const auto read = [](const char* variable) { return Logged("40030", variable); };

    ecu.Open();

    // The ECU is stopped before the items are switched on, so a learning left over from earlier
    // does not run on behind an idle setting. The command is read once more after that.
    EXPECT_THAT(host.TakeCalls({0x40030, 0x40032, 0x40050, 0x40006, 0x31005, 0x30005, 0x40014}),
                ElementsAre(read(kDescriptor), read(kSensorTable), read(kCommand), read(kState), read(kRecord),
                            read(kTimeMap), read(kQualityMap), read(kDefinitions), kWriteStop, kSendCommand,
                            Logged("40006", kRecord, "=0"), Logged("31005", kSetting, "=1"),
                            Logged("30005", kPages, "=1"), Logged("40014", kQualityMap, "=1"), read(kCommand)));
    EXPECT_TRUE(ecu.Save());
}

TEST_F(Apr, UnreadableConfigurationMakesTheDocumentUnusable) {
    // The descriptor names one variable eight times, the state variable is absent, or the
    // definitions start without a CN0. In each case the opening gives up before it writes a stop
    // command, yet it still reports an end under the descriptor's name.
    const std::function<void(CEcu&)> breakages[] = {
        [](CEcu& ecu) { ecu[kDescriptor].value = SizedInts(Ints(8, ecu.Id(kSensorTable))); },
        [](CEcu& ecu) { ecu.Remove(kState); },
        [](CEcu& ecu) { ecu[kDefinitions].Text() = "FNC = SET_LEARNING"; },
    };
    for (const auto& breakage : breakages) {
        CEcu& ecu = Install();
        breakage(ecu);
        ecu.Open();
        EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("self learning configuration aborted")));
        EXPECT_THAT(Outcome(), ElementsAre(LoggedEnd(kDescriptor)));
        EXPECT_FALSE(ecu.Save());
    }
}

TEST_F(Apr, CheckReportsUnsoundMaps) {
    const auto steppedBackwards = MapWords(
        {3000}, {800, 400}, [](size_t, size_t) { return 1; }, /*modes=*/15);
    // Loads must rise: 800 before 400 is refused, and so is 400 twice. A quality may reach 5000
    // but not 5001. A quality map with three loads beside a time map with two is no fault at this
    // point, because Start can lay it out anew.
    const struct {
        Words times, qualities;
        NameList report;
    } cases[] = {
        {steppedBackwards, SmallMap(0, 0), {kImpossible, kBadTimeMap}},
        {SmallMap(1, 1), SmallMap(0, 5001), {kImpossible, kBadQualityMap}},
        {Sized({1, 2}), SmallMap(0, 0, {400, 400}), {kImpossible, kBadTimeMap, kBadQualityMap}},
        {SmallMap(1, 1), SmallMap(5000, 0, {1, 2, 3}), {}},
    };
    CEcu& ecu = Open();
    for (const auto& [times, qualities, report] : cases) {
        // Both maps are set before the report is read, so the lines are those of the pair and not
        // of a new map beside the previous case's other one.
        ecu.Set(kTimeMap, times);
        ecu.Set(kQualityMap, qualities);
        EXPECT_EQ(user.ReportLines(), report);
        EXPECT_EQ(ecu.Save(), report.empty());
        EXPECT_FALSE(ecu[kRecord].IsMarkedFaulty());
    }
}

TEST_F(Apr, UnknownRecordFormatSwitchesTheFunctionOff) {
    CEcu& ecu = Install(kLiveMachine);
    // Eight words where a valid record, as in RecordAt, has seven. The length alone makes the
    // format unknown, whatever the words hold.
    ecu[kRecord].value = Sized(Words(8));
    ecu.Open();

    EXPECT_THAT(user.ReportLines(), ElementsAre(kImpossible, "KARTO MAJOR ERROR", testing::_,
                                                "Self learning data configuration not known by the ECU"));
    EXPECT_TRUE(ecu[kRecord].IsMarkedFaulty());
    EXPECT_FALSE(ecu.fncItems[kSetting]);
    EXPECT_FALSE(ecu.Save());
    ecu.Start(kSetting);
    EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("Command format unknown")));
}

TEST_F(Apr, ItemsNeedTheirOwnSensorAndThoseOfTheRecordsBefore) {
    const char* const chain = "CN0=LAMBDA_0 FNC=SET_LEARNING CN0=PRS_OIL_0 SUP=\"Learning pages\"";
    // The oil pressure record comes second in the chain, so its pages need both sensors. Losing
    // the oil pressure takes the pages away, and losing the lambda probe takes the function and
    // the pages. A sensor list that is only provisional counts as no sensor at all.
    const struct {
        const char* definitions;
        const char* unused;
        uint32_t sensorList;
        bool function, pages;
    } cases[] = {
        {chain, kThrottle, kReceived, true, true},
        {chain, kOilPressure, kReceived, true, false},
        {chain, kLambda, kReceived, false, false},
        {chain, kThrottle, kProvisional, false, false},
        {"CN0=LAMBDA_0 SUP=\"Learning pages\"", kThrottle, kReceived, true, false},
    };
    for (const auto& [definitions, unused, sensorList, function, pages] : cases) {
        CEcu& ecu = Install();
        ecu[kDefinitions].Text() = definitions;
        ecu.Open();
        // The sensors change after the opening, and without a notice. The one sent below, once the
        // list's attributes are in place too, makes the plug-in judge the items again.
        SetSensor(ecu, unused, kUnusedSensor);
        ecu[kSensorTable].attributes = sensorList;
        ecu.Notify(kSensorTable);
        EXPECT_EQ(ecu.fncItems[kSetting], function);
        EXPECT_EQ(ecu.supItems[kPages], pages);
    }
}

TEST_F(Apr, EcuIsKeptFromLearningOutsideAnAction) {
    for (const MachineIndex index : {kDocument, kLiveMachine}) {
        // The document's command is only written, as there is no ECU to send it to.
        const NameList stop = index == kDocument ? NameList{kWriteStop} : NameList{kWriteStop, kSendCommand};
        CEcu& ecu = Open(index);
        // Nobody has started an action, so an active state and a learning command are each
        // answered with a stop. An off state and a stray record are not, or the plug-in would go
        // on sending stops to an ECU that is already idle.
        ecu.Set(kState, kActive);
        EXPECT_EQ(Outcome(), stop);
        ecu.Set(kCommand, 1);
        EXPECT_EQ(Outcome(), stop);
        ecu.Set(kState, kOff);
        ecu.Set(kRecord, RecordAt(400));
        EXPECT_THAT(Outcome(), IsEmpty());
    }
}

// --- Starting

TEST_F(Apr, ActionNeedsAConnectionAndTheEcusData) {
    Open(kDocument).Start(kSetting);
    EXPECT_THAT(user.TakeMessages(), ElementsAre(AboutMachine("Machine connection switch off\nAction aborted")));
    EXPECT_THAT(Ends(), ElementsAre(LoggedEnd(kSetting)));

    CEcu& ecu = Install(kLiveMachine, Condition::Faulty);
    // The record is missing, so the action must be refused before a dialog opens. The end is still
    // reported, or the host would hold the action as running.
    ecu[kRecord].attributes = kNotReceived;
    ecu.Open();
    ecu.Start(kSetting);
    EXPECT_THAT(user.TakeMessages(), ElementsAre(StartsWith(AboutMachine("The data to be tuned have not been"))));
    EXPECT_THAT(Ends(), ElementsAre(LoggedEnd(kSetting)));
    EXPECT_EQ(user.Windows().size(), 0);
}

TEST_F(Apr, LearnsTheEnginesTrueMap) {
    for (const Delivery delivery : {Delivery::Afterwards, Delivery::InsideTheCall}) {
        // Notices arrive either after a host call has returned or from inside it. The result has
        // to be the same, although the second way enters the plug-in again in the middle of its
        // own step.
        host.delivery = delivery;
        CEcu& ecu = Open(kLiveMachine);
        // Kept from before the learning, to show afterwards that the map really had something to
        // learn.
        const Words guess = ecu[kTimeMap].Table();
        ecu.Start(kSetting);
        CForm dialog = Dialog();
        EXPECT_EQ(dialog.Title(), "Injection time self learning calculation - Bench ECU");

        dialog.Click(kStart);
        EXPECT_FALSE(dialog.IsEnabled(kStart) || dialog.IsEnabled(kContinue));
        // Each record takes three phases of the simulated engine, and one more phase leads on from
        // the last: 3 * 40 + 1 = 121 ticks, after which the state reads ACTIVE.
        constexpr int kRecords = 40;
        for (int phase = 0; phase < 3 * kRecords + 1; ++phase) ecu.Tick(kPhaseMilliseconds);
        EXPECT_EQ(dialog.Text(kStateText), "  ACTIVE");
        if (delivery == Delivery::Afterwards) dialog.Inspect("VlxApr");
        host.log.clear();
        dialog.Cancel();

        // The end comes before the stop, since the ECU is stopped by the reset that follows the
        // end.
        EXPECT_THAT(Outcome(), ElementsAre(LoggedEnd(kSetting), kWriteStop, kSendCommand));
        EXPECT_FALSE(dialog.IsOpen());
        const Words truth = TrueTimeMap();
        int visited = 0;
        int wereOff = 0;
        // Nine words come before the axes, and words 1 and 2 hold the axes' lengths, so the cells
        // start at 9 plus both. Cells with a quality of 4998 or more are those the learning has
        // visited. They must lie within 2 percent of the truth, and more than 20 of the 40 must
        // have been further off before.
        for (size_t word = 9 + truth[1] + truth[2]; word < truth.size(); ++word) {
            if (ecu[kQualityMap].Table()[word] < 4998) continue;
            ++visited;
            wereOff += std::abs(guess[word] - truth[word]) > truth[word] / 50;
            EXPECT_NEAR(ecu[kTimeMap].Table()[word], truth[word], 0.02 * truth[word]);
        }
        EXPECT_EQ(visited, kRecords);
        EXPECT_GT(wereOff, kRecords / 2);
        EXPECT_TRUE(ecu.Save());
    }
}

TEST_F(Apr, StartAsksBeforeItResetsWhatWasLearned) {
    CEcu& ecu = Begin(SmallMap(0, 5001));
    // With No the click has no effect at all: no command, no change to the map, and the dialog
    // stays open for the second try.
    user.WillAnswer(false);
    Dialog().Click(kStart);
    EXPECT_THAT(Outcome(), IsEmpty());
    EXPECT_EQ(user.messages.at(0).question, DefaultAnswer::No);
    EXPECT_EQ(user.messages.at(0).icon, Icon::Warning);

    Dialog().Click(kStart);
    EXPECT_EQ(user.TakeMessages(), NameList(2, "This will reset all the previous learning.\nContinue ?"));
    // The qualities are cleared after the command has gone out, because it is the end of its
    // transmission that starts the learning.
    EXPECT_THAT(Outcome(), ElementsAre(kWriteLearn, kSendCommand, LoggedWrite(kQualityMap, SmallMap(0, 0)),
                                       LoggedSend(kQualityMap)));
    // The opening found a quality of 5001, and that verdict stands while the action runs, although
    // the map now holds zeros.
    EXPECT_FALSE(ecu.Save());
    Dialog().Cancel();
    EXPECT_TRUE(ecu.Save()) << "the reset checks the maps again";
}

TEST_F(Apr, ContinueKeepsTheQualitiesOnTheTimeMapsAxes) {
    // The quality map's loads are 300 and 900, the time map's 400 and 800. The two values move
    // over by position and are not interpolated, so 4999 and 30 stay exactly as they were.
    CEcu& ecu = Begin(SmallMap(4999, 30, {300, 900}));
    Dialog().Click(kContinue);
    EXPECT_EQ(ecu[kQualityMap].Table(), SmallMap(4999, 30));
}

TEST_F(Apr, OnlyStartCopesWithAQualityMapOfAnotherShapeOrBeyondTheScale) {
    // One map has three loads instead of two, the other a value above 5000. Start can discard
    // either and begin with zeros, but Continue has to build on it and is therefore disabled.
    for (const Words& unfit : {SmallMap(7, 7, {1, 2, 3}), SmallMap(0, 5001)}) {
        CEcu& ecu = Begin(unfit);
        EXPECT_FALSE(Dialog().IsEnabled(kContinue));
        Dialog().Click(kStart);
        user.TakeMessages();  // the question, if there is something to lose
        EXPECT_EQ(ecu[kQualityMap].Table(), SmallMap(0, 0));

        // This map turns bad after the dialog has opened, when Continue is already enabled. The
        // fault comes to light once the command has gone out, so the action has to end and the
        // reset has to stop the ECU again.
        Begin().Set(kQualityMap, unfit);
        Dialog().Click(kContinue);
        EXPECT_THAT(Outcome(), ElementsAre(kWriteLearn, kSendCommand, LoggedEnd(kSetting), kWriteStop, kSendCommand));
    }

    // These two words give no map whose layout could be relied on, so the action ends even with
    // Start.
    Begin(Sized({1, 2}));
    Dialog().Click(kStart);
    EXPECT_THAT(Outcome(), ElementsAre(kWriteLearn, kSendCommand, LoggedEnd(kSetting), kWriteStop, kSendCommand));
}

TEST_F(Apr, OnlyTheEndOfTheDialogsOwnCommandStartsTheLearning) {
    CEcu& ecu = Begin(SmallMap(10, 10));
    ecu.Set(kCommand, 1);  // answered with a stop command, whose transmission ends too
    EXPECT_TRUE(Dialog().IsEnabled(kStart));

    // Both are held back so that the command's end can arrive late, after the cancel and before
    // any reset. It must not clear the qualities of an action that is already over.
    ecu.endsTransmissions = ecu.resetsEndedActions = false;
    Dialog().Click(kStart);
    EXPECT_THAT(user.TakeMessages(), ElementsAre(StartsWith("This will reset")));
    Dialog().Cancel();
    ecu.Send("FEMSETAPR", kCommand);
    EXPECT_EQ(ecu[kQualityMap].Table(), SmallMap(10, 10));
}

// --- Learning

TEST_F(Apr, EachRecordIsRequestedOnceLearnedAndWrittenBack) {
    CEcu& ecu = Learn();
    // Four reports but two requests: a record is asked for on entering the recording state, and
    // the repeated report asks for nothing. Only after waiting does recording count as new.
    for (const State state : {kRecording, kRecording, kWaiting, kRecording}) ecu.Set(kState, state);
    EXPECT_EQ(Outcome(), NameList(2, Logged("40050", kRecord, "=1")));

    ecu.Set(kRecord, RecordAt(400));
    const std::string readRecord = Logged("40030", kRecord);
    // The quality goes out before the time, each map written and then sent. The cell at load 400
    // rises from 2000 to 2500, a quarter more, and its neighbour at 800 stays at 4000.
    EXPECT_THAT(host.TakeCalls(),
                ElementsAre(readRecord, LoggedWrite(kQualityMap, SmallMap(4999, 0)), "10020", LoggedSend(kQualityMap),
                            LoggedWrite(kTimeMap, SmallMap(2500, 4000)), "10020", LoggedSend(kTimeMap)));

    // The tuner's own edit is built on; an unchanged quality map is not written; nothing is sent to an absent ECU.
    ecu.Set(kTimeMap, SmallMap(1600, 3000));
    ecu.Disconnect();
    // The same measurement now moves the cell half as far as the first did: from 1600 to 1800, an
    // eighth instead of a quarter. It starts from the tuner's 1600 and not from the 2500 learned
    // before.
    ecu.Set(kRecord, RecordAt(400));
    EXPECT_THAT(Outcome(), ElementsAre(LoggedWrite(kTimeMap, SmallMap(1800, 3000))));
}

TEST_F(Apr, UnusableRecordTeachesNothing) {
    CEcu& ecu = Learn();
    // One good record first, so that the bad ones meet a learning that is known to work.
    ecu.Set(kRecord, RecordAt(400));
    host.log.clear();

    // One word short, then one word long, then a valid record whose reading fails. Only the last
    // is worth a message. None of them may write a map or spoil the document for saving.
    ecu.Set(kRecord, Sized({3000, 3000, 400, 400, 3000, 400}));
    ecu.Set(kRecord, Sized({3000, 3000, 400, 400, 3000, 400, 0, 0}));
    host.Fail(0x40030, kRecord);
    ecu.Set(kRecord, RecordAt(400));

    EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("Dll data error")));
    EXPECT_THAT(Outcome(), IsEmpty());
    Dialog().Cancel();
    EXPECT_TRUE(ecu.Save());
}

TEST_F(Apr, RecordThatArrivesDuringAWriteIsNotLost) {
    host.delivery = Delivery::InsideTheCall;
    CEcu& ecu = Learn();
    // The second record comes in while the first is still being written. It has to wait and be
    // learned afterwards, on top of the first: 2000 becomes 2500 and 4000 becomes 5000. Were it
    // dropped, the second cell would stay at 4000; were it learned at once, the two passes could
    // overwrite each other's maps.
    host.During(0x40032, kQualityMap, [&] { ecu.Set(kRecord, RecordAt(800)); });

    ecu.Set(kRecord, RecordAt(400));

    EXPECT_EQ(ecu[kTimeMap].Table(), SmallMap(2500, 5000));
    EXPECT_EQ(ecu[kQualityMap].Table(), SmallMap(4999, 4999));
}

// --- Ending

TEST_F(Apr, OffStateEndsTheLearningUnlessItIsTheFirstReport) {
    CEcu& ecu = Learn();
    // The first report after the start may still be the state from before the command, so an off
    // state is let pass. A connection makes the next report count as the first again, and only the
    // off state after that one means that the ECU has given up.
    ecu.Set(kState, kOff);
    ecu.Connect();
    ecu.Set(kState, kOff);
    EXPECT_THAT(Ends(), IsEmpty());

    ecu.Set(kState, kOff);
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre(AboutMachine("Data not received from the ECU\nSelf learning canceled")));
    EXPECT_THAT(Ends(), ElementsAre(LoggedEnd(kSetting)));
}

TEST_F(Apr, ReconnectionWithoutALambdaProbeEndsTheAction) {
    CEcu& ecu = Learn();
    // The loss of the probe alone does not end the action, even after a notice. It is judged when
    // the ECU connects again.
    SetSensor(ecu, kLambda, kUnusedSensor);
    ecu.Notify(kSensorTable);
    EXPECT_THAT(Ends(), IsEmpty());
    ecu.Connect();
    EXPECT_THAT(Ends(), ElementsAre(LoggedEnd(kSetting)));
}

// Whatever ends the action, the tuner has been told that the learning is aborted: the map is not rewritten after it.
TEST_F(Apr, NothingIsLearnedWrittenOrAskedForOnceTheActionHasEnded) {
    // Each error comes for what the action has asked for: the command, a record, the time map.
    const auto failing = [](const char* onError, const char* variable, const std::function<void(CEcu&)>& ask) {
        // The transmission is kept open and the error stored before the request goes out, so that
        // the message finds a pending transmission and a non-zero error on the very variable it
        // names.
        return [=](CEcu& ecu) {
            ecu.endsTransmissions = false;
            ecu[variable].transmissionError = 7;
            if (ask) ask(ecu);
            ecu.Send(onError, variable);
        };
    };
    const auto askForRecord = [](CEcu& ecu) { ecu.Set(kState, kRecording); };
    const auto sendTimeMap = [](CEcu& ecu) { ecu.Set(kRecord, RecordAt(400)); };
    const auto refusing = [&](uint32_t code) {
        // The refusal lasts for this one record. It is lifted before the case returns, or the
        // checks that follow could pass merely because the host still refuses.
        return [&, code](CEcu& ecu) {
            host.Fail(code, kTimeMap);
            ecu.Set(kRecord, RecordAt(400));
            host.ClearInterceptors();
        };
    };
    // Three ways to learn of a failed transmission, two calls refused by the host, and a
    // connection without the probe. All must leave the action in the same ended state.
    const struct {
        const char* what;
        std::function<void(CEcu&)> end;
    } cases[] = {
        {"the command's transmission fails", failing("ERRSETAPR", kCommand, nullptr)},
        {"the learning data's transmission fails", failing("ERQSETAPR", kRecord, askForRecord)},
        {"the time map's transmission fails", failing("ERTSETAPR", kTimeMap, sendTimeMap)},
        {"the time map's write is refused", refusing(0x40032)},
        {"the time map's transmission is refused", refusing(0x40050)},
        {"the ECU comes back without its lambda probe",
         [](CEcu& ecu) {
             SetSensor(ecu, kLambda, kUnusedSensor);
             ecu.Notify(kSensorTable);
             ecu.Connect();
         }},
    };
    for (const MachineIndex index : {kDocument, kLiveMachine}) {
        for (const auto& [what, end] : cases) {
            SCOPED_TRACE(std::string(what) + (index == kDocument ? ", document" : ", live"));
            CEcu& ecu = Learn(index);
            // The action has ended but is not reset yet. In this gap the dialog's data may still
            // exist, so a late state or record could reach it.
            ecu.resetsEndedActions = false;
            end(ecu);
            user.TakeMessages();
            EXPECT_THAT(Ends(), ElementsAre(LoggedEnd(kSetting)));
            // Taken after the end, since in some cases the time map has already been changed by
            // the record that led to the failure.
            const Words times = ecu[kTimeMap].Table();

            ecu.Set(kState, kRecording);
            ecu.Set(kRecord, RecordAt(800));
            EXPECT_THAT(host.TakeCalls({0x40032, 0x40050}), IsEmpty());
            EXPECT_EQ(ecu[kTimeMap].Table(), times);
            // Done by hand because the automatic reset is off. The next case then begins without
            // an action left over.
            ecu.Reset(kSetting);
        }
    }
}

TEST_F(Apr, MapThatBecomesUnusableStopsTheLearning) {
    // Loads of 5 and 4 do not rise, an empty map has no layout, and three loads are sound in
    // themselves but do not match the two of the quality map.
    const struct {
        const char* map;
        Words words;
        const char* line;
    } cases[] = {
        {kTimeMap, SmallMap(1, 1, {5, 4}), kBadTimeMap},
        {kQualityMap, Sized({}), kBadQualityMap},
        {kTimeMap, SmallMap(1, 1, {1, 2, 3}), "Injection time and self learning quality maps not compatible"},
    };
    for (const auto& [map, words, line] : cases) {
        CEcu& ecu = Learn();
        ecu.resetsEndedActions = false;
        ecu.Set(map, words);
        // The record is what brings the learning to look at the maps. It must write neither of
        // them, so the end is the only outcome, and the report says stopped where an opening would
        // say impossible.
        ecu.Set(kRecord, RecordAt(400));
        EXPECT_THAT(user.ReportLines(), ElementsAre(kStopped, line));
        EXPECT_THAT(Outcome(), ElementsAre(LoggedEnd(kSetting)));
    }
}

TEST_F(Apr, TransmissionErrorNamesItsVariable) {
    const struct {
        const char* onError;
        const char* variable;
        std::function<void(CEcu&)> ask;
    } cases[] = {
        {"ERRSETAPR", kCommand, [](CEcu&) {}},
        {"ERQSETAPR", kRecord, [](CEcu& ecu) { ecu.Set(kState, kRecording); }},
        {"ERTSETAPR", kTimeMap, [](CEcu& ecu) { ecu.Set(kRecord, RecordAt(400)); }},
    };
    for (const auto& [onError, variable, ask] : cases) {
        SCOPED_TRACE(onError);
        CEcu& ecu = Learn();
        ecu.endsTransmissions = false;
        ask(ecu);
        // The state variable gets the same error, so only the name can tell the two messages
        // apart. The first one is for a variable the action did not ask for and has to be ignored,
        // which leaves one message and one end.
        ecu[variable].transmissionError = ecu[kState].transmissionError = 7;
        ecu.Send(onError, kState);
        ecu.Send(onError, variable);
        EXPECT_THAT(user.TakeMessages(), ElementsAre(StartsWith(AboutMachine(ecu[variable].label + "\nFinal trans"))));
        EXPECT_THAT(Ends(), ElementsAre(LoggedEnd(kSetting)));
    }
}

// Once the command's end has started the learning, the ECU sends its records by itself and both maps go back to it
// after each one: an error of either ends the learning, which then writes and asks for nothing more. Before, the host
// reports what some other part of it asked for, and the learning goes on.
TEST_F(Apr, AnErrorOfTheDataOrOfTheTimeMapEndsTheLearningOnceItHasStarted) {
    // The order matters: each phase includes the steps of those before it, which is why the
    // conditions below compare with >=.
    enum Phase { kBeforeStart, kAfterStart, kAfterCommandsEnd, kAfterRecord };
    const struct {
        const char* onError;
        const char* variable;
    } errors[] = {{"ERTSETAPR", kTimeMap}, {"ERQSETAPR", kRecord}};
    for (const auto& [onError, variable] : errors) {
        for (const Phase phase : {kBeforeStart, kAfterStart, kAfterCommandsEnd, kAfterRecord}) {
            SCOPED_TRACE(std::string(onError) + ", phase " + std::to_string(phase));
            CEcu& ecu = Begin();
            ecu.endsTransmissions = false;
            ecu.resetsEndedActions = false;
            if (phase >= kAfterStart) Dialog().Click(kContinue);
            // Sent by hand, because transmissions do not end by themselves here. It marks the
            // border between errors that are ignored and errors that end the learning.
            if (phase >= kAfterCommandsEnd) ecu.Send("FEMSETAPR", kCommand);
            if (phase >= kAfterRecord) ecu.Set(kRecord, RecordAt(400));
            const Words times = ecu[kTimeMap].Table();

            ecu[variable].transmissionError = 5;
            ecu.Send(onError, variable);
            // Cleared again, so that the steps that follow are not judged by an error already
            // dealt with.
            ecu[variable].transmissionError = 0;
            if (phase >= kAfterCommandsEnd) {
                EXPECT_THAT(user.TakeMessages(),
                            ElementsAre(StartsWith(AboutMachine(ecu[variable].label + "\nFinal trans"))));
                EXPECT_THAT(Ends(), ElementsAre(LoggedEnd(kSetting)));
                host.log.clear();
                ecu.Set(kState, kRecording);
                ecu.Set(kRecord, RecordAt(800));
                EXPECT_THAT(host.TakeCalls({0x40032, 0x40050}), IsEmpty());
                EXPECT_EQ(ecu[kTimeMap].Table(), times);
            } else {
                EXPECT_THAT(user.TakeMessages(), IsEmpty());
                EXPECT_THAT(Ends(), IsEmpty());
                // In the later of the two early phases Continue has been clicked already, so only
                // the earliest still needs it. Then the command's end has to start the learning as
                // if the error had never come, and a record takes the cell from 2000 to 2500.
                if (phase == kBeforeStart) Dialog().Click(kContinue);
                ecu.Send("FEMSETAPR", kCommand);
                EXPECT_FALSE(Dialog().IsEnabled(kStart) || Dialog().IsEnabled(kContinue)) << "not started";
                ecu.Set(kRecord, RecordAt(400));
                EXPECT_EQ(ecu[kTimeMap].Table(), SmallMap(2500, 4000)) << "the record has not been learned";
                EXPECT_THAT(Ends(), IsEmpty());
            }
            ecu.Reset(kSetting);
        }
    }
}

// The host may end the learning from inside any of its calls, with the error of something that the action has asked
// for. The step that made that call goes no further: it writes and asks for nothing more. Undisturbed, each step makes
// its calls as ever.
TEST_F(Apr, EachStepOfTheLearningStopsInsideTheCallInWhichItEnds) {
    struct Error {
        const char* onError;
        const char* variable;
    };
    const Error command{"ERRSETAPR", kCommand}, data{"ERQSETAPR", kRecord}, timeMap{"ERTSETAPR", kTimeMap};
    // The dialog has sent its command, whose end has not been reported yet.
    const auto commandSent = [this](const Words& qualities) {
        // The step runs long after commandSent has returned, so the qualities are captured by
        // value. The return type is spelled out because the lambda would otherwise return a copy
        // of the ECU, and the test would act on that.
        return [this, qualities]() -> CEcu& {
            CEcu& ecu = Begin(qualities);
            ecu.endsTransmissions = ecu.resetsEndedActions = false;
            Dialog().Click(kContinue);
            return ecu;
        };
    };
    const auto learning = [this]() -> CEcu& {
        CEcu& ecu = Learn();
        ecu.endsTransmissions = ecu.resetsEndedActions = false;
        return ecu;
    };
    // Each step lists its calls as they are when nothing interferes. The errors are those that can
    // end the learning at that stage: before the command's end only its own counts, afterwards
    // those of the record and of the time map.
    const struct {
        const char* step;
        std::function<CEcu&()> prepare;
        std::function<void(CEcu&)> take;
        NameList calls;
        std::vector<Error> errors;
    } steps[] = {
        {"the tuner clicks again before the ECU has had the command",
         commandSent(SmallMap(0, 0)),
         [this](CEcu&) { Dialog().Click(kContinue); },
         NameList{kWriteLearn, "10020", kSendCommand},
         {command}},
        {"the command's end puts the qualities on the time map's loads",
         commandSent(SmallMap(0, 0, {300, 900})),
         [](CEcu& ecu) { ecu.Send("FEMSETAPR", kCommand); },
         NameList{LoggedWrite(kQualityMap, SmallMap(0, 0)), "10020", LoggedSend(kQualityMap)},
         {command}},
        {"the RECORD state",
         learning,
         [](CEcu& ecu) { ecu.Set(kState, kRecording); },
         NameList{Logged("40030", kState), Logged("40031", kState, "=0"), Logged("40050", kRecord, "=1")},
         {data, timeMap}},
        {"a record",
         learning,
         [](CEcu& ecu) { ecu.Set(kRecord, RecordAt(400)); },
         NameList{Logged("40030", kRecord), LoggedWrite(kQualityMap, SmallMap(4999, 0)), "10020",
                  LoggedSend(kQualityMap), LoggedWrite(kTimeMap, SmallMap(2500, 4000)), "10020", LoggedSend(kTimeMap)},
         {data, timeMap}},
    };
    for (const auto& [step, prepare, take, calls, errors] : steps) {
        SCOPED_TRACE(step);
        // The undisturbed run comes first and proves the list of calls, as the runs below use its
        // positions to decide where to strike.
        CEcu& undisturbed = prepare();
        host.log.clear();
        take(undisturbed);
        EXPECT_EQ(host.TakeCalls(), calls);
        EXPECT_THAT(user.TakeMessages(), IsEmpty());

        for (const auto& [onError, variable] : errors) {
            // One run for each error and each call: 3, 3, 6 and 14 for the four steps, 26 in all.
            for (size_t inside = 0; inside < calls.size(); ++inside) {
                SCOPED_TRACE(std::string(onError) + " inside " + calls[inside]);
                CEcu& ecu = prepare();
                host.log.clear();
                size_t made = 0;
                // Counts the calls and sends the error during the one at the chosen position. The
                // counter moves on before the message goes out, so calls made from inside it do
                // not set it off again. Returning nothing lets the host answer as usual.
                host.Intercept([&](const Call&) -> std::optional<Answer> {
                    if (made++ == inside) {
                        ecu[variable].transmissionError = 7;
                        ecu.Send(onError, variable);
                    }
                    return std::nullopt;
                });
                take(ecu);
                host.ClearInterceptors();

                // The log is taken out whole, because what follows needs the order of the calls
                // around the end and not just those of one code.
                const std::vector<Call> log = std::exchange(host.log, {});
                NameList before;
                // Up to and including the disturbed call nothing may differ from the undisturbed
                // run. What follows it depends on where the error struck.
                for (size_t call = 0; call <= inside && call < log.size(); ++call) before.push_back(log[call].Text());
                EXPECT_EQ(before, NameList(calls.begin(), calls.begin() + inside + 1));
                EXPECT_THAT(user.TakeMessages(),
                            ElementsAre(StartsWith(AboutMachine(ecu[variable].label + "\nFinal trans"))));
                EXPECT_EQ(std::ranges::count(log, 0x30003u, &Call::code), 1);
                NameList late;
                // Other calls may still follow the end, but no write (0x40032) and no transmission
                // (0x40050).
                for (auto call = std::ranges::find(log, 0x30003u, &Call::code); call != log.end(); ++call) {
                    if (call->code == 0x40032 || call->code == 0x40050) late.push_back(call->Text());
                }
                EXPECT_THAT(late, IsEmpty()) << "after the end";
            }
        }
    }
}

TEST_F(Apr, FailedWriteEndsTheActionAndSwallowsNoLaterNotice) {
    for (const char* map : {kTimeMap, kQualityMap}) {
        CEcu& ecu = Learn();
        host.Fail(0x40032, map);
        ecu.Set(kRecord, RecordAt(400));
        EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("Dll data error")));
        EXPECT_THAT(Ends(), ElementsAre(LoggedEnd(kSetting)));
        // A failed write brings no notice of its own. If the learning still expected one, it would
        // take this change for it and overlook the empty map, and the document could then be
        // saved.
        ecu.Set(map, Sized({}));
        EXPECT_FALSE(ecu.Save());
    }

    CEcu& ecu = Begin();
    // The command cannot be written, neither as the start nor as the stop that follows at the
    // reset, hence two messages but one end. Once the host accepts writes again, a foreign
    // learning command is put back to 0 as usual.
    host.Fail(0x40032, kCommand);
    Dialog().Click(kStart);
    EXPECT_EQ(user.TakeMessages().size(), 2) << "the start, and the stop at the reset";
    EXPECT_THAT(Ends(), ElementsAre(LoggedEnd(kSetting)));
    host.ClearInterceptors();
    ecu.Set(kCommand, 1);
    EXPECT_EQ(ecu[kCommand].Number(), 0);
}

// A document has no ECU to learn: its action is refused, and held until the reset comes by hand. Its command word is
// what an importation could have left. The host closes the documents before it unloads a plug-in.
TEST_F(Apr, EcuIsStoppedWhenTheDocumentClosesAndAgainAtTheReset) {
    // The count is how many times the stop goes out. Closing stops the ECU, and a reset after it
    // does so once more, whereas a reset or an unloading alone does it once.
    const struct {
        const char* way;
        std::function<void(CEcu&)> end;
        int stops;
    } ways[] = {
        {"close, then reset",
         [](CEcu& ecu) {
             ecu.Close();
             ecu.Reset(kSetting);
         },
         2},
        {"reset", [](CEcu& ecu) { ecu.Reset(kSetting); }, 1},
        {"unloading", [this](CEcu&) { host.UnloadAll(); }, 1},
    };
    for (const MachineIndex index : {kDocument, kLiveMachine}) {
        const NameList stop = index == kDocument ? NameList{kWriteStop} : NameList{kWriteStop, kSendCommand};
        for (const auto& [way, end, stops] : ways) {
            SCOPED_TRACE(way);
            CEcu& ecu = index == kDocument ? Open(kDocument) : Learn();
            if (index == kDocument) {
                ecu.resetsEndedActions = false;
                ecu.Start(kSetting);
                user.TakeMessages();
                // Assigned directly and not through Set, which would notify the plug-in and have
                // the 1 answered with a stop before the test begins.
                ecu[kCommand].value = 1;
                host.log.clear();
            }
            ASSERT_EQ(ecu[kCommand].Number(), 1);
            const bool unloads = way == std::string("unloading");  // which takes the machine away

            end(ecu);

            NameList expected;
            // On the live machine a stop is two calls, the write and the transmission, so closing
            // and then resetting gives four lines there and two on the document.
            for (int i = 0; i < stops; ++i) expected.insert(expected.end(), stop.begin(), stop.end());
            EXPECT_EQ(Outcome(), expected) << index;
            if (!unloads) {
                EXPECT_EQ(ecu[kCommand].Number(), 0) << index;
            }
        }
    }
}

// The earlier dialog's learning goes with it, also when the take-over comes from inside one of its writes: what it
// wrote is not transmitted for the newer action.
TEST_F(Apr, TakeOverReplacesTheDialog) {
    for (const bool insideAWrite : {false, true}) {
        SCOPED_TRACE(insideAWrite ? "inside a write" : "between two records");
        CEcu& ecu = Learn();
        const CForm earlier = Dialog();

        if (insideAWrite) {
            // The new action starts while the earlier learning is inside its first write. That
            // write is already logged, but neither its transmission nor the time map may follow.
            host.During(0x40032, kQualityMap, [&] { ecu.Start(kSetting); });
            ecu.Set(kRecord, RecordAt(400));
            EXPECT_THAT(Outcome(), ElementsAre(LoggedWrite(kQualityMap, SmallMap(4999, 0))));
        } else {
            ecu.Start(kSetting);
        }

        EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("An other action is running")));
        EXPECT_FALSE(earlier.IsOpen());
        // The new dialog has to learn in its own right: a record takes the cell from 2000 to 2500,
        // and the neighbour stays at 4000.
        Dialog().Click(kContinue);
        ecu.Set(kRecord, RecordAt(400));
        EXPECT_EQ(ecu[kTimeMap].Table(), SmallMap(2500, 4000));
    }
}

TEST_F(Apr, DialogSurvivesAResetOrACloseFromInsideItsOwnWork) {
    // Both take away the dialog while one of its functions is still running further down the
    // stack, which must not touch it again when control comes back.
    const std::function<void(CEcu&)> interruptions[] = {[](CEcu& ecu) { ecu.Reset(kSetting); }, &CEcu::Close};
    for (const auto& interrupt : interruptions) {
        CEcu& asking = Begin(SmallMap(10, 10));
        // Strikes while the question is on the screen. The answer that comes back belongs to a
        // dialog that is gone, so no learning command may follow it.
        user.DuringMessage([&] { interrupt(asking); });
        Dialog().Click(kStart);
        EXPECT_EQ(user.TakeMessages().size(), 1);
        EXPECT_THAT(Outcome(), Not(Contains(kWriteLearn)));

        CEcu& writing = Learn();
        // Strikes inside the first write of a record. The quality map keeps what was being
        // written, but the time map must still hold 2000 and 4000.
        host.During(0x40032, kQualityMap, [&] { interrupt(writing); });
        writing.Set(kRecord, RecordAt(400));
        EXPECT_THAT(Outcome(), ElementsAre(LoggedWrite(kQualityMap, SmallMap(4999, 0)), kWriteStop, kSendCommand))
            << "nothing is transmitted after the interruption but the ECU's stop";
        EXPECT_EQ(writing[kTimeMap].Table(), SmallMap(2000, 4000));
        EXPECT_EQ(user.Windows().size(), 0);
    }
}

// --- Displays

TEST_F(Apr, DisplaysStatesAndQualities) {
    struct Case {
        int32_t value, flag;
        const char* text;
    };
    // With a flag the value is a change centred on 0x8000: 0x7FFB is 5 below and 0x800C is 12
    // above. The change to a state shows STABLE when it is zero.
    const Case states[] = {
        {0, 0, "     OFF"},      {1, 0, " WAITING"},      {2, 0, "  ACTIVE"},
        {3, 0, "  RECORD"},      {4, 0, "   ERROR"},      {-1, 0, "   ERROR"},
        {0x8000, 1, "->STABLE"}, {0x7FFB, 1, "      -5"}, {0x800C, 2, "     +12"},
    };
    // The scale is not linear: 2500, half of 5000, reads 10.807. A change counts double, so 2499
    // above the centre reads like the quality 4998, namely 96.638, and 2500 is the limit either
    // way. INT_MIN is there because taking 0x8000 from it does not fit in 32 bits; a subtraction
    // that wrapped round would end up far above the centre instead of below.
    const Case qualities[] = {
        {5001, 0, "  ERROR+"},
        {5000, 0, " 100.000"},
        {4999, 0, "  98.229"},
        {4998, 0, "  96.638"},
        {2500, 0, "  10.807"},
        {0, 0, "   0.000"},
        {-1, 0, "  ERROR-"},
        {0x8000, 1, "+000.000"},
        {0x8000 + 2499, 1, "+096.638"},
        {0x8000 + 2500, 1, "+100.000"},
        {0x8000 + 2501, 1, "  ERROR+"},
        {0x8000 - 2500, 1, "-100.000"},
        {0x8000 - 2501, 1, "  ERROR-"},
        {INT_MIN, 1, "  ERROR-"},
    };
    // Installing is enough, as these two displays depend on no opened document.
    Install();
    for (const auto& [value, flag, text] : states) EXPECT_EQ(host.Display("STAAPPREN", value, flag), text);
    for (const auto& [value, flag, text] : qualities) EXPECT_EQ(host.Display("QUALAPP", value, flag), text);
}

}  // namespace
}  // namespace tarvic::standin::apr
