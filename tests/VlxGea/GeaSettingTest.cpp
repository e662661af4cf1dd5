// The two setting dialogs and the recording of the gear positions.
#include "tests/VlxGea/GeaTest.h"

namespace tarvic::standin::gea {
namespace {

// Drives the gearbox setting dialogs and the recording dialog they open, then compares the
// resulting gear table word by word. Nearly all the tests take one path: open a simulated machine,
// store or rewire what the dialog will read, run the setting action with a script that works the
// controls, then check the table, the messages and the logged host calls. The expected table is
// usually the one held before the action with a few words replaced, so an unintended change to
// another word fails too. Access levels 4 and 5 get the five-page dialog and level 6 the
// restricted one with two pages. A table is repaired when a dialog opens, so a plain OK can
// already write something.
constexpr ControlId kSheet = 0x3020;
// The values double as tab indices on the full dialog's sheet, so their order must match the order
// of the tabs. They don't fit the restricted dialog, where the switch page is tab 1 and not 2.
enum Page { kGearPage, kShiftPage, kSwitchPage, kUpshiftPage, kDownshiftPage };

// Names without a number continue from the one before: kCount is 1051 and kHighValue 1054. A name
// inserted in the middle therefore shifts those after it, up to the next explicit number.
enum GearControl { kTabs = 1050, kCount, kName, kLowValue, kHighValue, kRecord = 1075, kLowSpin = 1107 };
enum GearSlider { kLowSlider = 1109, kHighSlider = 1112, kHighSpin };
enum ShiftControl { kUpRpmEdit = 1055, kThrottleEdit, kDownRpmEdit = 1058, kBlankingEdit = 1064 };
enum SwitchControl {
    kType = 1083,
    kHint,
    kUpSlider = 1086,
    kUpSpin,
    kUpValue,
    kDownSlider = 1091,
    kDownSpin,
    kDownValue
};
enum CheckBox { kUpCut = 1077, kUpAdvance, kDownBlip = 1080, kWholeTime, kDownCut = 1141 };
enum RecordingControl { kGearToRecord = 1099, kRecordNext = 1101, kProgress = 1103, kStatus = 1106 };

namespace restricted {
// The restricted dialog has its own control numbers under the same names, so code working on it
// must qualify them. The low slider, for example, is 1109 in the full dialog and 1119 here.
enum GearControl { kTabs = 1116, kLowValue = 1118, kLowSlider, kLowSpin, kHighSpin = 1125, kHighSlider, kRecord };
enum SwitchControl { kUpValue = 1130, kUpSlider = 1132, kUpSpin, kDownSlider = 1138, kDownSpin };
}  // namespace restricted

// An input kind for which both the On-Off and the analog switch type are offered, which lets a
// test change the type without rewiring in between.
constexpr uint16_t kMixedSensor = 0x0500;
constexpr const char* kInverted = "Minimum gear position value higher than the maximum one";
constexpr const char* kConnectionOff = "Machine connection switch off\nAction aborted";

void Confirm(CForm& dialog) { dialog.Ok(); }

// The table that replaces one with an unusable signature, before the caller's changes. The
// signature takes words 0 to 9, the seven values words 10 to 16 and the eight inputs two words
// each up to 32, so the single neutral gear has its limits in words 33 and 34 and its name in 35.
// Tests that address gear limits by bare number rely on this layout.
Words DefaultTable(const Changes& changes) {
    return With(Sized(Joined({kSignature, {10000, 60000, 60000, 1000, 0, 0, 0}, NoInputs(8), {0, 0, 0x8000}})),
                changes);
}

// --- The full dialog

TEST_F(Gea, DialogShowsEveryPageAndWritesNothingUnchanged) {
    CEcu& ecu = OpenAs(5, kLiveMachine);
    Act(ecu, kSetting, [](CForm& dialog) {
        EXPECT_EQ(dialog.Title(), "Gearbox setting Bench ECU");
        EXPECT_THAT(dialog.Items(kSheet), ElementsAre("Gears management", "Shift management", "Switch management",
                                                      "Upshift intervention", "Downshift intervention"));
        EXPECT_EQ(dialog.Focused(), kCount);
        dialog.SelectTab(kTabs, "Gear 3");
        const struct {
            const char* picture;
            ControlId control;
            const char* help;
        } pages[] = {
            {"VlxGea", kHighSpin, "Set for each gear the minimum and maximum"},
            {"VlxGea-shift", kDownRpmEdit, "Set the engine RPM under which no intervention is allowed when down"},
            {"VlxGea-switch", kDownSlider, "Select the down changing measurement"},
            {"VlxGea-upshift", kUpCut, "Use context help to get tuning details.\n\nFirst choose"},
            {"VlxGea-downshift", kOkButton, "Use context help to get tuning details.\n\nFirst choose"}};
        // The index advances with the rows, so they must stay in the order of the tabs.
        for (int index = 0; const auto& page : pages) {
            dialog.SelectTab(kSheet, index++);
            dialog.Inspect(page.picture);
            EXPECT_THAT(dialog.Help(page.control), StartsWith(page.help));
        }
        dialog.Ok();
    });

    // OK without an edit on a sound table logs the end of the action and neither a write nor a
    // send.
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kSetting)));
}

