// The life cycle that all plug-ins share, seen through the smallest of them.
#include "standin/samples/VlyRsw.h"
#include "tests/support/PluginTest.h"

namespace tarvic::standin::rsw {
namespace {

constexpr ControlId kOnSlider = 1102;
// What the table holds once EditAndConfirm is through: 700 in the word that the slider edits and
// the 200 it was opened with. The leading 6 is the size in bytes of the three 16-bit words.
const Words kEdited{6, 700, 200};
// Matches only the start of the box, so a test that uses it does not depend on the text that
// follows the heading.
const auto kMajorError = StartsWith(AboutMachine("KARTO MAJOR ERROR\n"));
const auto kOtherAction = EndsWith("An other action is running on this machine");

// Passed as it stands wherever a script is wanted. It makes exactly one change before OK, so the
// write that follows can be compared with kEdited.
void EditAndConfirm(CForm& dialog) {
    dialog.Slide(kOnSlider, 700);
    dialog.Ok();
}

class LifeCycle : public PluginTest {
protected:
    LifeCycle() : PluginTest("VlyRsw") {}
};

// --- Start-up

TEST_F(LifeCycle, InitialisationAgreesOnVersionAndLanguage) {
    // The lowest host version accepted is 0x50000, so 0x4FFFF gets {0, 0}. The -1 shows that the
    // comparison is signed: read as unsigned it would be the highest version of all and pass.
    const struct {
        int32_t hostVersion;
        int32_t hostLanguage;
        CStandInHost::InitReply reply;
    } cases[] = {
        {0x50000, 1033, {0x10000, 1033}}, {0x60001, 1031, {0x10000, 1031}},
        {0x50000, 1036, {0x10000, 1033}},  // no satellite
        {0x4FFFF, 1033, {0, 0}},          {-1, 1033, {0, 0}},
    };
    for (const auto& [hostVersion, hostLanguage, reply] : cases) {
        host.version = hostVersion;
        host.language = hostLanguage;
        EXPECT_EQ(host.Load("VlyRsw"), reply) << hostVersion << ' ' << hostLanguage;
        // A refusal has to end the exchange after its first call. Only an accepted version goes on
        // to the other two, in this order.
        EXPECT_EQ(host.TakeCalls(), (reply.version ? NameList{"100", "11000 VLYRSW =1", "101"} : NameList{"100"}));
    }
}

TEST_F(LifeCycle, AMachineThatCannotHaveAContextGetsItsOpeningEnded) {
    CEcu& ecu = Install();
    ecu.generation = 2;
    ecu.Open();
    // Adds nothing to the log: the single end below belongs to the opening, and a setting on a
    // machine without a context is passed over.
    ecu.Start(kSetting);
    EXPECT_THAT(host.TakeCalls(), ElementsAre("102", "10022", LoggedEnd(kDescriptor)));

    // kMachineCount is one past the last index. Of the two calls together just one is answered
    // with an end, and neither may reach for a context.
    host.CallEvent("RUNSETRSW", kMachineCount, kDescriptor);
    host.CallEvent("SAVSETRSW", kMachineCount, kDescriptor);
    EXPECT_THAT(host.TakeCalls(), ElementsAre(LoggedEnd(kDescriptor)));

    // The refusal is not remembered: the same machine, raised from 2 to 3, opens without its
    // action being ended early.
    ecu.generation = 3;
    ecu.Open();
    EXPECT_THAT(host.TakeCalls(kOutcome), IsEmpty());
}

TEST_F(LifeCycle, ANullTextCountsAsEmpty) {
    Open();
    host.CallEvent("VALSETRSW", kDocument, nullptr);
    host.CallEvent("RUNSETRSW", kMachineCount, nullptr);
    // One end comes of the two calls, and it is logged as the bare code because the action's name
    // is empty.
    EXPECT_THAT(host.TakeCalls(), ElementsAre("30003"));
}

// --- Documents

TEST_F(LifeCycle, ADocumentThatCannotBeReadIsNeitherSavedNorSet) {
    CEcu& ecu = Install();
    // Has to be set before the opening, which is when the descriptor is read. It lists two ids
    // only, and the major error comes of that.
    ecu[kDescriptor].value = SizedInts({ecu.Id(kLevels), ecu.Id(kSensorTable)});
    ecu.Open();
    EXPECT_THAT(user.TakeMessages(), ElementsAre(kMajorError));
    EXPECT_THAT(user.ReportLines(), IsEmpty());

    EXPECT_FALSE(ecu.Save());
    EXPECT_THAT(user.ReportLines(), Contains("Homogeneity control of race switch calibration aborted."));

    // The document stays unreadable, so the setting shows the same box a second time and opens no
    // dialog. TakeMessages above had emptied the list, so this box is a new one.
    ecu.Start(kSetting);
    EXPECT_THAT(user.TakeMessages(), ElementsAre(kMajorError));
    // The log has not been taken since the opening, so both ends are in it, the opening's first.
    // No write may stand between them.
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kDescriptor), LoggedEnd(kSetting)));
}

