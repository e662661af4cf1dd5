#include "tests/VlyTmo/TmoTest.h"

namespace tarvic::standin::tmo {
namespace {

constexpr const char* kNotReceivedText = "The data to be tuned has not been received";
constexpr const char* kFormatText = "Config table format unknown";

TEST_F(Tmo, OpeningReadsTheRecordAndTheCoilMap) {
    CEcu& ecu = Install();
    const auto nameOf = [&](const char* variable) { return "40002 =" + std::to_string(ecu.Id(variable)); };

    ecu.Open();

    EXPECT_THAT(
        host.TakeCalls(),
        ElementsAre("102", "10022", "10022", "200 =5", "20050 VALUSER_LSTSEL", Logged("40030", kDescriptor),
                    nameOf(kRecord), Logged("40030", kRecord), nameOf(kCoilMap), Logged("40030", kCoilMap), "10022",
                    Logged("40000", kRecord), Logged("40005", kRecord), Logged("40006", kRecord, "=0")));
    EXPECT_TRUE(ecu.Save());
}

TEST_F(Tmo, DocumentIsUnusableWithoutItsCoilMapOrUserList) {
    const std::function<void(CEcu&)> damages[] = {[](CEcu& ecu) { ecu.Remove(kCoilMap); },
                                                  [](CEcu& ecu) { ecu.constants.clear(); }};
    for (const auto& damage : damages) {
        CEcu& ecu = Install();
        damage(ecu);
        ecu.Open();
        EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("engine commands tests calibration aborted")));
        EXPECT_FALSE(ecu.Save());
    }
}

TEST_F(Tmo, CheckKnowsTheCommandWord) {
    const NameList error{"Error in engine commands tests configuration"};
    const NameList unknownType{"Unknown engine commands tests configuration type"};
    const NameList unknownFormat{"KARTO MAJOR ERROR", "This Karto cannot be used and cannot be saved:",
                                 "Engine commands tests configuration not known by the ECU"};
    const struct {
        Words record;
        NameList report;
    } cases[] = {
        {Sized({0x0001, 0, 0}), {}},    {Sized({0x2100, 0, 0}), unknownType}, {Sized({0x7002, 0, 0}), unknownType},
        {Sized({0x6000, 0, 0}), error}, {Sized({0x0002, 0, 0}), error},       {Sized({0xC001, 2400, 1000}), {}},
        {Sized({0, 0}), unknownFormat}, {Sized({0, 0, 0, 0}), unknownFormat}, {kIdle, {}},
    };
    CEcu& ecu = Open(kDocument, Condition::Faulty);
    EXPECT_EQ(user.ReportLines(), error);
    for (const auto& [record, report] : cases) {
        SCOPED_TRACE(testing::PrintToString(record));
        ecu.Set(kRecord, record);
        EXPECT_EQ(user.ReportLines(), report);
        EXPECT_EQ(ecu[kRecord].IsMarkedFaulty(), !report.empty());
        EXPECT_EQ(ecu.Save(), report.empty());
    }
}

TEST_F(Tmo, TestIsRefusedWithoutAMachineOrUsableData) {
    const auto uniformMap = [](const Words& speeds, uint16_t cell) {
        return MapWords(speeds, {12000}, [cell](size_t, size_t) { return cell; });
    };
    const struct {
        std::function<void(CEcu&)> damage;
        const char* message;
    } cases[] = {
        {[](CEcu& ecu) { ecu.connected = false; }, "Machine connection switch off"},
        {[](CEcu& ecu) { ecu[kRecord].attributes = kNotReceived; }, kNotReceivedText},
        {[](CEcu& ecu) { ecu[kCoilMap].attributes = kNotReceived; }, kNotReceivedText},
        {[&](CEcu& ecu) { ecu[kCoilMap].value = uniformMap({3000}, 0); }, kNotReceivedText},
        {[](CEcu& ecu) { ecu[kRecord].value = Sized({0}); }, kFormatText},
        {[&](CEcu& ecu) {
             ecu[kCoilMap].value = uniformMap({3000, 3000}, 4000);
         },
         kFormatText},
        {[](CEcu& ecu) { ecu.Remove(kSupplyVoltage); }, kFormatText},
    };
    for (const auto& [damage, message] : cases) {
        CEcu& ecu = Install(kLiveMachine);
        damage(ecu);
        ecu.Open();

        ecu.Start(kTest);

        const NameList messages = user.TakeMessages();
        ASSERT_THAT(messages, Not(IsEmpty()));
        EXPECT_THAT(messages.back(), HasSubstr(message));
        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kTest)));
    }
}