TEST_F(Gea, GearPageSetsTheCountTheNamesAndTheLimits) {
    CEcu& ecu = Open(kLiveMachine);
    // Taken before the dialog opens. Each gear is three words: low limit, high limit and name,
    // where 0x7FFF is reverse, 0x8000 neutral and 0x8000 + n gear n. Reverse keeps its 300 and 700
    // because the script never edits it.
    const Words expected = WithGears(ecu[kGears].Table(), {300, 700, 0x7FFF, 0, 1222, 0x8009,  //
                                                           1, 5000, 0x800A, 0, 4999, 0x800B});
    Act(ecu, kSetting, [](CForm& dialog) {
        EXPECT_EQ(dialog.Text(kCount), "08");
        EXPECT_EQ(dialog.Items(kCount).back(), "10");
        dialog.SelectTab(kTabs, "Gear 6");
        EXPECT_EQ(dialog.Text(kName), "06");
        // Gear 6 was selected and no longer exists with two gears, so the selection falls back to
        // the last remaining tab, the neutral one.
        dialog.Choose(kCount, "02");
        EXPECT_EQ(dialog.Look(kTabs).selection, 1);
        EXPECT_EQ(dialog.Text(kName), "NEUTRAL");
        EXPECT_EQ(dialog.Text(kLowValue), "820");

        // The spins stop at the ends of the range: the low limit goes to 1 and then, two steps
        // down, to 0 and not -1. The high limit goes from 1220 to 1222.
        dialog.Slide(kLowSlider, 1);
        dialog.Spin(kLowSpin, -2);
        dialog.Spin(kHighSpin, +2);
        // Gears added afterwards are named on from the last one, so renaming the second to 09
        // before raising the count gives gears 10 and 11.
        dialog.Choose(kName, "09");
        dialog.Choose(kCount, "04");
        EXPECT_THAT(dialog.Items(kTabs), ElementsAre("REVERSE", "Gear 9", "Gear 10", "Gear 11"));
        dialog.SelectTab(kTabs, 2);
        EXPECT_EQ(dialog.Text(kName), "10");
        // An added gear starts with the limits 0 and 5000. One step up makes the low limit 1 and
        // leaves the high one at 5000, the top of the range.
        dialog.Spin(kLowSpin, +1);
        dialog.Spin(kHighSpin, +1);
        dialog.SelectTab(kTabs, 3);
        // The name box reads NEUTRAL here although the tab says Gear 11. Showing the gear must not
        // store that text: the expected table still has 0x800B.
        EXPECT_EQ(dialog.Text(kName), "NEUTRAL");
        dialog.Slide(kHighSlider, 4999);
        dialog.Ok();
    });

    EXPECT_THAT(host.TakeCalls(kOutcome),
                ElementsAre(LoggedWrite(kGears, expected), LoggedSend(kGears), LoggedEnd(kSetting)));
}

TEST_F(Gea, InvertedLimitsKeepTheUserOnTheGear) {
    CEcu& ecu = Open();
    Act(ecu, kSetting, [&](CForm& dialog) {
        // The first gear's low limit is 300, so 299 puts the high one just below it. Each of the
        // next four steps, a gear tab, the count, a sheet page and OK, is refused with its own
        // message.
        dialog.Slide(kHighSlider, 299);
        dialog.SelectTab(kTabs, 1);
        dialog.Choose(kCount, "03");
        dialog.SelectTab(kSheet, kSwitchPage);
        dialog.Ok();

        EXPECT_EQ(user.TakeMessages(), NameList(4, kInverted));
        EXPECT_EQ(dialog.Focused(), kLowSlider);
        EXPECT_EQ(dialog.Look(kTabs).selection, 0);
        EXPECT_EQ(dialog.Text(kCount), "08");
        dialog.Cancel();
    });

    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kSetting)));
}

TEST_F(Gea, ShiftPageRefusesValuesAboveTheirLimits) {
    CEcu& ecu = Open();
    const Words sound = ecu[kGears].Table();
    Act(ecu, kSetting, [&](CForm& dialog) {
        // The rows stand in the order in which OK checks the fields, not in the order of their
        // control numbers. The value 65540 doesn't fit a 16-bit word and would become 4 there, so
        // it is only refused if the limit is checked before the value is narrowed.
        const struct {
            ControlId edit;
            const char* tooHigh;
            const char* message;
            const char* accepted;
        } fields[] = {{kBlankingEdit, "10001", "Minimum blanking time out of limits", "10000"},
                      {kDownRpmEdit, "65540", "Minimum RPM value out of limits", "60000"},
                      {kUpRpmEdit, "60001", "Minimum RPM value out of limits", "59999"},
                      {kThrottleEdit, "1001", "Minimum throttle value out of limits", "1000"}};
        dialog.SelectTab(kSheet, kShiftPage);
        // The four fields are wrong at once, so that each OK shows that it stops at the first bad
        // field, reports that one alone and puts the focus on it.
        for (const auto& field : fields) dialog.Type(field.edit, field.tooHigh);
        for (const auto& field : fields) {
            dialog.Ok();
            EXPECT_THAT(user.TakeMessages(), ElementsAre(field.message));
            EXPECT_EQ(dialog.Focused(), field.edit);
            dialog.Type(field.edit, field.accepted);
        }
        dialog.Ok();
    });

    EXPECT_EQ(ecu[kGears].Table(),
              With(sound, {{kBlanking, 10000}, {kDownRpm, 60000}, {kUpRpm, 59999}, {kUpThrottle, 1000}}));
}

