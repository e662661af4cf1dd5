/*
 * Runs the complementary command plug-in against a simulated ECU, host and user, and judges it by
 * the host's call log, the messages and report lines, and the values left in the ECU variables. A
 * test installs or opens an ECU, changes a table or starts an action, then reads the outcome.
 * Dialog handlers are queued before the action starts, because the dialog has come and gone by the
 * time Start returns. Taking calls or messages uses them up, so an expectation covers what
 * happened since the previous one, and the log is cleared where earlier calls would blur the
 * result.
 */
#include "standin/samples/VlxCmp.h"
#include "tests/support/PluginTest.h"

namespace tarvic::standin::cmp {
namespace {

// Unscoped, so that the values convert to the dialog's control ids; kHorizontal follows on as
// 1023.
enum Control { kVertical = 1022, kHorizontal };

// Report lines are compared whole, so these texts must match the plug-in's letter for letter,
// including the spelling "verticale".
constexpr const char* kUnknownStructure = "Unknown configuration table structure";
constexpr const char* kUnknownVertical = "Complementary command map verticale scale input data not known by the ECU";
constexpr const char* kUnknownHorizontal = "Complementary command map horizontal scale input data not known by the ECU";
constexpr const char* kMajorError = "KARTO MAJOR ERROR";
constexpr const char* kUnusable = "This Karto cannot be used and cannot be saved:";
constexpr const char* kAborted = "Homogeneity control of complementary commands configurations aborted.";

// The state texts end in a line break that belongs to the value, since they are compared with the
// variable's text by equality.
constexpr const char* kActivated = "Configuration activated\n";
constexpr const char* kNotActivated = "Configuration not activated\n";
constexpr const char* kInError = "Error or unknown configuration\n";

const Words kNoInputs = CommandTable(kNoVariable, kNoVariable);
// Gives exactly one finding, kUnknownVertical, which makes it the standard way below to turn a
// sound command into a faulty one.
const Words kBadVertical = CommandTable(kUnknownInput, kNoVariable);

class Cmp : public PluginTest {
protected:
    Cmp() : PluginTest("VlxCmp") {}

    // Requires exactly one message and uses it up, so a test that provokes two refusals would fail
    // here.
    void ExpectBusyMessage() { EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("An other action is running"))); }
};

// --- Opening and checking

TEST_F(Cmp, OpeningReadsAndChecksEachCommand) {
    CEcu& ecu = Install();
    // One command takes two ids in the descriptor, its table and its pilot map. Listing a single
    // command keeps the expected log short enough to write out in full.
    ecu[kDescriptor].value = SizedInts({ecu.Id(kLambda.table), ecu.Id(kLambda.pilotMap)});
    const auto id = [&](const std::string& variable) { return "=" + std::to_string(ecu.Id(variable)); };

    ecu.Send("RUNSETCMP", kDescriptor);

    // The log is compared as a whole, so the order and the number of calls count. The state text
    // comes last, after the calls on the pilot map, and so appears only once the inputs are in
    // place.
    const NameList opening{"102",
                           "10022",
                           "10022",
                           "200 =5",
                           "20050 VALUSER_LSTSEL",
                           "20050 VALUSER_LSTSXC",
                           "20050 VALUSER_LSTPIL",
                           "20050 VALUSER_LSTPID",
                           Logged("40030", kDescriptor),
                           "40002 " + id(kLambda.table),
                           Logged("40030", kLambda.table),
                           Logged("40000", kLambda.stateText),
                           "40002 " + id(kLambda.pilotMap),
                           "10022",
                           Logged("40040", kLambda.table),
                           Logged("40000", kLambda.table),
                           Logged("40005", kLambda.table),
                           "40002 " + id(kThrottle),
                           Logged("40006", kLambda.table, "=0"),
                           Logged("40039", kLambda.pilotMap),
                           Logged("40062", kLambda.pilotMap, id(kThrottle)),
                           Logged("40064", kLambda.pilotMap, "=-1"),
                           Logged("40032", kLambda.stateText, "\"Configuration activated\n\"")};
    EXPECT_EQ(host.TakeCalls(), opening);
    EXPECT_TRUE(ecu.Save());
}