TEST_F(Tmo, TestWaitsForTheRestartFiresAndReturnsToNormalMode) {
    for (const Delivery delivery : {Delivery::Afterwards, Delivery::InsideTheCall}) {
        host.delivery = delivery;
        CEcu& ecu = Open(kLiveMachine);
        ecu[kSupplyVoltage].value = 13000;
        user.InDialog([&](CForm& dialog) {
            dialog.Inspect("VlyTmo-waiting");
            EXPECT_EQ(dialog.Title(), "Engine commands tests execution Bench ECU");
            EXPECT_TRUE(dialog.IsVisible(kWaiting));
            EXPECT_FALSE(dialog.IsVisible(kInjectionA) || dialog.IsVisible(kRunStop));

            ecu.Tick(kRestartMilliseconds);
            EXPECT_FALSE(dialog.IsVisible(kWaiting) || dialog.IsEnabled(kRunStop));
            dialog.Click(kIgnitionB);
            dialog.Click(kRunStop);
            dialog.Inspect("VlyTmo");
            EXPECT_FALSE(dialog.IsEnabled(kInjectionA));
            ecu.Tick(3000);
            EXPECT_EQ(ecu[kActivity].Text(), "Ignition B, 2700 us");
            EXPECT_EQ(ecu[kFirings].Number(), 3);

            dialog.Click(kRunStop);
            dialog.Escape();
            dialog.Ok();
        });

        ecu.Start(kTest);

        const std::string sent = LoggedSend(kRecord);
        EXPECT_THAT(
            host.TakeCalls(kOutcome),
            ElementsAre(LoggedWrite(kRecord, kIdle), sent, LoggedWrite(kRecord, {8, 0xC001, 2700, 1000}), sent,
                        LoggedWrite(kRecord, kIdle), sent, LoggedWrite(kRecord, kNormal), sent, LoggedEnd(kTest)));
        ecu.Tick(kRestartMilliseconds);
        EXPECT_EQ(ecu[kActivity].Text(), "Normal mode");
    }
}

TEST_F(Tmo, EachButtonFiresItsOwnOutput) {
    CEcu& ecu = Open(kLiveMachine);
    ecu[kSupplyVoltage].value = 12000;
    WhenReady(ecu, [&](CForm& dialog) {
        for (int i = 0; i < 8; ++i) {
            const bool ignition = i >= 4;
            const std::string name = (ignition ? "ignition " : "injection ") + std::string(1, 'A' + i % 4);
            dialog.Click(kInjectionA + i);
            EXPECT_EQ(dialog.Text(kRunStop), "RUN test " + name);
            dialog.Click(kRunStop);
            EXPECT_EQ(dialog.Text(kRunStop), "STOP test " + name);
            EXPECT_THAT(ecu[kRecord].Table(),
                        ElementsAre(8, (ignition ? 0xC000 : 0xA000) + i % 4, ignition ? 3000 : 10000, 1000));
            // Channels C and D would not pass the check.
            EXPECT_THAT(user.ReportLines(), IsEmpty());
            dialog.Click(kRunStop);
        }
        dialog.Ok();
    });
    EXPECT_TRUE(ecu.Save());
}