TEST_F(Gea, AShiftFieldWithoutANumberKeepsItsLastValue) {
    CEcu& ecu = Open();
    const Words sound = ecu[kGears].Table();
    Act(ecu, kSetting, [&](CForm& dialog) {
        dialog.SelectTab(kSheet, kShiftPage);
        // An empty text and a negative number aren't numbers for these fields. Leaving the page
        // brings one message for each and restores the stored value, so the final OK has nothing
        // more to complain about, while the valid 450 is kept.
        dialog.Type(kBlankingEdit, "");
        dialog.Type(kUpRpmEdit, "-5");
        dialog.Type(kThrottleEdit, "450");
        dialog.SelectTab(kSheet, kGearPage);
        dialog.SelectTab(kSheet, kShiftPage);
        EXPECT_EQ(dialog.Text(kBlankingEdit), "250");
        dialog.Ok();
    });

    EXPECT_THAT(user.TakeMessages(), ElementsAre(EndsWith("0 and 10000."), EndsWith("0 and 60000.")));
    EXPECT_EQ(ecu[kGears].Table(), With(sound, {{kUpThrottle, 450}}));
}

TEST_F(Gea, SwitchTypeGovernsTheLevelsAndTheDownshift) {
    CEcu& ecu = Open();
    const Words sound = ecu[kGears].Table();
    // The sound table is taken before this, with an analog switch, an up level of 3500 and flags
    // of 0x1C02.
    Rewire(ecu, kSwitch, kMixedSensor);

    Act(ecu, kSetting, [](CForm& dialog) {
        dialog.SelectTab(kSheet, kSwitchPage);
        EXPECT_EQ(dialog.Text(kType), "Analog switch");
        EXPECT_EQ(dialog.Text(kUpValue), "3500");
        dialog.Choose(kType, "On-Off switch");
        EXPECT_EQ(dialog.Text(kUpValue), "");
        for (const ControlId id : {kUpSlider, kUpSpin, kUpValue, kDownSlider, kDownSpin, kDownValue}) {
            EXPECT_FALSE(dialog.IsEnabled(id));
        }
        dialog.SelectTab(kSheet, kDownshiftPage);
        EXPECT_FALSE(dialog.IsEnabled(kDownBlip) || dialog.IsChecked(kDownBlip) || dialog.IsEnabled(kDownCut));
        dialog.Ok();
    });
    // On-Off sets the type bits from 2 to 1 and the levels to 0 and 0xFFFF, which stand for no
    // level. It also drops the downshift blip, 0x1000, as that page is disabled for this type:
    // 0x1C02 becomes 0x0C01.
    EXPECT_EQ(ecu[kGears].Table(), With(sound, {{kFlags, 0x0C01}, {kDownLevel, 0}, {kUpLevel, 0xFFFF}}));

    Act(ecu, kSetting, [](CForm& dialog) {
        dialog.SelectTab(kSheet, kSwitchPage);
        dialog.Choose(kType, "Analog switch");
        // Back on analog, the missing up level of 0xFFFF becomes the top of the range, 5000, and
        // one step down gives 4999.
        dialog.Spin(kUpSpin, -1);
        dialog.Slide(kDownSlider, 1200);
        dialog.SelectTab(kSheet, kDownshiftPage);
        dialog.Click(kDownCut);
        dialog.Ok();
    });
    // The blip doesn't return with the analog type. Only the downshift cut clicked here, 0x2000,
    // is added: 0x0C00 + 0x2000 + 2 is 0x2C02.
    EXPECT_EQ(ecu[kGears].Table(), With(sound, {{kFlags, 0x2C02}, {kDownLevel, 1200}, {kUpLevel, 4999}}));
}

TEST_F(Gea, SwitchPageOffersWhatTheInputAllows) {
    // The stored table has an analog switch with an up level of 3500. The logic input forces
    // On-Off and so shows no level, while the calculated one is tied to the throttle, where 3500
    // is beyond the range and is shown as its top, 100.0 %.
    const struct {
        uint16_t kind;
        const char* word;
        NameList types;
        const char* upLevel;
    } cases[] = {{kAnalogSensor, "analog", {"Analog switch"}, "3500"},
                 {kLogicSensor, "logic", {"On-Off switch"}, ""},
                 {kMixedSensor, "mixed", {"On-Off switch", "Analog switch"}, "3500"},
                 {0xFFFE, "transmission", {"On-Off switch", "Analog switch"}, "3500"},
                 {kCalculatedSensor, "calculated", {"Throttle position"}, "100.0 %"}};
    CEcu& ecu = Open();
    for (const auto& c : cases) {
        Rewire(ecu, kSwitch, c.kind, kThrottle);
        Act(ecu, kSetting, [&](CForm& dialog) {
            dialog.SelectTab(kSheet, kSwitchPage);
            EXPECT_EQ(dialog.Text(kHint),
                      Printf("Type of switch selection (availiable from the %s input selected)", c.word));
            EXPECT_EQ(dialog.Items(kType), c.types);
            // Choosing the type that is already selected must leave the level alone.
            dialog.Choose(kType, dialog.Look(kType).selection);
            EXPECT_EQ(dialog.Text(kUpValue), c.upLevel);
            // Cancel keeps the repair for this input out of the table, so the next row starts from
            // the same 3500.
            dialog.Cancel();
        });
    }
}

