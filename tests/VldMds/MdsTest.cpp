/*
 * Tests the VldMds plug-in, which manages a table of three groups, each an activation variable
 * with a minimum and a maximum. Most tests follow one path: Prepare installs a machine, the test
 * stores a table, Open has the plug-in check it, and Start runs the setting dialog. What the user
 * does there is a script that must be given to InDialog before Start. Results are read from the
 * table, the title text, the logged host calls, the user's messages and whether the document can
 * be saved.
 */
#include "standin/samples/VldMds.h"
#include "tests/support/PluginTest.h"

namespace tarvic::standin::mds {
namespace {

// Entries without a number count on from the one before: the minimum slider is 1077, the label
// 1078, the maximum slider 1083 and the same-variable box 1084.
enum Control {
    kActivation = 1072,
    kMinimumValue = 1074,
    kMinimumSpin = 1076,
    kMinimumSlider,
    kActivationLabel,
    kMaximumValue = 1080,
    kMaximumSpin = 1082,
    kMaximumSlider,
    kSameVariable,
    kTabs = 1086,
    kNote = 1088,
};

constexpr const char* kNotEnabled = "MODIFICATION NOT ENABLED";
constexpr const char* kWrongLimits = "Error in selected activation values of modification";
constexpr const char* kInverted = "The activation minimum value must not be higher than the activation maximum value";
// The low half is not 0, so this does not pass for a group without a variable; it has to be looked
// up and not found.
constexpr VariableId kUnknownId = 0x1'7777;
constexpr int32_t kRestrictedLevel = 5;

// The table comes by value, so the caller's own stays as it was. A word beyond its end throws.
Words With(Words table, size_t word, uint16_t value) {
    table.at(word) = value;
    return table;
}

// The activation list is left out, since it stays usable when the limits are disabled.
void ExpectLimitControls(CForm& dialog, bool enabled) {
    for (const Control id : {kMinimumSlider, kMinimumSpin, kMaximumSlider, kMaximumSpin, kSameVariable}) {
        EXPECT_EQ(dialog.IsEnabled(id), enabled) << id;
    }
}

class Mds : public PluginTest {
protected:
    Mds() : PluginTest("VldMds") {}

    // Returns the machine before it is opened, so that a test can still change the table,
    // attributes or access level that the opening will see. The three ids are 0 until this has
    // run.
    CEcu& Prepare(MachineIndex index = kDocument) {
        CEcu& ecu = Install(index);
        rotary = ecu.Id(kRotarySwitch);
        water = ecu.Id(kWaterTemperature);
        boost = ecu.Id(kBoostTarget);
        return ecu;
    }

    // Opens the document on a table, and answers the table that the dialog leaves after the script and OK. Whether
    // the document could then be saved is left in `saved`.
    Words Edited(CEcu& ecu, const Words& stored, const CUser::Script& script) {
        ecu[kGroups].value = stored;
        ecu.Open();
        // The script runs later, inside Start, and OK comes after it. A script that leaves the
        // dialog in a state that OK refuses would keep it open.
        user.InDialog([&](CForm& dialog) {
            script(dialog);
            dialog.Ok();
        });
        ecu.Start(kSetting);
        // Saving is tried while the document is still open.
        saved = ecu.Save();
        ecu.Close();
        return ecu[kGroups].Table();
    }

    bool saved = false;