TEST_F(LifeCycle, TheReportOnlyHidesAndComesBackAtTheNextSave) {
    CEcu& ecu = Open(kDocument, Condition::Faulty);
    // Copied before the first dismissal, because ReportLines gives what is showing at the moment
    // and is empty while the report is hidden.
    const NameList lines = user.ReportLines();
    CForm report = user.Windows().at(0);
    report.Inspect("Report");
    EXPECT_EQ(report.Title(), "Race switch configuration errors Bench ECU");

    // One form object serves both rounds. That works only if dismissing hides the window without
    // destroying it; the refused save of the first round then shows it again for the second.
    for (const auto dismiss : {&CForm::Ok, &CForm::Escape}) {
        (report.*dismiss)();
        EXPECT_THAT(user.ReportLines(), IsEmpty());
        EXPECT_FALSE(ecu.Save());
        EXPECT_EQ(user.ReportLines(), lines);
    }
}

TEST_F(LifeCycle, ADocumentClosedWithErrorsStaysUnsavableUntilItIsOpenedAgain) {
    CEcu& ecu = Open(kDocument, Condition::Faulty);
    // A second opening of an open document, and events that name another document, must pass
    // without a single call to the host.
    ecu.Open();
    ecu.Send("CLSSETRSW", "ANOTHER_DOCUMENT");
    ecu.Send("SAVSETRSW", "ANOTHER_DOCUMENT");
    EXPECT_THAT(host.TakeCalls(), IsEmpty());

    ecu.Close();
    EXPECT_THAT(user.ReportLines(), IsEmpty());
    EXPECT_FALSE(ecu.Save());

    // Repairs the table while the document is closed. The verdict changes only with the opening
    // that follows, and then outlasts the next closing too.
    ecu[kLevels].value = kEdited;
    ecu.Open();
    EXPECT_THAT(user.ReportLines(), IsEmpty());
    ecu.Close();
    EXPECT_TRUE(ecu.Save());
}