TEST_F(Gea, WholeTimeNeedsAnUpshiftInterventionAndABlankingTime) {
    CEcu& ecu = Open();
    Act(ecu, kSetting, [](CForm& dialog) {
        dialog.SelectTab(kSheet, kUpshiftPage);
        // Cut and advance are both on at first. Whole time survives the loss of the advance
        // because the cut remains, but goes once the cut is off as well. Turning the advance on
        // again enables the box without restoring its check mark, so it needs the second click.
        dialog.Click(kWholeTime);
        dialog.Click(kUpAdvance);
        EXPECT_TRUE(dialog.IsChecked(kWholeTime));
        dialog.Click(kUpCut);
        EXPECT_FALSE(dialog.IsEnabled(kWholeTime));
        dialog.Click(kUpAdvance);
        EXPECT_FALSE(dialog.IsChecked(kWholeTime));
        dialog.Click(kWholeTime);
        dialog.Ok();
    });
    // Whole time 0x4000, the untouched downshift blip 0x1000, upshift advance 0x0400 and analog
    // type 2. The upshift cut, 0x0800, is off.
    EXPECT_EQ(ecu[kGears].Table()[kFlags], 0x5402);

    Act(ecu, kSetting, [](CForm& dialog) {
        dialog.SelectTab(kSheet, kShiftPage);
        // With a blanking time of 0 whole time is cleared even though the advance is still on, so
        // only 0x4000 leaves the flags.
        dialog.Type(kBlankingEdit, "0");
        dialog.SelectTab(kSheet, kUpshiftPage);
        EXPECT_FALSE(dialog.IsEnabled(kWholeTime) || dialog.IsChecked(kWholeTime));
        dialog.Ok();
    });
    EXPECT_EQ(ecu[kGears].Table()[kFlags], 0x1402);
}

TEST_F(Gea, InterventionsThatTheEcuLacksAreDroppedAndDisabled) {
    // Install leaves the machine unopened, so the descriptor and the command can be changed before
    // Open.
    CEcu& ecu = Install();
    std::get<Ints>(ecu[kDescriptor].value)[14] = 0x1803;
    SetCommand(ecu, kThrottleMotor, false);
    ecu.Open();
    Act(ecu, kSetting, [](CForm& dialog) {
        dialog.SelectTab(kSheet, kUpshiftPage);
        EXPECT_TRUE(dialog.IsEnabled(kUpCut));
        EXPECT_FALSE(dialog.IsEnabled(kUpAdvance) || dialog.IsEnabled(kWholeTime));
        dialog.SelectTab(kSheet, kDownshiftPage);
        EXPECT_FALSE(dialog.IsEnabled(kDownBlip) || dialog.IsEnabled(kDownCut));
        dialog.Ok();
    });
    // From 0x1C02 the advance and the blip are removed, which leaves the upshift cut 0x0800 and
    // the type. The clearing reaches the table by OK alone, with no click on a check box.
    EXPECT_EQ(ecu[kGears].Table()[kFlags], 0x0802);
}

// Both inputs calculated on a measure that reaches far beyond the millivolts of a measured input, and a table that
// uses that reach: gear limits 5200 and 6400, levels 6000 and 9000.
void GiveTheInputsAFarReach(CEcu& ecu) {
    SetSensor(ecu, kPosition, kCalculatedSensor, kEngineSpeed);
    SetSensor(ecu, kSwitch, kCalculatedSensor, kEngineSpeed);
    ecu.Notify(kSensorTable);
    ecu.Set(kGears, With(WithGears(ecu[kGears].Table(), {5200, 6400, 0x8000}), {{kDownLevel, 6000}, {kUpLevel, 9000}}));
}

TEST_F(Gea, LimitsAndLevelsWithoutARangeAreKept) {
    namespace cut = restricted;
    // Hides the page enumeration of the same name inside this test, where the constants such as
    // kGearPage stay usable as tab indices.
    struct Page {
        int index;
        const char* picture;
        std::vector<ControlId> controls;  // sliders and spins
        ControlId value;
        const char* shown;
    };
    const struct {
        int32_t accessLevel;
        Page gears;
        Page levels;
    } cases[] = {
        {4,
         {kGearPage, "VlxGea-without-range", {kLowSlider, kHighSlider, kLowSpin, kHighSpin}, kLowValue, "5200 rpm"},
         {kSwitchPage,
          "VlxGea-switch-without-range",
          {kUpSlider, kDownSlider, kUpSpin, kDownSpin},
          kUpValue,
          "9000 rpm"}},
        {6,
         {0,
          "VlxGea-restricted-gears-without-range",
          {cut::kLowSlider, cut::kHighSlider, cut::kLowSpin, cut::kHighSpin},
          cut::kLowValue,
          "5200 rpm"},
         {1,
          "VlxGea-restricted-switch-without-range",
          {cut::kUpSlider, cut::kDownSlider, cut::kUpSpin, cut::kDownSpin},
          cut::kUpValue,
          "9000 rpm"}},
    };
    for (const auto& [accessLevel, gears, levels] : cases) {
        SCOPED_TRACE(accessLevel);
        CEcu& ecu = OpenAs(accessLevel);
        GiveTheInputsAFarReach(ecu);
        ASSERT_TRUE(ecu.Save());
        // The range starts failing only after the far values are stored and the table has passed
        // Save. The dialog then has no range to place a slider or to clamp by, and must keep 5200,
        // 6400, 6000 and 9000 as they are.
        host.Fail(0x40026, kEngineSpeed);

        Act(ecu, kSetting, [&](CForm& dialog) {
            for (const Page& page : {gears, levels}) {
                dialog.SelectTab(kSheet, page.index);
                dialog.Inspect(page.picture);
                EXPECT_EQ(dialog.Text(page.value), page.shown);
                for (const ControlId id : page.controls) {
                    EXPECT_FALSE(dialog.IsEnabled(id)) << id;
                    // Being disabled isn't taken as enough: each control is also checked to leave
                    // the values alone, and the outcome after OK confirms that nothing was
                    // written.
                    LeaveAsItIs(dialog, id);
                }
            }
            dialog.Ok();
        });

        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kSetting)));
        EXPECT_THAT(user.TakeMessages(), OneOrMoreOf(AboutMachine("Action canceled\nDll data error")));
    }
}