TEST_F(Tmo, LeavingWhileWaitingHasToBeConfirmed) {
    CEcu& ecu = Open(kLiveMachine);
    user.WillAnswer(false);
    user.WillAnswer(true);
    user.InDialog([&](CForm& dialog) {
        dialog.Ok();
        EXPECT_EQ(ecu[kRecord].Table(), kIdle);
        dialog.Ok();
    });

    ecu.Start(kTest);

    EXPECT_EQ(ecu[kRecord].Table(), kNormal);
    EXPECT_EQ(user.messages.at(0).icon, Icon::Warning);
    const auto question = StartsWith(AboutMachine("\nIT IS NOT RECOMMENDED"));
    EXPECT_THAT(user.TakeMessages(), ElementsAre(question, question));
}

TEST_F(Tmo, LosingTheMachineEndsTheTest) {
    CEcu& ecu = Open(kLiveMachine);
    WhenReady(ecu, [&](CForm& dialog) {
        dialog.Click(kInjectionD);
        dialog.Click(kRunStop);
        ecu[kRecord].property23 = ecu[kRecord].property24 = 1;
        host.log.clear();
        ecu.Disconnect();
    });
    EXPECT_THAT(host.TakeCalls(kOutcome),
                ElementsAre(Logged("40050", kRecord, "=1"), LoggedWrite(kRecord, kNormal), LoggedEnd(kTest)));
}

TEST_F(Tmo, AnEcuAlreadyInTestModeIsNotWaitedFor) {
    CEcu& ecu = Install(kLiveMachine);
    // Its check finds an error, which does not stand in the way of a test.
    ecu[kRecord].value = Words{8, 0xA003, 10000, 1000};
    ecu.Open();
    user.InDialog([&](CForm& dialog) {
        EXPECT_TRUE(dialog.IsVisible(kInjectionA) && dialog.IsEnabled(kInjectionA));
        EXPECT_FALSE(dialog.IsChecked(kInjectionA) || dialog.IsEnabled(kRunStop));
        ecu.Disconnect();
    });

    ecu.Start(kTest);

    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedWrite(kRecord, kIdle), LoggedSend(kRecord),
                                                      LoggedWrite(kRecord, kNormal), LoggedEnd(kTest)));
    EXPECT_TRUE(ecu.Save());
}

TEST_F(Tmo, TheDialogClosesWhenTheEcuReportsNormalMode) {
    CEcu& ecu = Open(kLiveMachine);
    WhenReady(ecu, [&](CForm&) { ecu.RunCommand(kLeaveTestMode); });
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kTest)));
}

// However the host ends the dialog, the ECU is not left in test mode.
TEST_F(Tmo, EndingTheTestOtherThanByExitTestsReturnsTheEcuToNormalMode) {
    const EndOfTest close = [this](CEcu& ecu, CForm&) { host.log.clear(), ecu.Close(); };
    const EndOfTest reset = [this](CEcu& ecu, CForm&) { host.log.clear(), ecu.Reset(kTest); };
    // A second start opens a newer dialog, which stops the output but stays in test mode, over the first one.
    const auto underATakeOver = [&](const EndOfTest& end) -> EndOfTest {
        return [&, end](CEcu& ecu, CForm&) {
            user.InDialog([&](CForm& newer) {
                EXPECT_EQ(ecu[kRecord].Table(), kIdle);
                end(ecu, newer);
            });
            ecu.Start(kTest);
            EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("An other calibration is running")));
        };
    };
    const struct {
        const char* way;
        EndOfTest end;
    } ways[] = {{"close", close},
                {"reset", reset},
                {"take-over, close", underATakeOver(close)},
                {"take-over, reset", underATakeOver(reset)}};
    for (const MachineIndex index : {kDocument, kLiveMachine}) {
        for (const auto& [way, end] : ways) {
            SCOPED_TRACE(testing::Message() << way << " on machine " << index);
            CEcu& ecu = WhileFiring(index, end);

            EXPECT_EQ(ecu[kRecord].Table(), kNormal);
            EXPECT_THAT(host.TakeCalls({0x40032, 0x40050}), ElementsAreArray(ReturnToNormalMode(index)));
            if (ecu.Index() < kFirstLiveMachine) continue;
            ecu.Tick(kRestartMilliseconds);
            EXPECT_EQ(ecu[kActivity].Text(), "Normal mode");
        }
    }
}