TEST_F(Cmp, OneBadElementRefusesTheWholeList) {
    // Each entry spoils one thing in an otherwise sound installation. The loop installs afresh for
    // each, so the faults do not add up.
    const std::function<void(CEcu&)> faults[] = {
        [](CEcu& ecu) { ecu[kDescriptor].value = SizedInts({}); },
        [](CEcu& ecu) {
            // Three values are one pair and a half: the first two describe a command, the third
            // has no partner.
            ecu[kDescriptor].value = SizedInts({ecu.Id(kSlip.table), ecu.Id(kSlip.pilotMap), 1});
        },
        [](CEcu& ecu) { ecu.Remove(kSlip.table); },
        [](CEcu& ecu) { ecu.Remove(kSlip.stateText); },
        [](CEcu& ecu) { ecu.Remove(kSlip.pilotMap); },
        [](CEcu& ecu) { ecu.constants.erase("VALUSER_LSTPID"); },
    };
    for (const auto& fault : faults) {
        // Gives the index of the fault in the array. This holds only while the loop iterates by
        // reference, as the address of a copy would not lie within the array.
        SCOPED_TRACE(&fault - faults);
        CEcu& ecu = Install();
        fault(ecu);

        ecu.Open();

        EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr(kAborted)));
        // A refused opening still has to report its end to the host, and does so once.
        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kDescriptor)));
        EXPECT_FALSE(ecu.Save());
        EXPECT_THAT(user.ReportLines(), ElementsAre(kMajorError, kUnusable, kAborted, "Contact Velcor", ""));
    }
}

TEST_F(Cmp, CheckSetsReportStateTextAndPilotMapInputs) {
    CEcu& ecu = Open();
    const VariableId oil = ecu.Id(kOilPressure);
    // All rows run on the same ECU, so a sound row after a faulty one also proves that the report,
    // the fault mark and the block on saving go away again. The row of eight words expects no line
    // about its structure although its third word is 4, as in the row that does get one: a wrong
    // length ends the check early.
    const struct {
        Words table;
        NameList findings;
        const char* stateText;
        // The faulty rows leave both inputs at this default. For oil with an unknown horizontal
        // input, the known vertical one is therefore expected to be cleared as well.
        VariableId vertical = kNoVariable;
        VariableId horizontal = kNoVariable;
    } cases[] = {
        {CommandTable(oil, kNoVariable), {}, kActivated, oil},
        {CommandTable(oil, kUnknownInput), {kUnknownHorizontal}, kInError},
        {CommandTable(kNoVariable, oil), {}, kActivated, kNoVariable, oil},
        {Sized({2, 3, 4, 0x7777, 1, 0, 0}), {kUnknownStructure, kUnknownVertical}, kInError},
        {Sized({2, 3, 5, 0, 1, 0, 0xFFFF}), {}, kNotActivated},
        {Sized({2, 3, 4, 0, 0, 0, 0, 0}),
         {kMajorError, kUnusable, "Complementary command configuration not known by the ECU"},
         kInError},
    };
    for (const auto& [table, findings, stateText, vertical, horizontal] : cases) {
        SCOPED_TRACE(testing::PrintToString(table));
        // Builds the block that the user sees: the command's name, its findings and an empty line.
        // One finding gives three lines, and none gives no block at all.
        NameList report = findings;
        if (!findings.empty()) {
            report.insert(report.begin(), "ANTI-LAG CUT");
            report.emplace_back();
        }

        ecu.Set(kAntiLag.table, table);

        EXPECT_EQ(user.ReportLines(), report);
        EXPECT_EQ(ecu[kAntiLag.stateText].Text(), stateText);
        EXPECT_EQ(ecu[kAntiLag.pilotMap].verticalInput, vertical);
        EXPECT_EQ(ecu[kAntiLag.pilotMap].horizontalInput, horizontal);
        // A sound table causes one such call and a faulty one none, though its inputs are cleared
        // all the same. Open leaves the log empty, or the first row would count the opening's
        // calls too.
        EXPECT_EQ(host.TakeCalls({0x40039}).size(), findings.empty() ? 1 : 0);
        EXPECT_EQ(ecu[kAntiLag.table].IsMarkedFaulty(), !findings.empty());
        EXPECT_EQ(ecu.Save(), findings.empty());
    }
}