// After OK the context writes the table, then asks the host whether the ECU is connected, then has the table
// transmitted. A reset or a closing from inside either call leaves nothing to transmit; the closing's action still
// ends, once.
TEST_F(LifeCycle, NothingIsTransmittedOnceTheActionHasGoneInsideItsWriteOrTheConnectionQuery) {
    // 0x10020 is the connection query and 0x40032 the write. Each is interrupted once by a reset
    // and once by a closing, as the two differ in whether an end is still owed.
    const struct {
        const char* what;
        uint32_t code;
        std::string name;
        bool closes;
    } cases[] = {
        {"reset inside the query", 0x10020, "", false},
        {"closed inside the query", 0x10020, "", true},
        {"reset inside the write", 0x40032, kLevels, false},
        {"closed inside the write", 0x40032, kLevels, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CEcu& ecu = Open(kLiveMachine);
        // Leaves the interceptor as the one source of a reset, so that it is clear at which point
        // the action goes.
        ecu.resetsEndedActions = false;
        user.InDialog([&](CForm& dialog) {
            dialog.Slide(kOnSlider, 700);
            // Installed after the slide and just before OK, so that calls made while the dialog
            // was being opened or edited do not set it off.
            host.During(c.code, c.name, [&] { c.closes ? ecu.Close() : ecu.Reset(kSetting); });
            dialog.Ok();
        });
        ecu.Start(kSetting);
        host.ClearInterceptors();
        // After a reset not even an end is expected, as the host has withdrawn the action itself.
        // After a closing the list holds one end, so a second one would fail the case.
        EXPECT_THAT(host.TakeCalls({0x40050, 0x30003}),
                    ElementsAreArray(c.closes ? NameList{LoggedEnd(kSetting)} : NameList{}));
        user.TakeMessages();
    }
}

TEST_F(LifeCycle, AChangeFromInsideACheckHasTheLastWord) {
    CEcu& ecu = Install();
    // The change arrives while the opening's check is still at work on the older table. If the
    // outer check stored its result last, the bad 5000 would be forgotten and the save allowed.
    host.During(0x40026, kThrottle, [&] { ecu.Set(kLevels, Sized({5000, 0})); });
    ecu.Open();
    EXPECT_FALSE(ecu.Save());
}

// --- Actions

TEST_F(LifeCycle, OnlyAChangedTableOnAConnectedMachineIsTransmitted) {
    const std::string write = LoggedWrite(kLevels, kEdited);
    const std::string end = LoggedEnd(kSetting);
    // Each row after the first takes away one condition. Without a connection, or on a machine
    // below kLiveMachine, the write stays and the sending goes; an unchanged table or a Cancel
    // leaves the end alone.
    const struct {
        MachineIndex index;
        bool connected;
        CUser::Script script;
        NameList outcome;
    } cases[] = {
        {kLiveMachine, true, EditAndConfirm, {write, LoggedSend(kLevels), end}},
        {kLiveMachine, false, EditAndConfirm, {write, end}},
        {kLiveMachine - 1, true, EditAndConfirm, {write, end}},
        {kLiveMachine, true, &CForm::Ok, {end}},
        {kLiveMachine, true, [](CForm& dialog) { dialog.Slide(kOnSlider, 700), dialog.Cancel(); }, {end}},
    };
    for (const Delivery delivery : {Delivery::Afterwards, Delivery::InsideTheCall}) {
        for (const auto& [index, connected, script, outcome] : cases) {
            CEcu& ecu = Open(index);
            host.delivery = delivery;
            ecu.connected = connected;
            user.InDialog(script);
            ecu.Start(kSetting);
            EXPECT_EQ(host.TakeCalls(kOutcome), outcome);
        }
    }
}

TEST_F(LifeCycle, TheActionEndsWithTheTransmissionOfItsOwnTable) {
    CEcu& ecu = Open(kLiveMachine);
    // Comes before any action has started. It must not be stored up and end the later action ahead
    // of its time.
    ecu.Send("FEMSETRSW", kLevels);
    // Keeps the transmission open after Start has returned, so that the events below alone decide
    // when the action ends.
    ecu.endsTransmissions = false;
    user.InDialog(EditAndConfirm);
    ecu.Start(kSetting);

    ecu.Send("FEMSETRSW", kSensorTable);
    ecu.Send("ERRSETRSW", kSensorTable);
    ecu.Send("ERRSETRSW", kLevels);  // with the error code 0
    EXPECT_THAT(host.TakeCalls({0x30003}), IsEmpty());

    ecu.Send("FEMSETRSW", kLevels);
    EXPECT_THAT(host.TakeCalls({0x30003}), ElementsAre(LoggedEnd(kSetting)));
}

// OK reads the table again, as the host may not have told of a change yet: a refused read writes nothing.
TEST_F(LifeCycle, ATableThatCannotBeReadAtOkIsNotWritten) {
    for (const MachineIndex index : {kDocument, kLiveMachine}) {
        CEcu& ecu = Open(index);
        const Words stored = ecu[kLevels].Table();
        user.InDialog([&](CForm& dialog) {
            dialog.Slide(kOnSlider, 700);
            // Fails only from here on, since the dialog needed its reads to open. Result 5 is the
            // one shown as "Dll transfert error".
            host.Fail(0x40030, kLevels, 5);
            dialog.Ok();
        });
        ecu.Start(kSetting);
        host.ClearInterceptors();
        EXPECT_THAT(user.TakeMessages(), ElementsAre(AboutMachine("Action canceled\nDll transfert error")));
        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kSetting)));
        EXPECT_EQ(ecu[kLevels].Table(), stored);
    }
}