TEST_F(Tmo, TheHostsOwnRecordDecidesWhetherTheEcuIsReturnedToNormalMode) {
    const Words unknownType{8, 0x9000, 0, 0};
    const Words unknownFormat = Sized({0xA000, 0});
    // Without a change notice, only the host has the new record.
    const auto unnotified = [](const Words& record) { return [record](CEcu& ecu) { ecu[kRecord].value = record; }; };
    const auto notified = [](const Words& record) { return [record](CEcu& ecu) { ecu.Set(kRecord, record); }; };
    const auto failing = [this](uint32_t code) { return [this, code](CEcu&) { host.Fail(code); }; };
    const NameList written{LoggedWrite(kRecord, kNormal)};
    const NameList sent{LoggedWrite(kRecord, kNormal), LoggedSend(kRecord)};
    const NameList failure{AboutMachine("Action canceled\nDll data error")};
    const struct {
        std::function<void(CEcu&)> before;
        Words left;
        NameList calls;
        NameList messages;
    } cases[] = {
        {unnotified(unknownType), unknownType, {}, {}},   {unnotified(kNormal), kNormal, {}, {}},
        {notified(unknownFormat), unknownFormat, {}, {}}, {failing(0x40032), kFiringInjectionA, written, failure},
        {failing(0x40050), kNormal, sent, failure},
    };
    for (const auto& [before, left, calls, messages] : cases) {
        SCOPED_TRACE(testing::PrintToString(left));
        CEcu& ecu = WhileFiring(kLiveMachine, [&](CEcu& ecu, CForm&) {
            before(ecu);
            host.log.clear();
            ecu.Reset(kTest);
            host.ClearInterceptors();
        });
        EXPECT_EQ(ecu[kRecord].Table(), left);
        EXPECT_THAT(host.TakeCalls({0x40032, 0x40050}), ElementsAreArray(calls));
        EXPECT_THAT(user.TakeMessages(), ElementsAreArray(messages));
    }
}

TEST_F(Tmo, AnOutputCountsAsFiringUntilItsStopHasGoneOut) {
    for (const uint32_t failing : {0x40032, 0x40050}) {
        CEcu& ecu = Open(kLiveMachine);
        WhenReady(ecu, [&](CForm& dialog) {
            dialog.Click(kInjectionA);
            dialog.Click(kRunStop);
            host.Fail(failing);
            dialog.Click(kRunStop);
            host.ClearInterceptors();
            ecu.Connect();
            EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("Dll data error")));
            EXPECT_EQ(dialog.Text(kRunStop), "STOP test injection A");
            EXPECT_FALSE(dialog.IsEnabled(kIgnitionB));

            dialog.Click(kRunStop);
            EXPECT_EQ(ecu[kActivity].Text(), "Test mode");
            dialog.Ok();
        });
    }
}

// A command that never reached the ECU leaves an output firing: the tuner is told, and the reset puts the ECU at rest.
TEST_F(Tmo, AFailedTransmissionOfACommandEndsTheTest) {
    const std::string failed = AboutMachine("Final transmission error\nThe ECU does not answer\nAction aborted");
    const struct {
        const char* what;
        int32_t code;
        bool stopToo;  // the error comes for the STOP, after the RUN has gone out
        NameList messages;
    } cases[] = {
        {"the RUN fails", 7, false, {failed}},
        {"the STOP fails", 7, true, {failed}},
        {"the host keeps the error to itself", 0, true, {}},
    };
    for (const auto& [what, code, stopToo, messages] : cases) {
        SCOPED_TRACE(what);
        CEcu& ecu = Open(kLiveMachine);
        WhenReady(ecu, [&](CForm& dialog) {
            dialog.Click(kInjectionA);
            if (stopToo) dialog.Click(kRunStop), host.Settle();
            ecu[kRecord].transmissionError = code;
            dialog.Click(kRunStop);
            host.Settle();
            EXPECT_EQ(user.TakeMessages(), messages);
            EXPECT_EQ(dialog.IsOpen(), code == 0) << "the reset closes it";
            if (dialog.IsOpen()) dialog.Ok();
        });
        const Words sent = stopToo ? kIdle : kFiringInjectionA;
        NameList calls{LoggedWrite(kRecord, sent), LoggedSend(kRecord)};
        if (stopToo) calls.insert(calls.begin(), {LoggedWrite(kRecord, kFiringInjectionA), LoggedSend(kRecord)});
        if (code != 0) calls.push_back(LoggedEnd(kTest));
        for (const std::string& call : ReturnToNormalMode(kLiveMachine)) calls.push_back(call);
        if (code == 0) calls.push_back(LoggedEnd(kTest));
        EXPECT_EQ(host.TakeCalls(kOutcome), calls);
        EXPECT_FALSE(ecu.IsRunning(kTest));
    }
}