    VariableId rotary = 0;  // 1 to 12
    VariableId water = 0;   // 0 to 1500
    VariableId boost = 0;   // 1000 to 3000, for full rights only
};

TEST_F(Mds, OpeningChecksTheGroupsAndWritesTheirTitles) {
    CEcu& ecu = Prepare();
    // A low half of 0 means no variable, whatever the high half.
    ecu[kGroups].value = GroupWords({0x1234'0000, 9, 1}, {rotary, 3, 3}, {});
    const auto nameOf = [&](const char* variable) { return "40002 =" + std::to_string(ecu.Id(variable)); };

    ecu.Open();

    // The list is exact, so one host call more or less fails the test. The range, call 40026, is
    // read for the second group alone, as the others have no variable. The first group's limits of
    // 9 and 1 are inverted, yet they raise no complaint for the same reason.
    EXPECT_THAT(
        host.TakeCalls(),
        ElementsAre("102", "10022", "10022", "200 =5", "20050 VALUSER_LSTSEL", "20050 VALUSER_LSTSXC",
                    "20050 VALUSER_LSTPIL", "20050 VALUSER_LSTPID", Logged("40030", kDescriptor), nameOf(kTitle),
                    nameOf(kGroups), Logged("40030", kGroups), "10022", Logged("40000", kGroups),
                    Logged("40005", kGroups), nameOf(kRotarySwitch), Logged("40026", kRotarySwitch),
                    Logged("40006", kGroups, "=0"), nameOf(kRotarySwitch), Logged("40040", kRotarySwitch),
                    Logged("40032", kTitle,
                           "\"Modification group #1\tnot enabled\n"
                           "Modification group #2\tactivated on \"Rotary switch position\"\n"
                           "Modification group #3\tnot enabled\"")));
    EXPECT_TRUE(ecu.Save());
}

TEST_F(Mds, CheckReportsEachGroupUnderItsCaption) {
    CEcu& ecu = Prepare();
    ecu.Open();
    const auto block = [](int group, const char* line) {
        return NameList{Printf("Supplementary modification #%d configuration", group), line, ""};
    };
    // Limits on the very ends of a range are sound, and so are equal ones. The cases below go one
    // step beyond, with 0 and 13 for a switch that runs from 1 to 12, or invert two limits that
    // are each in range, 5 and 4.
    const Words sound = GroupWords({rotary, 1, 12}, {}, {water, 1500, 1500});
    const struct {
        Words table;
        NameList report;
        // False just for the last case, where the title text must be empty.
        bool hasTitles = true;
    } cases[] = {
        {GroupWords({rotary, 0, 12}, {}, {}), block(1, kWrongLimits)},
        {GroupWords({}, {rotary, 1, 13}, {}), block(2, kWrongLimits)},
        {GroupWords({}, {}, {rotary, 5, 4}), block(3, kWrongLimits)},
        {GroupWords({kUnknownId, 1, 2}, {rotary, 1, 2}, {}),
         block(1, "Modification management data not known by the ECU")},
        {sound, {}},
        {With(sound, 4, 9), {"Unknown modifications configuration table structure", ""}},
        {Sized(Words(17)),
         {"KARTO MAJOR ERROR", "This Karto cannot be used and cannot be saved:",
          "RPM supplementary modifications configuration not known by the ECU", ""},
         false},
    };
    // One open document goes through all the cases. The sound table comes after four faulty ones,
    // so it also shows that the fault mark is taken away again.
    for (const auto& [table, report, hasTitles] : cases) {
        SCOPED_TRACE(testing::PrintToString(table));
        ecu.Set(kGroups, table);
        EXPECT_EQ(user.ReportLines(), report);
        EXPECT_EQ(ecu[kGroups].IsMarkedFaulty(), !report.empty());
        EXPECT_EQ(ecu.Save(), report.empty());
        EXPECT_EQ(ecu[kTitle].Text().empty(), !hasTitles);
    }
}

TEST_F(Mds, LimitsPassWhenTheRangeCannotBeRead) {
    CEcu& ecu = Open(kDocument, Condition::Faulty);
    EXPECT_FALSE(ecu.Save());
    // The table is the one that could not be saved a moment ago. With its range unreadable the
    // limits are not judged, and the same table passes.
    host.Fail(0x40026, kRotarySwitch);

    ecu.Notify(kGroups);

    EXPECT_EQ(user.TakeMessages().size(), 2);
    EXPECT_TRUE(ecu.Save());
}

TEST_F(Mds, TitlesFollowTheLabelsOfActivationVariablesOnly) {
    CEcu& ecu = Open();
    // The throttle is no activation variable, so news of it must not cost a single host call.
    ecu.Send("TITSETMDS", kThrottle);
    EXPECT_THAT(host.TakeCalls(), IsEmpty());

    ecu.RunCommand(kRename);
    EXPECT_THAT(ecu[kTitle].Text(), StartsWith("Modification group #1\tactivated on \"Map selector\"\n"));

    ecu.Set(kGroups, Sized({3}));
    // Cleared after the short table is set, so that just the calls of the second rename are
    // counted. With a table this short no titles are built.
    host.log.clear();
    ecu.RunCommand(kRename);
    EXPECT_THAT(host.TakeCalls(), IsEmpty());
}

TEST_F(Mds, SettingIsRefusedUntilTheTableHasBeenReceived) {
    CEcu& ecu = Prepare();
    ecu[kGroups].attributes = kNotReceived;
    ecu.Open();

    ecu.Start(kSetting);

    EXPECT_THAT(user.TakeMessages(), ElementsAre(StartsWith(AboutMachine("The data to be tuned has not been"))));
    // No write of the table is among the outcomes: the title is emptied and the setting ends. No
    // script is given either, as no dialog is expected.
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(Logged("40032", kTitle, "\"\""), LoggedEnd(kSetting)));
}

TEST_F(Mds, DialogSetsEachGroupOnItsTab) {
    CEcu& ecu = Prepare(kLiveMachine);
    ecu.Open();
    // Drops the calls of the opening, so that the outcome below belongs to the setting alone.
    host.log.clear();
    user.InDialog([](CForm& dialog) {
        EXPECT_EQ(dialog.Title(), "Supplementary modifications configuration Bench ECU");
        EXPECT_EQ(dialog.Items(kTabs).back(), "Modification group  3");
        EXPECT_FALSE(dialog.IsChecked(kSameVariable));
        EXPECT_THAT(dialog.Help(kActivationLabel), StartsWith("For the selected group"));
        EXPECT_THAT(dialog.Help(kSameVariable), StartsWith("You can choose to enable"));
        EXPECT_THAT(dialog.Help(kMaximumSlider), StartsWith("Once selected"));
        EXPECT_EQ(dialog.Help(kNote), "");
        // Three steps down stop at 1, the switch's lowest position.
        dialog.Spin(kMinimumSpin, -3);
        EXPECT_EQ(dialog.Text(kMinimumValue), "1");

        dialog.SelectTab(kTabs, 1);
        dialog.Choose(kActivation, "Water temperature");
        EXPECT_EQ(dialog.Focused(), kActivation);
        dialog.Slide(kMaximumSlider, 1200);
        dialog.Slide(kMinimumSlider, 1050);
        // The variable counts in tenths of a degree, so 1200 reads as 120.0 C.
        EXPECT_EQ(dialog.Text(kMaximumValue), "120.0 C");
        dialog.Inspect("VldMds");

        dialog.SelectTab(kTabs, 2);
        // Turning a group off disables its limit controls and blanks their values; the group is
        // then written as an empty one.
        dialog.Choose(kActivation, kNotEnabled);
        ExpectLimitControls(dialog, false);
        EXPECT_EQ(dialog.Text(kMinimumValue), "");
        dialog.Ok();
    });

    ecu.Start(kSetting);

    // The order counts: the table is written and sent before the new titles, and the end of the
    // setting comes last.
    EXPECT_THAT(host.TakeCalls(kOutcome),
                ElementsAre(LoggedWrite(kGroups, GroupWords({rotary, 1, 2}, {water, 1050, 1200}, {})),
                            LoggedSend(kGroups), HasSubstr("#3\tnot enabled"), LoggedEnd(kSetting)));
}

TEST_F(Mds, DialogOpensOnARepairedTable) {
    CEcu& ecu = Prepare();
    const struct {
        Words stored;
        // The short table keeps its words 3, 4 and 6 and is filled up to 17 words; the first word,
        // 34, is twice that count. Limits move to the nearest end of 1 to 12, so 0 and 20 become 1
        // and 12, while 20 and 30 both become 12. A group with an unknown variable is emptied, as
        // are limits left over without a variable.
        Words written;
    } cases[] = {
        {Sized({3, 4, 6}), {34, 3, 4, 6, 8, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0, 0, 0, 0, 0}},
        {GroupWords({rotary, 0, 20}, {kUnknownId, 1, 2}, {rotary, 20, 30}),
         GroupWords({rotary, 1, 12}, {}, {rotary, 12, 12})},
        {GroupWords({rotary, 1, 2}, {kNoVariable, 9, 1}, {}), GroupWords({rotary, 1, 2}, {}, {})},
    };
    for (const auto& [stored, written] : cases) {
        // The script does nothing, so the changes come from the repair and OK alone.
        EXPECT_EQ(Edited(ecu, stored, [](CForm&) {}), written);
        EXPECT_TRUE(saved);
    }
}

// Limits that the dialog fitted into their range stay fitted when the host changes another group under it.
TEST_F(Mds, LimitsFittedAtTheOpeningStaySoWhenTheHostChangesAnotherGroup) {
    for (const bool notified : {true, false}) {
        SCOPED_TRACE(notified ? "notified" : "not notified");
        CEcu& ecu = Prepare();
        // The host raises the third group's maximum from 200 to 300 and repeats the first group's
        // unfitted 0 and 20. The dialog must take over the 300 and still write 1 and 12 for the
        // first group.
        const Words hostsChange = GroupWords({rotary, 0, 20}, {}, {water, 100, 300});
        const Words written = Edited(ecu, GroupWords({rotary, 0, 20}, {}, {water, 100, 200}),
                                     [&](CForm&) { ChangeTable(ecu, kGroups, hostsChange, notified); });
        EXPECT_EQ(written, GroupWords({rotary, 1, 12}, {}, {water, 100, 300}));
        EXPECT_TRUE(saved);
    }
}

TEST_F(Mds, InvertedLimitsCanBeNeitherLeftNorConfirmed) {
    CEcu& ecu = Prepare();
    ecu[kGroups].value = GroupWords({rotary, 2, 2}, {}, {water, 900, 800});
    // Without the range, neither the check nor the repair touches the third group.
    host.Fail(0x40026, kWaterTemperature);
    ecu.Open();
    // From here on the range can be read, so the dialog shows the third group with working
    // controls. The messages of the opening are dropped next, to leave just those of the dialog.
    host.ClearInterceptors();
    user.TakeMessages();
    user.InDialog([&](CForm& dialog) {
        dialog.Ok();
        EXPECT_THAT(user.TakeMessages(), ElementsAre(kInverted));
        // A refused OK brings the faulty group to the front.
        EXPECT_EQ(dialog.Look(kTabs).selection, 2);
        EXPECT_EQ(dialog.Text(kMinimumValue), "90.0 C");

        dialog.SelectTab(kTabs, 0);
        EXPECT_THAT(user.TakeMessages(), ElementsAre(kInverted));
        // Leaving the tab is refused too, so the selection stays where it was.
        EXPECT_EQ(dialog.Look(kTabs).selection, 2);
        // Raising the maximum to 900 makes the limits equal, which is enough for OK to go through.
        dialog.Slide(kMaximumSlider, 900);
        dialog.Ok();
    });

    ecu.Start(kSetting);

    EXPECT_EQ(ecu[kGroups].Table(), GroupWords({rotary, 2, 2}, {}, {water, 900, 900}));
}

TEST_F(Mds, LimitsThatTheUserLeavesAloneAreKept) {
    const std::vector<ControlId> thumbs{kMinimumSlider, kMaximumSlider};
    const std::vector<ControlId> spins{kMinimumSpin, kMaximumSpin};
    const std::vector<ControlId> all{kMinimumSlider, kMaximumSlider, kMinimumSpin, kMaximumSpin};
    const struct {
        const char* what;
        bool rangeInDialog;  // else the dialog cannot read it either
        int tab;
        const char* chosen;  // another activation variable, whose range can be read
        // Touched controls are worked without being moved, so that any change in the table would
        // come from the dialog itself.
        std::vector<ControlId> touched;
    } cases[] = {
        {"thumbs without a range", false, 0, nullptr, thumbs},
        {"spins without a range", false, 0, nullptr, spins},
        {"thumbs at the end of a range that the limits lie beyond", true, 2, nullptr, thumbs},
        {"thumbs and spins once a variable with a range is chosen", false, 0, "Water temperature", all},
    };
    for (const auto& [what, rangeInDialog, tab, chosen, touched] : cases) {
        SCOPED_TRACE(what);
        CEcu& ecu = Prepare();
        // Without the range the check lets every limit pass, and the dialog opens on them as they are.
        const Words stored = GroupWords({rotary, 2, 2}, {}, {rotary, 20, 30});
        ecu[kGroups].value = stored;
        host.Fail(0x40026, kRotarySwitch);
        ecu.Open();
        // Otherwise the failure stays in force while the dialog is open. It concerns the rotary
        // switch alone, so the range of the water temperature can still be read.
        if (rangeInDialog) host.ClearInterceptors();
        user.InDialog([&](CForm& dialog) {
            dialog.SelectTab(kTabs, tab);
            if (chosen) dialog.Choose(kActivation, chosen);
            const bool hasRange = rangeInDialog || chosen;
            if (!hasRange) {
                dialog.Inspect("VldMds-without-range");
                EXPECT_EQ(dialog.Text(kMinimumValue), "2");
            }
            for (const ControlId id : all) EXPECT_EQ(dialog.IsEnabled(id), hasRange) << id;
            for (const ControlId id : touched) LeaveAsItIs(dialog, id);
            dialog.Ok();
        });

        ecu.Start(kSetting);

        // In the third case the limits 20 and 30 lie beyond 12, where the thumbs stop; taking over
        // a thumb's position would turn them into 12. In the last case the variable changes but
        // the limits 2 and 2 stay.
        EXPECT_EQ(ecu[kGroups].Table(), chosen ? GroupWords({water, 2, 2}, {}, {rotary, 20, 30}) : stored);
        EXPECT_THAT(user.TakeMessages(), OneOrMoreOf(AboutMachine("Action canceled\nDll data error")));
    }
}

TEST_F(Mds, SameVariableActsOnAllGroups) {
    CEcu& ecu = Prepare();
    const Words shared = Edited(ecu, GroupWords({rotary, 2, 2}, {}, {boost, 1000, 3000}), [](CForm& dialog) {
        // The maximum was 2 and is pushed up to 4 along with the minimum.
        dialog.Slide(kMinimumSlider, 4);
        dialog.Click(kSameVariable);
        EXPECT_EQ(dialog.Text(kMaximumValue), "4");
    });
    // The third group's limits come down into the rotary switch's positions.
    EXPECT_EQ(shared, GroupWords({rotary, 4, 4}, {rotary, 1, 1}, {rotary, 12, 12}));
    EXPECT_TRUE(saved);

    // All three groups share a variable from the start, so the choice reaches them without a click
    // on the box. Of the limits, just the second group's 1 fits the switch; the others come down
    // to 12.
    EXPECT_EQ(Edited(ecu, GroupWords({water, 200, 900}, {water, 1, 1}, {water, 50, 1500}),
                     [](CForm& dialog) { dialog.Choose(kActivation, "Rotary switch position"); }),
              GroupWords({rotary, 12, 12}, {rotary, 1, 1}, {rotary, 12, 12}));
    EXPECT_TRUE(saved);
    // The other way round nothing needs fitting, since 4, 1 and 12 all lie within 0 to 1500.
    EXPECT_EQ(Edited(ecu, shared, [](CForm& dialog) { dialog.Choose(kActivation, "Water temperature"); }),
              GroupWords({water, 4, 4}, {water, 1, 1}, {water, 12, 12}));
    EXPECT_EQ(Edited(ecu, shared, [](CForm& dialog) { dialog.Choose(kActivation, kNotEnabled); }),
              GroupWords({}, {}, {}));
}

TEST_F(Mds, SameVariableKeepsTheLimitsWhenTheRangeCannotBeRead) {
    CEcu& ecu = Prepare();
    host.Fail(0x40026, kRotarySwitch);

    // The variable is passed on but no limit is fitted: 5 and 9 stay, and the empty group keeps 0
    // and 0 where a readable range would have made them 1 and 1.
    EXPECT_EQ(
        Edited(ecu, GroupWords({rotary, 2, 4}, {water, 5, 9}, {}), [](CForm& dialog) { dialog.Click(kSameVariable); }),
        GroupWords({rotary, 2, 4}, {rotary, 5, 9}, {rotary, 0, 0}));
    EXPECT_THAT(user.TakeMessages(), OneOrMoreOf(AboutMachine("Action canceled\nDll data error")));
}

TEST_F(Mds, ALockedGroupIsLeftAlone) {
    CEcu& ecu = Prepare();
    // Set before the opening; at this level the boost target is not offered to groups that do not
    // already use it.
    ecu.accessLevel = kRestrictedLevel;
    const Group locked{boost, 2200, 3000};

    const Words written = Edited(ecu, GroupWords({rotary, 2, 3}, {}, locked), [](CForm& dialog) {
        EXPECT_THAT(dialog.Items(kActivation), Not(Contains("Boost target")));
        dialog.Click(kSameVariable);
        // The second group was empty. The click gave it the rotary switch and limits of 1 and 1,
        // which the water temperature then keeps, hence 1 and not 0 in the result.
        dialog.Choose(kActivation, "Water temperature");

        dialog.SelectTab(kTabs, 2);
        EXPECT_THAT(dialog.Items(kActivation), ElementsAre("Boost target"));
        ExpectLimitControls(dialog, false);
        // Confirms the locked group's single entry, which must not count as a change.
        dialog.Choose(kActivation, 0);
    });

    EXPECT_EQ(written, GroupWords({water, 2, 3}, {water, 1, 1}, locked));
}

TEST_F(Mds, ConfirmingTheCurrentEntryChangesNothing) {
    CEcu& ecu = Prepare();
    // No candidate, so the list shows its first entry.
    ecu[kRotarySwitch].property10 = 0;
    const Words stored = GroupWords({rotary, 2, 3}, {}, {});

    // Confirming the entry that the list happens to show must not replace the variable stored in
    // the group.
    EXPECT_EQ(Edited(ecu, stored, [](CForm& dialog) { dialog.Choose(kActivation, 0); }), stored);
}

TEST_F(Mds, ATableCutShortDuringTheSettingIsNotIndexed) {
    CEcu& ecu = Open();
    user.InDialog([&](CForm& dialog) {
        // The table shrinks while the dialog is open, and the rename then asks for new titles.
        // These must come out empty, without reading groups that are no longer there.
        ecu.Set(kGroups, Sized({3}));
        ecu.RunCommand(kRename);
        EXPECT_EQ(ecu[kTitle].Text(), "");
        dialog.Cancel();
    });

    ecu.Start(kSetting);

    // Cancelling writes nothing back, so the short table remains and blocks saving.
    EXPECT_FALSE(ecu.Save());
}

}  // namespace
}  // namespace tarvic::standin::mds