TEST_F(Cmp, ReportKeepsOneBlockForEachFaultyCommand) {
    // This condition brings a fault in the lambda command along, so the report has a block before
    // the test changes anything.
    CEcu& ecu = Open(kDocument, Condition::Faulty);
    ecu.Set(kAntiLag.table, kBadVertical);
    // The anti-lag fault arose later but stands first: blocks follow the commands and not the time
    // of their faults.
    EXPECT_THAT(user.ReportLines(),
                ElementsAre("ANTI-LAG CUT", kUnknownVertical, "", "LAMBDA CONTROL CUT", kUnknownHorizontal, ""));
    CForm report = user.Windows().at(0);
    report.Inspect("VlxCmp-report");
    EXPECT_EQ(report.Title(), "Complementary commands configuration errors Bench ECU");

    ecu.Set(kLambda.table, kNoInputs);
    EXPECT_THAT(user.ReportLines(), ElementsAre("ANTI-LAG CUT", kUnknownVertical, ""));
    EXPECT_FALSE(ecu.Save());

    ecu.Set(kAntiLag.table, kNoInputs);
    // The report window goes with its last block instead of staying open empty.
    EXPECT_THAT(user.Windows().size(), 0);
    EXPECT_TRUE(ecu.Save());
}

TEST_F(Cmp, TableNotReceivedBlocksItsSettingButNotTheSave) {
    CEcu& ecu = Install();
    // Set before the opening, so that the first check already meets a table without data.
    ecu[kLambda.table].attributes = kNotReceived;
    ecu.Open();
    EXPECT_EQ(ecu[kLambda.stateText].Text(), kInError);
    EXPECT_THAT(user.ReportLines(), IsEmpty());
    EXPECT_TRUE(ecu.Save());
    // Drops the calls of the opening, which would otherwise show up among the outcomes of the
    // action.
    host.log.clear();

    ecu.Start(kLambda.setting);

    EXPECT_THAT(
        user.TakeMessages(),
        ElementsAre(StartsWith(AboutMachine("Lambda control cut\nThe data to be tuned has not been received"))));
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kLambda.setting)));
}

TEST_F(Cmp, TableOfUnknownLengthIsNeitherUsedNorEdited) {
    // A table that is no longer received is not checked, and so keeps the state of the sound one before it.
    for (const uint32_t attributes : {kReceived, kNotReceived}) {
        CEcu& ecu = Open();
        ecu[kLambda.table].attributes = attributes;
        // Three words, where a complete table has seven. Here the attribute changes only after a
        // sound opening, unlike in the test above.
        ecu.Set(kLambda.table, Sized({2, 3, 5}));
        EXPECT_EQ(ecu[kLambda.pilotMap].verticalInput, kNoVariable);
        EXPECT_EQ(ecu[kLambda.stateText].Text(), kInError);
        host.log.clear();

        ecu.Start(kLambda.setting);

        // Both rounds expect the message about the format, even the one whose table is marked as
        // not received. The whole text is compared, down to its last line.
        EXPECT_THAT(user.TakeMessages(), ElementsAre(AboutMachine("Lambda control cut\nKARTO MAJOR ERROR\n") +
                                                     kUnusable + "\nCommand table format unknown\nAction canceled"));
        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kLambda.setting)));
    }
}

// --- The dialog