// A range refused before the check: the repair at the dialog's opening does not hold the limits to a guess of it.
TEST_F(Gea, ARepairWithoutARangeKeepsTheLimitsAndLevels) {
    CEcu& ecu = OpenAs(4);
    // Unlike the test before, the failure comes before the table is set, so the range is missing
    // from the start.
    host.Fail(0x40026, kEngineSpeed);
    GiveTheInputsAFarReach(ecu);
    // Discards the messages of the preparation, so that those checked later come from the dialog.
    user.TakeMessages();

    Act(ecu, kSetting, [](CForm& dialog) { dialog.Ok(); });

    EXPECT_THAT(user.TakeMessages(), OneOrMoreOf(AboutMachine("Action canceled\nDll data error")));
    const Words now = ecu[kGears].Table();
    // Putting the expected gears into the table must change nothing. This compares the gear
    // records alone and leaves other words free to be repaired.
    EXPECT_EQ(WithGears(now, {5200, 6400, 0x8000}), now);
    EXPECT_EQ(now.at(kDownLevel), 6000);
    EXPECT_EQ(now.at(kUpLevel), 9000);
}

// --- The table that the dialogs open on

TEST_F(Gea, DialogOpensOnARepairedTable) {
    const Words sound = Install()[kGears].Table();
    const Changes onOff{{kFlags, 0x0001}, {kDownLevel, 0}, {kUpLevel, 0xFFFF}};
    // The position is on a measure that runs from 100 to 3500, hence these numbers in the repaired
    // limits. A table without gears gets one neutral gear over the whole range. In the third row
    // the fourth record is dropped, 0x8004 falls to 0x8003, the name 0x7FFE below reverse becomes
    // 0x8000, and the inverted pair 3000 and 2000 becomes 2000 and 2000. In the last row 0x6001
    // becomes 0x2002: the type follows the analog input and whole time goes for want of an upshift
    // intervention.
    const struct {
        uint16_t switchKind;
        Words stored;
        Words repaired;
    } cases[] = {
        {kAnalogSensor, Sized({1, 2, 3}), DefaultTable({{kFlags, 2}, {33, 100}, {34, 100}})},
        {kAnalogSensor, WithGears(sound, {}), WithGears(sound, {100, 3500, 0x8000})},
        {kAnalogSensor, WithGears(sound, {5, 9000, 0x7FFF, 3000, 2000, 0x7FFE, 200, 300, 0x8004, 200, 300, 0x8001}),
         WithGears(sound, {100, 3500, 0x7FFF, 2000, 2000, 0x8000, 200, 300, 0x8003})},
        {kMixedSensor, DefaultTable({{kFlags, 0x3303}, {33, 100}, {34, 200}}),
         With(DefaultTable({{33, 100}, {34, 200}}), onOff)},
        {kAnalogSensor,
         DefaultTable({{kBlanking, 10001},
                       {kDownRpm, 60001},
                       {kUpRpm, 65535},
                       {kUpThrottle, 1001},
                       {kFlags, 0x6001},
                       {kUpLevel, 0xFFFF}}),
         DefaultTable({{kFlags, 0x2002}, {kUpLevel, 5000}, {33, 100}, {34, 100}})},
    };
    for (const auto& [switchKind, stored, repaired] : cases) {
        SCOPED_TRACE(testing::PrintToString(stored));
        CEcu& ecu = Install();
        // The limit behind the third row: with 3 here, three of its four gears remain and the
        // highest name is 0x8003.
        std::get<Ints>(ecu[kDescriptor].value)[13] = 3;
        SetSensor(ecu, kPosition, kCalculatedSensor, kIntakePressure);
        SetSensor(ecu, kSwitch, switchKind);
        // Assigned directly and before Open, so the table is in place unrepaired when the machine
        // is opened.
        ecu[kGears].value = stored;
        ecu.Open();

        Act(ecu, kSetting, Confirm);

        EXPECT_EQ(ecu[kGears].Table(), repaired);
        EXPECT_TRUE(ecu.Save());
    }
}