// A host may report fewer transmissions than it was asked for: it merges the requests of the record that come while
// one is on the line, or drops what it could not send while the ECU restarted. One end after Exit tests ends the test.
// An error that still comes before the reset is shown, since the normal-mode record may not have gone out, and ends
// nothing more.
TEST_F(Tmo, OneEndAfterExitTestsEndsTheTestHoweverFewCommandsWereReported) {
    const std::string failed = AboutMachine("Final transmission error\nThe ECU does not answer\nAction aborted");
    for (const int clicks : {0, 1, 16}) {
        SCOPED_TRACE(testing::Message() << clicks << " clicks on RUN and STOP");
        CEcu& ecu = Open(kLiveMachine);
        ecu.endsTransmissions = ecu.resetsEndedActions = false;
        WhenReady(ecu, [&](CForm& dialog) {
            dialog.Click(kInjectionA);
            for (int i = 0; i < clicks; ++i) dialog.Click(kRunStop);
            dialog.Ok();
        });
        EXPECT_EQ(ecu[kRecord].Table(), kNormal);
        EXPECT_THAT(host.TakeCalls({0x30003}), IsEmpty()) << "ended before the normal-mode record has gone out";

        ecu.Send("FEMSETTMO", kRecord);
        EXPECT_THAT(host.TakeCalls({0x30003}), ElementsAre(LoggedEnd(kTest)));
        ecu[kRecord].transmissionError = 7;
        ecu.Send("ERRSETTMO", kRecord);
        ecu[kRecord].transmissionError = 0;
        ecu.Send("ERRSETTMO", kRecord);
        EXPECT_THAT(user.TakeMessages(), ElementsAre(failed));
        ecu.Reset(kTest);
        EXPECT_THAT(host.TakeCalls({0x30003, 0x40032}), IsEmpty());
    }
}

// On a document no command is transmitted, so none can fail.
TEST_F(Tmo, ADocumentsCommandsAreWrittenOnly) {
    WhileFiring(kDocument, [](CEcu& ecu, CForm& dialog) {
        ecu[kRecord].transmissionError = 7;
        dialog.Click(kRunStop);
        dialog.Ok();
    });
    EXPECT_THAT(user.TakeMessages(), IsEmpty());
    EXPECT_THAT(host.TakeCalls(kOutcome),
                ElementsAre(LoggedWrite(kRecord, kFiringInjectionA), LoggedWrite(kRecord, kIdle),
                            LoggedWrite(kRecord, kNormal), LoggedEnd(kTest)));
}

TEST_F(Tmo, ARecordThatCannotBeWrittenIsNotSent) {
    CEcu& ecu = Open(kLiveMachine);
    WhenReady(ecu, [&](CForm& dialog) {
        host.Fail(0x40032);
        dialog.Click(kInjectionA);
        dialog.Click(kRunStop);
        dialog.Ok();
    });
    const auto failure = AboutMachine("Action canceled\nDll data error");
    EXPECT_THAT(user.TakeMessages(), ElementsAre(failure, failure));
    EXPECT_THAT(host.TakeCalls({0x40050}), IsEmpty());
    EXPECT_FALSE(ecu.IsRunning(kTest));
}

}  // namespace
}  // namespace tarvic::standin::tmo