TEST_F(Cmp, DialogWritesAndTransmitsTheChosenInputs) {
    CEcu& ecu = Open(kLiveMachine);
    // Keeps the transmission pending, so that the test itself decides when its end arrives and for
    // which table.
    ecu.endsTransmissions = false;
    user.InDialog([](CForm& dialog) {
        dialog.Inspect("VlxCmp");
        EXPECT_EQ(dialog.Title(), "Anti-lag cut Bench ECU");
        EXPECT_EQ(dialog.Text(kVertical), "Water temperature");
        EXPECT_EQ(dialog.Text(kHorizontal), "Engine speed");
        dialog.Choose(kVertical, "Boost target");
        dialog.Choose(kHorizontal, "NO DATA");
        dialog.Ok();
    });

    ecu.Start(kAntiLag.setting);
    // The end of another table's transmission must not finish this action; the outcomes below
    // therefore hold no end yet.
    ecu.Send("FEMSETCMP", kLambda.table);

    EXPECT_THAT(host.TakeCalls(kOutcome),
                ElementsAre(LoggedWrite(kAntiLag.table, CommandTable(ecu.Id(kBoostTarget), kNoVariable)),
                            LoggedSend(kAntiLag.table), StartsWith(Logged("40032", kAntiLag.stateText))));
    EXPECT_EQ(ecu[kAntiLag.pilotMap].verticalInput, ecu.Id(kBoostTarget));
    // Only now, with the action's own table, does the action end.
    ecu.Send("FEMSETCMP", kAntiLag.table);
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kAntiLag.setting)));
}

TEST_F(Cmp, OkRepairsTheHeaderAndUnknownInputsAndOtherwiseWritesNothing) {
    CEcu& ecu = Open();
    // Wrong in the three header words and in the vertical input, so a plain OK has two things to
    // repair.
    ecu.Set(kSlip.table, Sized({9, 9, 9, 0x7777, 1, 0, 0}));
    // Stays in place for both starts below, whereas a handler given to InDialog serves one dialog.
    user.inAnyDialog = [](CForm& dialog) {
        EXPECT_EQ(dialog.Text(kVertical), "NO DATA");
        dialog.Ok();
    };

    ecu.Start(kSlip.setting);
    EXPECT_EQ(ecu[kSlip.table].Table(), kNoInputs);
    EXPECT_TRUE(ecu.Save());

    // The second OK finds a sound table. Its log must hold the end alone, without a write of
    // identical words.
    host.log.clear();
    ecu.Start(kSlip.setting);
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kSlip.setting)));
}

// The header that the dialog put right stays so when the host changes the other input under it.
TEST_F(Cmp, ARepairedHeaderIsWrittenWithAChangeUnderTheDialog) {
    // The host may change the table with or without telling the plug-in, so OK cannot rely on a
    // notification.
    for (const bool notified : {true, false}) {
        SCOPED_TRACE(notified ? "notified" : "not notified");
        CEcu& ecu = Open();
        // Takes the table by value and so leaves the caller's alone. Index 0 holds the length,
        // which puts the third header word at index 3.
        const auto withHeader = [](Words table, uint16_t third) {
            table.at(3) = third;
            return table;
        };
        ecu.Set(kSlip.table, withHeader(kNoInputs, 6));
        // Carries the wrong header word again, so taking over the host's table as it stands would
        // undo the repair.
        const Words changed = withHeader(CommandTable(kNoVariable, ecu.Id(kOilPressure)), 6);
        user.InDialog([&](CForm& dialog) {
            dialog.Choose(kVertical, "Boost target");
            ChangeTable(ecu, kSlip.table, changed, notified);
            dialog.Ok();
        });

        ecu.Start(kSlip.setting);

        // Three sources meet here: the header from the repair, the vertical input from the user
        // and the horizontal one from the host.
        EXPECT_EQ(ecu[kSlip.table].Table(), CommandTable(ecu.Id(kBoostTarget), ecu.Id(kOilPressure)));
        EXPECT_TRUE(ecu.Save());
    }
}

TEST_F(Cmp, WithoutFullRightsRestrictedInputsAreNeitherOfferedNorReplaced) {
    CEcu& ecu = Install();
    ecu.accessLevel = 5;
    ecu[kSlip.table].value = CommandTable(ecu.Id(kBoostTarget), kNoVariable);
    ecu.Open();
    user.InDialog([](CForm& dialog) {
        // A restricted input already in the table is the sole entry of its own list, which keeps
        // it from being replaced, and it is missing from the other list.
        EXPECT_THAT(dialog.Items(kVertical), ElementsAre("Boost target"));
        EXPECT_THAT(dialog.Items(kHorizontal), Not(Contains("Boost target")));
        dialog.Choose(kVertical, 0);
        dialog.Choose(kHorizontal, "Oil pressure");
        dialog.Ok();
    });

    ecu.Start(kSlip.setting);

    EXPECT_EQ(ecu[kSlip.table].Table(), CommandTable(ecu.Id(kBoostTarget), ecu.Id(kOilPressure)));
}