// A gear's limit that the dialog brought into the position's range stays there when the host changes another word
// under it, whatever the user's rights.
TEST_F(Gea, ARepairAtTheDialogsOpeningIsWrittenWithAChangeUnderIt) {
    for (const int32_t accessLevel : {4, 6}) {
        for (const bool notified : {true, false}) {
            SCOPED_TRACE(testing::PrintToString(std::pair(accessLevel, notified)));
            CEcu& ecu = Install();
            ecu.accessLevel = accessLevel;
            SetSensor(ecu, kPosition, kCalculatedSensor, kIntakePressure);
            const Words sound = ecu[kGears].Table();
            ecu[kGears].value = WithGears(sound, {100, 9000, 0x8000});
            ecu.Open();
            // Built from the unrepaired table, so the change arriving under the open dialog still
            // has 9000 as the high limit. The result must combine both: the host's blanking time
            // of 260 and the dialog's 3500.
            const Words changed = With(ecu[kGears].Table(), {{kBlanking, 260}});

            Act(ecu, kSetting, [&](CForm& dialog) {
                ChangeTable(ecu, kGears, changed, notified);
                dialog.Ok();
            });

            EXPECT_EQ(ecu[kGears].Table(), WithGears(With(sound, {{kBlanking, 260}}), {100, 3500, 0x8000}));
            EXPECT_TRUE(ecu.Save());
        }
    }
}

TEST_F(Gea, ATableThatWasNeverCheckedIsBroughtToTheFormat) {
    const Words gear{300, 700, 0x8001};
    const Words values{200, 2800, 2800, 350, 2, 100, 900};
    const Words sound = Sized(Joined({kSignature, values, NoInputs(8), gear}));
    // Tails that don't complete an item are dropped. An input takes two words, low word first, so
    // 0x000D alone is lost, while 0x000D and 0x0001 form 0x1000D and the 0x0022 after them goes.
    // Likewise the 7, 7 after a full gear is no third-word record. The row starting with 9 has a
    // single RPM value, 2800, which goes into both RPM words. A wrong signature word, as in the
    // last row, discards the whole table for the defaults.
    const struct {
        Words stored;
        Words written;
    } cases[] = {
        {Sized(Joined({kSignature, values})), WithGears(sound, {0, 0, 0x8000})},
        {Sized(Joined({kSignature, values, {0x000D}})), WithGears(sound, {0, 0, 0x8000})},
        {Sized(Joined({kSignature, values, {0x000D, 0x0001, 0x0022}})),
         WithGears(WithId(sound, 17, 0x1000D), {0, 0, 0x8000})},
        {WithGears(sound, Joined({gear, {7, 7}})), sound},
        {Sized(Joined({{9, 16, 18, 20, 22, 24, 26, 28, 30, 32, 200, 2800, 350, 2, 100, 900}, NoInputs(9), gear})),
         sound},
        {With(sound, {{1, 7}}), DefaultTable({{kFlags, 2}})},
    };
    for (const auto& [stored, written] : cases) {
        SCOPED_TRACE(testing::PrintToString(stored));
        CEcu& ecu = Install();
        // Without a position input there is no range to hold the limits to, so 300 and 700, or 0
        // and 0, come through unchanged.
        SetSensor(ecu, kPosition, kUnusedSensor);
        ecu[kGears].value = stored;
        ecu.Open();

        Act(ecu, kSetting, Confirm);

        EXPECT_EQ(ecu[kGears].Table(), written);
    }
}

TEST_F(Gea, SettingIsRefusedWithoutATableThatTheUserMayEdit) {
    // At level 6 a table with an unusable signature is refused and not replaced by the defaults.
    // The second start covers a table marked as not received, and both attempts still log the end
    // of the action.
    CEcu& ecu = OpenAs(6);
    ecu.Set(kGears, Sized({1, 2, 3}));
    ecu.Start(kSetting);
    ecu[kGears].attributes = kNotReceived;
    ecu.Start(kSetting);

    EXPECT_THAT(user.TakeMessages(), ElementsAre(StartsWith(AboutMachine("KARTO MAJOR ERROR")),
                                                 StartsWith(AboutMachine("Gearbox configuration has not been"))));
    EXPECT_EQ(host.TakeCalls(kOutcome), NameList(2, LoggedEnd(kSetting)));
}

// --- The restricted dialog

TEST_F(Gea, RestrictedDialogSetsOnlyLimitsAndLevels) {
    CEcu& ecu = OpenAs(6);
    const Words sound = ecu[kGears].Table();
    Act(ecu, kSetting, [&](CForm& dialog) {
        EXPECT_THAT(dialog.Items(kSheet), ElementsAre("Gears management", "Switch management"));
        dialog.Inspect("VlxGea-restricted-gears");
        EXPECT_THAT(dialog.Help(restricted::kLowSpin), StartsWith("Set for each gear"));
        EXPECT_THAT(dialog.Help(kOkButton), HasSubstr("Your access rights don't allow you"));
        dialog.SelectTab(restricted::kTabs, "NEUTRAL");
        // Neutral's high limit is 1220, so 1221 is one too many and OK is refused. Raising the
        // high limit by one makes the two equal, which is accepted.
        dialog.Slide(restricted::kLowSlider, 1221);
        dialog.Ok();
        EXPECT_THAT(user.TakeMessages(), ElementsAre(kInverted));
        dialog.Spin(restricted::kHighSpin, +1);

        dialog.SelectTab(kSheet, 1);
        dialog.Inspect("VlxGea-restricted-switch");
        dialog.Slide(restricted::kUpSlider, 3800);
        EXPECT_EQ(dialog.Text(restricted::kUpValue), "3800");
        dialog.Spin(restricted::kDownSpin, -1);
        dialog.Ok();
    });

    // Words 36 and 37 are the limits of the second gear, neutral. The down level went from 1500 to
    // 1499, and nothing else may differ.
    EXPECT_EQ(ecu[kGears].Table(), With(sound, {{36, 1221}, {37, 1221}, {kUpLevel, 3800}, {kDownLevel, 1499}}));
}