TEST_F(LifeCycle, EveryFailureAfterOkIsShownAndEndsTheAction) {
    const std::string box = AboutMachine("Action canceled\nDll transfert error");
    // With 0 no call fails, and the transmission itself ends with the ECU's error 7. In the
    // 0x40034 row the line about the ECU is missing and a box comes first; the later rows show the
    // box alone.
    const struct {
        uint32_t failing;
        NameList messages;
        size_t ends;  // of which more than one is a fault
    } cases[] = {
        {0, {AboutMachine("Final transmission error\nThe ECU does not answer\nAction aborted")}, 1},
        {0x40034, {box, AboutMachine("Final transmission error\nAction aborted")}, 1},
        {0x40035, {box}, 1},
        {0x40050, {box}, 1},
        {0x10020, {box}, 1},
        {0x40032, {box}, 1},
    };
    for (const auto& [failing, messages, ends] : cases) {
        CEcu& ecu = Open(kLiveMachine);
        ecu[kLevels].transmissionError = 7;
        host.Fail(failing, "", 5);
        user.InDialog(EditAndConfirm);
        ecu.Start(kSetting);
        EXPECT_EQ(user.TakeMessages(), messages);
        // Builds a list of as many equal entries as ends are expected, so that a repeated end
        // fails as surely as a missing one.
        EXPECT_EQ(host.TakeCalls({0x30003}), NameList(ends, LoggedEnd(kSetting))) << failing;
    }
}

TEST_F(LifeCycle, AChangeUnderTheDialogIsCheckedAtTheReset) {
    CEcu& ecu = Open();
    ecu.resetsEndedActions = false;
    user.InDialog([&](CForm& dialog) {
        // Puts a bad table under an open dialog. The save stays allowed until the reset of this
        // very action; a reset that names another one does not bring the check forward.
        ecu.Set(kLevels, Sized({5000, 0}));
        dialog.Cancel();
    });
    ecu.Start(kSetting);
    ecu.Send("RSTSETRSW", "ANOTHER_ACTION");
    EXPECT_TRUE(ecu.Save());

    ecu.Reset(kSetting);
    EXPECT_FALSE(ecu.Save());
    // No action is left by now, so this change is checked at once and no further reset is needed.
    ecu.Set(kLevels, kEdited);
    EXPECT_TRUE(ecu.Save());
}

TEST_F(LifeCycle, TheResetClosesEveryDialogOfAnActionThatWasTakenOver) {
    CEcu& ecu = Open();
    user.InDialog([&](CForm& first) {
        first.Slide(kOnSlider, 700);
        // Runs the whole second dialog before it returns. The second script's reset therefore
        // closes both dialogs, and the first is already shut at the next line.
        ecu.Send("DEBSETRSW", "SECOND");
        EXPECT_FALSE(first.IsOpen());
    });
    user.InDialog([&](CForm& second) {
        ecu.Reset(kSetting);
        EXPECT_TRUE(second.IsOpen()) << "the action has a new name";
        ecu.Send("RSTSETRSW", "SECOND");
    });

    ecu.Start(kSetting);

    EXPECT_THAT(user.TakeMessages(), ElementsAre(kOtherAction));
    // Only the end of the new name appears: the first action gets none under its old name, and the
    // 700 in its dialog is never written.
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd("SECOND")));
}

TEST_F(LifeCycle, AnEarlierDialogWritesOnlyWhatItsOwnUserChanged) {
    constexpr ControlId kOffSlider = 1107;
    const auto slide = [](ControlId slider, int position) {
        return [=](CForm& dialog) { dialog.Slide(slider, position); };
    };
    const CUser::Script untouched = [](CForm&) {};
    // The second dialog has stored {6, 700, 200} before the first confirms. With only the off
    // level moved to 150, the first must leave the 700 alone, although its own slider still shows
    // the older value; a word both have changed goes to the last to confirm.
    const struct {
        const char* what;
        CUser::Script before;  // in the earlier dialog, before the take-over
        Words written;
    } cases[] = {
        {"unchanged", untouched, {6, 700, 200}},
        {"changed elsewhere", slide(kOffSlider, 150), {6, 700, 150}},
        {"changed in the same word", slide(kOnSlider, 600), {6, 600, 200}},
    };
    for (const MachineIndex index : {kDocument, kLiveMachine}) {
        for (const auto& [what, before, written] : cases) {
            CEcu& ecu = Open(index);
            ecu.resetsEndedActions = false;
            user.InDialog([&](CForm& first) {
                before(first);
                // The second dialog opens, writes and closes inside this call, while the first
                // stays open beneath it.
                ecu.Send("DEBSETRSW", "SECOND");
                EXPECT_EQ(ecu[kLevels].Table(), kEdited);
                first.Ok();
            });
            user.InDialog(EditAndConfirm);

            ecu.Start(kSetting);

            EXPECT_EQ(ecu[kLevels].Table(), written) << what << ' ' << index;
            EXPECT_THAT(user.TakeMessages(), ElementsAre(kOtherAction));
            // Two dialogs are confirmed but one action is left, so it is ended once and under the
            // name it has now.
            EXPECT_THAT(host.TakeCalls({0x30003}), ElementsAre(LoggedEnd("SECOND"))) << what << ' ' << index;
        }
    }
}