TEST_F(Cmp, ActionFindsItsCommandByItsFunctionOrElseByItsName) {
    // The function's variable goes before the action's name: the first row names slip but opens
    // lambda. The name counts only if the variable is unknown; the throttle exists but belongs to
    // no command, so that row opens nothing.
    const struct {
        std::string action;
        std::string functionVariable;
        std::string title;  // empty: no dialog
    } cases[] = {
        {kSlip.setting, kLambda.pilotMap, "Lambda control cut Bench ECU"},
        {kSlip.setting, "NO_SUCH_MAP", "Slip control freeze Bench ECU"},
        {kSlip.setting, kThrottle, ""},
        {"SETTING", "", ""},
    };
    for (const auto& [action, functionVariable, title] : cases) {
        CEcu& ecu = Open();
        host.Respond(0x31000, action, {kSuccess, Payload::Text(functionVariable)});
        std::string shown;
        user.inAnyDialog = [&](CForm& dialog) {
            shown = dialog.Title();
            dialog.Cancel();
        };

        ecu.Send("DEBSETCMP", action);

        EXPECT_EQ(shown, title);
        // One end in every row, whether a dialog was cancelled or none was opened.
        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(action)));
    }
}

// --- Events under an open dialog

TEST_F(Cmp, OnlyTheCheckOfTheCommandBeingSetWaitsForTheReset) {
    CEcu& ecu = Open();
    // Holds back the reset that would follow the end of the action, so that the time before it can
    // be observed.
    ecu.resetsEndedActions = false;
    user.InDialog([&](CForm& dialog) {
        ecu.Set(kAntiLag.table, kBadVertical);
        ecu.Set(kSlip.table, kBadVertical);
        dialog.Cancel();
    });

    ecu.Start(kAntiLag.setting);
    // The anti-lag check is still put off, as its setting has not been reset; the slip check ran
    // at once under the same dialog.
    EXPECT_THAT(user.ReportLines(), ElementsAre("SLIP CONTROL FREEZE", kUnknownVertical, ""));

    host.log.clear();
    ecu.Reset(kAntiLag.setting);
    EXPECT_THAT(user.ReportLines(), Contains("ANTI-LAG CUT"));
    // The deferred check marks the table as faulty without reading it again, since no 40030
    // appears.
    EXPECT_THAT(host.TakeCalls({0x40030, 0x40006}), ElementsAre(Logged("40006", kAntiLag.table, "=1")));
}

TEST_F(Cmp, TakeOverLosesNoDeferredCheck) {
    CEcu& ecu = Open();
    user.InDialog([&](CForm&) {
        ecu.Set(kAntiLag.table, kBadVertical);
        ecu.Start(kSlip.setting);
    });
    // Serves the dialog of the second start, as queued handlers are used in order. Both commands
    // have a check pending here, hence the empty report.
    user.InDialog([&](CForm&) {
        ecu.Set(kSlip.table, kBadVertical);
        EXPECT_THAT(user.ReportLines(), IsEmpty());
        ecu.Reset(kSlip.setting);
    });

    ecu.Start(kAntiLag.setting);

    ExpectBusyMessage();
    EXPECT_THAT(user.ReportLines(),
                ElementsAre("ANTI-LAG CUT", kUnknownVertical, "", "SLIP CONTROL FREEZE", kUnknownVertical, ""));
}

TEST_F(Cmp, ResetBeforeTheCommandIsFoundLeavesNoCheckDeferred) {
    CEcu& ecu = Open();
    // Resets the action while the plug-in is still asking for its function, before it can know
    // which command is meant.
    host.During(0x31000, kSlip.setting, [&] { ecu.Reset(kSlip.setting); });
    ecu.Start(kSlip.setting);

    ecu.Set(kSlip.table, kBadVertical);

    // Had the early reset left slip marked as being set, its check would still be waiting and the
    // document could be saved.
    EXPECT_FALSE(ecu.Save());
}