// --- The recording

class GeaRecording : public Gea {
protected:
    // A live machine with that many gears, whose potentiometer reads only what the test sets.
    CEcu& OpenWithGears(size_t count) {
        CEcu& ecu = Open(kLiveMachine);
        ecu.Wirings().front().onTick = nullptr;
        Words records = GearsOf(ecu);
        // Three words to a gear. The first ones are kept, so a count of 1 leaves reverse alone and
        // 2 adds neutral.
        records.resize(3 * count);
        ecu.Set(kGears, WithGears(ecu[kGears].Table(), records));
        return ecu;
    }

    // Runs the script in the recording dialog, then confirms the setting.
    void Record(CEcu& ecu, const CUser::Script& script) {
        Act(ecu, kSetting, [&](CForm& dialog) {
            // The script is handed over before the click, because the click opens the recording
            // dialog and the script runs inside it.
            user.InDialog(script);
            dialog.Click(kRecord);
            // An interruption such as a reset or a close can take the setting dialog away as well,
            // and then there is no OK to press.
            if (dialog.IsOpen()) dialog.Ok();
        });
    }

    // The level is set before the click since the first sample is taken at the click itself. The
    // single 5000 ms tick then completes the gear, and the dialog moves on to the next or, after
    // the last one, ends.
    static void RecordGear(CEcu& ecu, CForm& recording, int32_t level) {
        ecu.Set(kLevel, level);
        recording.Click(kRecordNext);
        ecu.Tick(5000);
    }
};

TEST_F(GeaRecording, AWholeGearboxIsRecordedFromTheRestrictedDialog) {
    CEcu& ecu = OpenAs(6, kLiveMachine);
    Act(ecu, kSetting, [&](CForm& dialog) {
        user.InDialog([&](CForm& recording) {
            EXPECT_EQ(recording.Title(), "Gears potentiometer values recording Bench ECU");
            ecu.Tick(500);
            for (const char* gear :
                 {"REVERSE", "NEUTRAL", "Gear 1", "Gear 2", "Gear 3", "Gear 4", "Gear 5", "Gear 6"}) {
                EXPECT_EQ(recording.Text(kGearToRecord), gear);
                recording.Click(kRecordNext);
                ecu.Tick(3000);
                if (gear == std::string("Gear 2")) recording.Inspect("VlxGea-recording");
                ecu.Tick(2000);
                // Shifts the simulated gearbox only after the gear's five seconds (3000 + 2000)
                // are over, so no sample mixes two gears.
                ecu.RunCommand(kShiftUp);
            }
        });
        dialog.Click(restricted::kRecord);
        EXPECT_EQ(dialog.Text(restricted::kLowValue), "338");
        dialog.Ok();
    });

    const Words gears = GearsOf(ecu);
    // The limits follow from the means 3678 and 4198, which are 520 apart: 40 percent is 208, so
    // gear 5 ends at 3886 and gear 6 starts at 3990. The last gear has no neighbour above and uses
    // the same 208 there, which gives 4406.
    EXPECT_THAT(Words(gears.end() - 6, gears.end()), ElementsAre(3466, 3886, 0x8005, 3990, 4406, 0x8006));
    EXPECT_TRUE(ecu.Save());
}

TEST_F(GeaRecording, LimitsReachFortyPercentOfTheWayToTheNeighbours) {
    // Neighbours are found by value, not by gear order: for 2000 between 1000 and 4000 the limits
    // are 2000 - 400 and 2000 + 800. Of two equal means, the one next to a different mean gets the
    // reach and the other keeps its mean as both limits. A lone gear reaches towards the ends of
    // the range: 2000 in 100 to 3500 gives 2000 - 760 and 2000 + 600. Fractions of the reach are
    // cut: 40 percent of 4999 counts as 1999, so 5000 starts at 3001.
    const struct {
        Ints means;
        Words limits;
        Range range{0, 5000};
    } cases[] = {
        {{4000, 1000, 2000}, {3200, 4800, 600, 1400, 1600, 2800}},
        {{1000, 1000, 3000}, {1000, 1000, 200, 1800, 2200, 3800}},
        {{3000, 1000, 3000}, {2200, 3800, 200, 1800, 3000, 3000}},
        {{2000, 2000}, {2000, 2000, 2000, 2000}},
        {{1, 5000}, {0, 2000, 3001, 5000}},
        {{2000}, {1240, 2600}, {100, 3500}},
        {{50}, {100, 1430}, {100, 3500}},
        // A measure's range far wider than a word: the reach is clamped, not wrapped round to nothing.
        {{2000}, {0, 3200}, {-107'372'183, 5000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.means));
        CEcu& ecu = OpenWithGears(c.means.size());
        // In the last row the distance down is 107,374,183. Times 40 that is 4,294,967,320, only
        // 24 above what 32 bits can hold, so a wrapped product would leave a reach of 0 and a low
        // limit of 2000 where 0 is expected.
        ecu[kLevel].range = c.range;
        Rewire(ecu, kPosition, kCalculatedSensor, kLevel);

        Record(ecu, [&](CForm& recording) {
            for (const int32_t mean : c.means) RecordGear(ecu, recording, mean);
        });

        Words limits = GearsOf(ecu);
        // Removes the name words, which start at 0x7FFF for reverse. The limits here stay at or
        // below 5000 and so remain.
        std::erase_if(limits, [](uint16_t word) { return word >= 0x7FFF; });
        EXPECT_EQ(limits, c.limits);
    }
}