TEST_F(LifeCycle, AnEarlierDialogWritesNothingOnATableThatHasChangedItsLength) {
    const Words lengthened = Sized({700, 200, 0});
    CEcu& ecu = Open(kLiveMachine);
    user.InDialog([&](CForm& first) {
        first.Slide(kOnSlider, 600);
        // The edit was made against two levels and the table now has three, so it cannot be told
        // where the 600 belongs. OK shows a message in place of a write.
        ecu.Set(kLevels, lengthened);
        first.Ok();
    });

    ecu.Start(kSetting);

    EXPECT_EQ(ecu[kLevels].Table(), lengthened);
    EXPECT_THAT(user.TakeMessages(), ElementsAre(AboutMachine("Race switch configuration not known by the ECU")));
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kSetting)));
}

TEST_F(LifeCycle, AnExportReadsNoArgumentThatItIgnores) {
    CEcu& ecu = Open(kLiveMachine);
    for (const char* event : {"CONSETRSW", "DECSETRSW", "TIMSETRSW"}) {
        host.CallEvent(event, ecu.Index(), kUnreadableText);
        host.CallEvent(event, kMachineCount + 7, kUnreadableText);
    }
    // Sent with a bad index only: on a valid machine this event does need its text, as the
    // action's name.
    host.CallEvent("DEBSETRSW", kMachineCount, kUnreadableText);
    EXPECT_THAT(host.TakeCalls(), IsEmpty());
}

TEST_F(LifeCycle, ThereIsNothingToTakeOverWhenTheResetComesUnderTheMessage) {
    CEcu& ecu = Open();
    ecu.resetsEndedActions = false;
    user.InDialog(&CForm::Cancel);
    ecu.Start(kSetting);
    // Drops the end of the first action, which is over but not yet reset, so that only what SECOND
    // causes is counted.
    host.log.clear();

    // The reset arrives while the message about the other action is still up. What was true before
    // the message has to be looked at again after it; here SECOND is simply ended and no dialog
    // opens.
    user.DuringMessage([&] { ecu.Reset(kSetting); });
    ecu.Send("DEBSETRSW", "SECOND");

    EXPECT_THAT(user.TakeMessages(), ElementsAre(kOtherAction));
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd("SECOND")));
}

TEST_F(LifeCycle, ClosingTheDocumentCancelsItsDialogWhereverItStands) {
    // Each of these calls is made in the course of the start, so the closing strikes at a
    // different stage. Each time the action must end once.
    for (const uint32_t call : {0x40026, 0x40040, 0x40038}) {
        CEcu& ecu = Open(kLiveMachine, Condition::Faulty);
        host.During(call, "", [&] { ecu.Close(); });
        ecu.Start(kSetting);
        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kSetting))) << call;
    }

    CEcu& ecu = Open(kLiveMachine, Condition::Faulty);
    user.InDialog([&](CForm& dialog) {
        host.Fail(0x40038);
        // The failing format call of the slide brings up the message, so this has to be in place
        // before it. The document is open again when the message goes, but the dialog belongs to
        // the earlier opening and must still be cancelled.
        user.DuringMessage([&] { ecu.Close(), ecu.Open(); });
        dialog.Slide(kOnSlider, 700);
    });
    ecu.Start(kSetting);
    EXPECT_THAT(user.TakeMessages(), testing::SizeIs(1));
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kSetting)));
}

}  // namespace
}  // namespace tarvic::standin::rsw