TEST_F(Cmp, DialogWritesToItsOwnCommandAfterATakeOver) {
    // The second start is for another command, or for none.
    for (const bool namesCommand : {true, false}) {
        CEcu& ecu = Open(kLiveMachine);
        ecu.resetsEndedActions = false;
        if (!namesCommand) host.Respond(0x31000, kSlip.setting, {kSuccess, Payload::Text(kThrottle)});
        user.InDialog([&](CForm& dialog) {
            dialog.Choose(kHorizontal, "Oil pressure");
            // Queued only if a second dialog will open; otherwise the handler would be left over
            // for a later one.
            if (namesCommand) user.InDialog([](CForm& second) { second.Cancel(); });
            ecu.Start(kSlip.setting);
            host.log.clear();
            dialog.Ok();
        });

        ecu.Start(kLambda.setting);

        ExpectBusyMessage();
        // The second start has had its end already.
        EXPECT_THAT(host.TakeCalls(kOutcome),
                    ElementsAre(LoggedWrite(kLambda.table, CommandTable(ecu.Id(kThrottle), ecu.Id(kOilPressure))),
                                LoggedSend(kLambda.table), StartsWith(Logged("40032", kLambda.stateText))));
    }
}

TEST_F(Cmp, ClosingCancelsTheDialogAndWritesNothing) {
    CEcu& ecu = Open(kLiveMachine);
    user.InDialog([&](CForm& dialog) {
        dialog.Choose(kVertical, "Oil pressure");
        // Leaves a check pending as well, so closing has to deal with both an open dialog and a
        // deferred check.
        ecu.Set(kSlip.table, kBadVertical);
        ecu.Close();
        EXPECT_FALSE(dialog.IsOpen());
    });

    ecu.Start(kSlip.setting);
    // A late end of transmission after the closing must not produce a second end.
    ecu.Send("FEMSETCMP", kSlip.table);

    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kSlip.setting)));
}

TEST_F(Cmp, CheckOvertakenByAReopeningLeavesTheNewDocumentAlone) {
    CEcu& ecu = Open();
    // Steps in between the reading of the faulty table and the storing of its result. When the
    // outer check resumes, its findings belong to a document that is gone.
    host.During(0x40005, kSlip.table, [&] {
        ecu.Close();
        ecu[kSlip.table].value = CommandTable(ecu.Id(kThrottle), kNoVariable);
        ecu.Open();
    });

    ecu.Set(kSlip.table, kBadVertical);

    EXPECT_THAT(user.ReportLines(), IsEmpty());
    EXPECT_FALSE(ecu[kSlip.table].IsMarkedFaulty());
    EXPECT_EQ(ecu[kSlip.stateText].Text(), kActivated);
    // The reopened document's input has to survive; the overtaken check would have cleared it.
    EXPECT_EQ(ecu[kSlip.pilotMap].verticalInput, ecu.Id(kThrottle));
}

// --- Display

TEST_F(Cmp, StatesAndTransitionsAreShownWithoutAskingTheHost) {
    // Each text is padded on the left to eight characters, so "LET" has five spaces before it and
    // "->STABLE" none. With a transition the arrow form is shown, even for 0x8000, which otherwise
    // reads as an error.
    const struct {
        int32_t value;
        int32_t transition;
        const char* freeze;
        const char* cut;
    } cases[] = {
        {0, 0, "     LET", "     LET"},      {1, 0, "  FREEZE", "     CUT"},  {0x8000, 0, "  ERROR+", "  ERROR+"},
        {0x8000, 1, "->STABLE", "->STABLE"}, {-5, 1, "   ->LET", "   ->LET"}, {0x8001, 2, "->FREEZE", "   ->CUT"},
    };
    // Nothing is opened: the display must work from the value and the transition alone.
    Install();
    for (const auto& [value, transition, freeze, cut] : cases) {
        EXPECT_EQ(host.Display("AFFGLIC", value, transition), freeze);
        EXPECT_EQ(host.Display("AFFCLMB", value, transition), cut);
        EXPECT_EQ(host.Display("AFFCBNG", value, transition), cut);
    }
    EXPECT_THAT(host.TakeCalls(), IsEmpty());
}

}  // namespace
}  // namespace tarvic::standin::cmp