TEST_F(GeaRecording, AGearIsAveragedOverFiveSecondsOfItsOwnActionsTicks) {
    CEcu& ecu = OpenWithGears(2);
    const Words before = ecu[kGears].Table();
    // The clock wraps to 0 after 256 ms, in the middle of the sampling, so the elapsed time has to
    // be right across the wrap.
    ecu.clock = 0xFFFF'FF00;
    ecu.Set(kLevel, 777);
    Record(ecu, [&](CForm& recording) {
        recording.Click(kRecordNext);
        EXPECT_EQ(recording.Text(kStatus), "777") << "a level that has not changed since before the action";
        ecu.Set(kLevel, 1001);
        // A tick addressed to another action must not add a sample. The next status shows it: (777
        // + 1001) / 2 is 889, while a further 1001 would already give 926.
        ecu.Send("TIMSETGEA", "OTHER");
        ecu.Tick(2000);
        EXPECT_EQ(recording.Text(kStatus), "889");
        // A click during the sampling must not start it again. The average goes on to (777 + 1001
        // + 1001) / 3, shown as 926, and the progress reaches 4999 of 5000 ms.
        recording.Click(kRecordNext);
        ecu.Tick(2999);
        EXPECT_EQ(recording.Text(kStatus), "926");
        EXPECT_EQ(recording.Look(kProgress).position, 4999);
        ecu.Tick(1);
        // Once the gear is done the dialog waits for a click, so a long tick neither samples nor
        // moves on from NEUTRAL.
        ecu.Tick(9000);
        EXPECT_EQ(recording.Text(kStatus), "Waiting to record");
        EXPECT_EQ(recording.Text(kGearToRecord), "NEUTRAL");
        EXPECT_EQ(recording.Look(kProgress).position, 0);
        // The first gear is already recorded, yet cancelling drops it too: the OK on the setting
        // dialog afterwards leaves the table as it was.
        recording.Cancel();
    });

    EXPECT_EQ(ecu[kGears].Table(), before);
}

TEST_F(GeaRecording, AnInterruptedRecordingChangesNothing) {
    const struct {
        std::function<void(CEcu&)> interrupt;
        NameList messages;
    } cases[] = {
        {[](CEcu& ecu) {
             // Together with the 2000 sampled at the click this makes a mean of 5001, one above
             // the 5000 that 5 volts correspond to.
             ecu.Set(kLevel, 8002);
             ecu.Tick(100);
         },
         {"Gearbox potentiometer value reading error\nThe value is higher than 5 volts\nAction canceled"}},
        {[](CEcu& ecu) { ecu.Disconnect(); }, {kConnectionOff}},
        {[](CEcu& ecu) { ecu.Reset(kSetting); }, {}},
        {[](CEcu& ecu) { ecu.Close(); }, {}},
    };
    for (const auto& c : cases) {
        CEcu& ecu = OpenWithGears(2);
        // The host's timer does not stop for a message.
        if (!c.messages.empty()) user.DuringMessage([&] { ecu.Tick(5000); });
        Record(ecu, [&](CForm& recording) {
            // Completes the first gear before the interruption, so the test also shows that a
            // partly recorded gearbox isn't written.
            RecordGear(ecu, recording, 1000);
            ecu.Set(kLevel, 2000);
            recording.Click(kRecordNext);
            c.interrupt(ecu);
        });

        EXPECT_EQ(user.TakeMessages(), c.messages);
        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kSetting)));
    }
}

TEST_F(GeaRecording, AFailingClockNeitherStartsNorEndsTheSampling) {
    CEcu& ecu = OpenWithGears(1);
    Record(ecu, [&](CForm& recording) {
        // With the clock failing at the click the sampling doesn't start: the status stays at
        // waiting and the five seconds that follow count for nothing.
        host.Fail(0x10023);
        RecordGear(ecu, recording, 1000);
        EXPECT_EQ(recording.Text(kStatus), "Waiting to record");
        EXPECT_EQ(user.TakeMessages().size(), 1);

        host.ClearInterceptors();
        recording.Click(kRecordNext);
        host.Fail(0x10023);
        // The tick during the message fails as well, but only one message may appear. More than
        // 5000 ms have passed by then, yet the gear can't end until the clock can be read again,
        // which the last tick allows.
        user.DuringMessage([&] { ecu.Tick(100); });
        ecu.Tick(5000);
        EXPECT_EQ(user.TakeMessages().size(), 1);

        host.ClearInterceptors();
        ecu.Tick(100);
    });

    // A lone reverse gear with mean 1000 in 0 to 5000: 1000 - 400 and 1000 + 1600.
    EXPECT_THAT(GearsOf(ecu), ElementsAre(600, 2600, 0x7FFF));
}

TEST_F(GeaRecording, NeedsAConnectedLiveMachine) {
    for (const MachineIndex index : {kDocument, kLiveMachine}) {
        CEcu& ecu = Open(index);
        // Each round lacks exactly one condition: the document is connected but not live, and the
        // live machine isn't connected.
        ecu.connected = index == kDocument;
        Act(ecu, kSetting, [](CForm& dialog) {
            dialog.Click(kRecord);
            dialog.Cancel();
        });
        EXPECT_THAT(user.TakeMessages(), ElementsAre(kConnectionOff));
    }
}

}  // namespace
}  // namespace tarvic::standin::gea
