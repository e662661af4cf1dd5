// The opening, the check and the maps' scale inputs.
#include "tests/VlxGea/GeaTest.h"

namespace tarvic::standin::gea {
namespace {

enum Control { kVertical = 1068, kHorizontal = 1070 };

// Only the part before the comma, to match what Errors returns.
constexpr const char* kUnknownFormat = "Gearbox configuration not known by the ECU";
constexpr const char* kBadValues = "Error in gear changing configuration values";
constexpr const char* kBadName = "Error in gear names";
constexpr const char* kBadPosition = "Error in gear positions measurements";
constexpr const char* kNotAllowed = "Gear shift signal switch configuration not known by the ECU";
constexpr const char* kNoSwitchInput = "Gear shift signal switch does not exist";
constexpr const char* kNoType = "No gear shift signal switch configuration";
constexpr const char* kTwoTypes = "More than one gear shift signal switch configuration";
constexpr const char* kWrongType = "Invalid gear shift signal switch configuration";
constexpr const char* kBadIntervention = "Type of requested intervention on gear shifting not known";

// The calls that store a map's vertical and horizontal input, in this order.
constexpr std::initializer_list<uint32_t> kMapInputs{0x40062, 0x40064};

// Each line without the advice that follows its comma.
NameList Errors(CUser& user) {
    NameList lines = user.ReportLines();
    // Every report line needs a comma: without one, find returns npos and erase throws
    // std::out_of_range.
    for (std::string& line : lines) line.erase(line.find(','));
    return lines;
}

// Builds the log entry for an input being stored; an id of -1, for no input, ends it in "=-1".
std::string Input(const char* code, const char* map, VariableId id) {
    return Logged(code, map, "=" + std::to_string(id));
}

// The layout before conversion: after the length come ten header words, six values, nine input ids
// of two words each, and the gears. The ids thus start at index 17 and the gears at 35.
Words OlderTable(CEcu& ecu, uint16_t flags) {
    const Words speed = IdWords(ecu.Id(kEngineSpeed));
    const Words throttle = IdWords(ecu.Id(kThrottle));
    return Sized(Joined({{9, 16, 18, 20, 22, 24, 26, 28, 30, 32},
                         {200, 2800, 350, flags, 100, 900},
                         Joined({speed, throttle, speed, speed, throttle, speed, speed, speed, speed}),
                         {300, 700, 0x8000, 900, 1300, 0x8001}}));
}

// What the conversion must make of OlderTable with the same flags. The header shrinks from ten
// words to nine, the single 2800 is stored twice, the first five ids are kept and the last four
// give way to three empty ones. The ids still start at index 17, but the gears move from 35 to 33.
Words ConvertedTable(CEcu& ecu, uint16_t flags) {
    const Words speed = IdWords(ecu.Id(kEngineSpeed));
    const Words throttle = IdWords(ecu.Id(kThrottle));
    return Sized(Joined({kSignature,
                         {200, 2800, 2800, 350, flags, 100, 900},
                         Joined({speed, throttle, speed, speed, throttle, NoInputs(3)}),
                         {300, 700, 0x8000, 900, 1300, 0x8001}}));
}

// --- The opening

TEST_F(Gea, OpeningReadsTheDescriptorAndSetsTheMapInputsAndItems) {
    CEcu& ecu = Install();
    const auto nameOf = [&](const char* variable) { return "40002 =" + std::to_string(ecu.Id(variable)); };
    const auto read = [](const char* variable) { return Logged("40030", variable); };
    NameList expected;
    // Appends to the expected log, so the statements below read in the order in which the calls
    // must come.
    const auto then = [&](const NameList& calls) { expected.insert(expected.end(), calls.begin(), calls.end()); };
    const auto classOf = [&](const char* table) { then({Logged("40000", table), Logged("40005", table)}); };
    // Each input takes three calls: its name is looked up, the variable is queried, and only then
    // is it stored in the map.
    const auto input = [&](const char* code, const char* map, const char* variable) {
        then({nameOf(variable), Logged("40048", variable), Input(code, map, ecu.Id(variable))});
    };

    then({"102", "10022", "10022", "200 =5", "200 =5", "20050 VALUSER_LSTSEL", "20050 VALUSER_LSTSXC",
          "20050 VALUSER_LSTPIL", "20050 VALUSER_LSTPID", read(kDescriptor), nameOf(kGears), read(kGears)});
    // These variables are only looked up by name, while the three after them are also read.
    for (const char* name : {kPosition, kSwitch, kLevel, kUpshiftTime, kDownshiftTime, kAdvance, kSlope, kBlip}) {
        then({nameOf(name)});
    }
    for (const char* name : {kSensorTable, kCommandTable, kDefinitions}) then({nameOf(name), read(name)});
    then({Logged("31003", kDownshiftFunction), Logged("30002", kDownshiftPages), Logged("40000", kDownshiftTime),
          Logged("40012", kDownshiftTime), "10022"});
    for (const char* table : {kSensorTable, kCommandTable, kGears}) classOf(table);
    // The upshift and downshift times have a vertical scale only; the other three maps get both
    // inputs.
    input("40062", kUpshiftTime, kEngineSpeed);
    input("40062", kAdvance, kEngineSpeed);
    input("40064", kAdvance, kThrottle);
    input("40062", kSlope, kEngineSpeed);
    input("40064", kSlope, kPosition);
    input("40062", kDownshiftTime, kEngineSpeed);
    input("40062", kBlip, kEngineSpeed);
    input("40064", kBlip, kPosition);
    // The fault mark and the menu items come after the last map input, when the result of the
    // check is known.
    then({Logged("40006", kGears, "=0"), Logged("31005", kDownshiftFunction, "=1"),
          Logged("30005", kDownshiftPages, "=1"), Logged("40014", kDownshiftTime, "=1")});

    ecu.Open();

    EXPECT_EQ(host.TakeCalls(), expected);
    EXPECT_TRUE(ecu.Save());
}

TEST_F(Gea, OpeningNeedsASoundDescriptor) {
    const struct {
        // Replaces single descriptor entries by index. A missing variable, -1, is not a fault in
        // itself: entry 11 is refused alone but accepted with 0x7803 in entry 14, and entry 12
        // likewise with 0x6C03. Entry 13 has a lower bound only, as 0 is refused and INT32_MAX
        // accepted.
        std::map<size_t, int32_t> ints;
        bool opens;
    } cases[] = {
        {{{13, 0}}, false},
        {{{13, -1}}, false},
        {{{13, INT32_MAX}}, true},
        {{{14, 0xFC03}}, false},
        {{{14, 0x17C03}}, false},
        {{{14, 0x7C00}}, false},
        {{{1, -1}}, true},
        {{{6, -1}}, false},
        {{{9, -1}, {14, 0x0003}}, false},
        {{{11, -1}}, false},
        {{{10, -1}, {11, -1}, {14, 0x7803}}, true},
        {{{12, -1}}, false},
        {{{12, -1}, {14, 0x6C03}}, true},
    };
    for (const auto& [ints, opens] : cases) {
        SCOPED_TRACE(testing::PrintToString(ints));
        CEcu& ecu = Install();
        for (const auto& [index, value] : ints) std::get<Ints>(ecu[kDescriptor].value)[index] = value;
        // The accepted rows also expect a successful save, so the table has to pass its own check
        // under each of their descriptors, and with these flags it does.
        ecu[kGears].Table()[kFlags] = 0x0002;

        ecu.Open();

        EXPECT_EQ(user.TakeMessages().size(), opens ? 0 : 1);
        EXPECT_EQ(ecu.Save(), opens);
    }
}

TEST_F(Gea, OpeningNeedsTheUserListsAndAReadableDefinitionText) {
    // The last text holds 4294967298, which is 2 to the power of 32 plus 2. Cut down to 32 bits it
    // would pass as 2, so the number has to be refused for its size.
    const std::function<void(CEcu&)> faults[] = {
        [](CEcu& ecu) { ecu.constants.erase("VALUSER_LSTPID"); },
        [](CEcu& ecu) { ecu[kDefinitions].Text() = "FNC = FNC_GEARDOWN"; },
        [](CEcu& ecu) { ecu[kDefinitions].Text() = "CN0 = 4294967298 FNC = FNC_GEARDOWN"; }};
    for (const auto& fault : faults) {
        CEcu& ecu = Install();
        fault(ecu);

        ecu.Open();

        EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("Homogeneity control of gearbox calibration aborted")));
        // The user gets the message, and the host still gets its end for the descriptor.
        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kDescriptor)));
    }
}

// --- The check

TEST_F(Gea, CheckReportsEachFaultOfTheTable) {
    CEcu& ecu = Install();
    // Allows eight gears, so that the row with nine times three words is one gear too many.
    std::get<Ints>(ecu[kDescriptor].value)[13] = 8;
    std::get<Ints>(ecu[kDescriptor].value)[14] = 0x3C03;
    ecu.Open();
    // The rows are derived from this copy and not from the table of the row before, so faults do
    // not carry over.
    const Words sound = ecu[kGears].Table();
    // A gear takes three words: lower position, upper position and name. Four words are therefore
    // an unknown format, and 3000 before 2000 is a bad position. The limits are tested on both
    // sides, such as 10000 and 10001 for the blanking time. The row with name 0x8009 also has 9
    // before 8, yet expects the name error alone.
    const struct {
        Words table;
        NameList errors;
    } cases[] = {
        {With(sound, {{9, 32}}), {kUnknownFormat}},
        {WithGears(sound, {0, 0, 0x8000, 0}), {kUnknownFormat}},
        {Sized(kSignature), {kUnknownFormat}},
        {With(WithGears(sound, {}), {{kFlags, 0}}), {"No gear in the gearbox configuration"}},
        {WithGears(sound, Words(9 * 3)), {"Too many gears in the gearbox configuration"}},
        {WithGears(sound, {0, 0, 0x7FFF, 5000, 5000, 0x8008}), {}},
        {WithGears(sound, {0, 0, 0x7FFE}), {kBadName}},
        {WithGears(sound, {9, 8, 0x8009, 9, 8, 0x8001}), {kBadName}},
        {WithGears(sound, {0, 5001, 0x8000, 0, 0, 0}), {kBadPosition}},
        {WithGears(sound, {3000, 2000, 0x8000}), {kBadPosition}},
        {With(sound, {{kBlanking, 10000}, {kDownRpm, 60000}, {kUpRpm, 60000}, {kUpThrottle, 1000}}), {}},
        {With(sound, {{kBlanking, 10001}, {kFlags, 0x0102}}), {kBadValues, kBadIntervention}},
        {With(sound, {{kDownRpm, 60001}, {kUpLevel, 5001}}), {kBadValues}},
        {With(sound, {{kUpRpm, 60001}, {kFlags, 0x0001}}), {kBadValues}},
        {With(sound, {{kUpThrottle, 1001}, {kFlags, 0x0003}}), {kBadValues, kTwoTypes}},
        {With(sound, {{kFlags, 0x4200}}), {kBadIntervention, kNotAllowed, kNoType}},
        {With(sound, {{kFlags, 0x0001}}), {kWrongType}},
        {With(sound, {{kDownLevel, 5001}}), {kBadValues}},
        {With(sound, {{kUpLevel, 5001}}), {kBadValues}},
        {sound, {}},
    };
    for (const auto& [table, errors] : cases) {
        SCOPED_TRACE(testing::PrintToString(table));
        ecu.Set(kGears, table);
        EXPECT_EQ(Errors(user), errors);
        EXPECT_EQ(ecu[kGears].IsMarkedFaulty(), !errors.empty());
        // The downshift function is available only while the table has no fault, just like the
        // save.
        EXPECT_EQ(ecu.fncItems[kDownshiftFunction], errors.empty());
        EXPECT_EQ(ecu.Save(), errors.empty());
    }
}

TEST_F(Gea, CheckHoldsTheSwitchTypeAgainstItsInput) {
    // The flags here are the bare switch type. A logic input goes with type 1 and refuses 2, a
    // calculated one refuses 1, and 0x0500 and 0xFFFE take either. An unused input is reported as
    // missing, not as having no type.
    const struct {
        uint16_t kind;
        uint16_t flags;
        NameList errors;
    } cases[] = {
        {kLogicSensor, 1, {}}, {kLogicSensor, 2, {kWrongType}},      {0x0900, 1, {}},
        {0x0500, 1, {}},       {kCalculatedSensor, 1, {kWrongType}}, {0x0500, 2, {}},
        {0xFFFE, 1, {}},       {kUnusedSensor, 0, {kNoSwitchInput}}, {0xFFFE, 2, {}},
    };
    CEcu& ecu = Open();
    for (const auto& [kind, flags, errors] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::pair(kind, flags)));
        // Between this change and the next, the new input may meet the type of the previous row,
        // so the report is read only after both.
        Rewire(ecu, kSwitch, kind, kEngineSpeed);
        ecu.Set(kGears, With(ecu[kGears].Table(), {{kFlags, flags}}));
        EXPECT_EQ(Errors(user), errors);
        // The pages need type 2 as well as a sound table: 0x0500 with type 1 has no errors, but
        // its item stays off.
        EXPECT_EQ(ecu.supItems[kDownshiftPages], errors.empty() && flags == 2);
    }
}

TEST_F(Gea, CalculatedInputsAreHeldAgainstTheirMeasuresRange) {
    CEcu& ecu = Open();
    // The levels that suited the old input are now held against the range of the throttle measure,
    // and fall outside it.
    Rewire(ecu, kSwitch, kCalculatedSensor, kThrottle);
    EXPECT_THAT(Errors(user), ElementsAre(kBadValues));
    Rewire(ecu, kPosition, kCalculatedSensor, kThrottle);
    EXPECT_THAT(Errors(user), ElementsAre(kBadPosition));

    // Without a range, an input counts as one of 0 to 5000 mV.
    host.Fail(0x40026);
    // Checks the unchanged table again; its values fit the substitute range, so both errors go.
    ecu.Notify(kGears);
    EXPECT_THAT(Errors(user), IsEmpty());
    // One above the substitute upper limit of 5000.
    ecu.Set(kGears, WithGears(ecu[kGears].Table(), {0, 5001, 0x8000}));
    EXPECT_THAT(Errors(user), ElementsAre(kBadPosition));
    EXPECT_EQ(user.TakeMessages().size(), 3);
}

TEST_F(Gea, WithoutAPositionInputTheTableDoesNotCount) {
    // Starts with errors on display, to show that they vanish once the table no longer counts.
    CEcu& ecu = Open(kDocument, Condition::Faulty);
    EXPECT_THAT(Errors(user), ElementsAre(kBadPosition, kBadValues));

    // Without this input the plug-in withdraws everything it has set: the fault mark, the five
    // vertical and three horizontal map inputs, and the menu item. The document can be saved
    // although the table's words are as bad as before.
    Rewire(ecu, kPosition, kUnusedSensor);

    EXPECT_THAT(
        host.TakeCalls({0x40006, 0x40062, 0x40064, 0x31005}),
        ElementsAre(Logged("40006", kGears, "=0"), Input("40062", kUpshiftTime, -1), Input("40062", kDownshiftTime, -1),
                    Input("40062", kAdvance, -1), Input("40064", kAdvance, -1), Input("40062", kSlope, -1),
                    Input("40064", kSlope, -1), Input("40062", kBlip, -1), Input("40064", kBlip, -1),
                    Logged("31005", kDownshiftFunction, "=0")));
    EXPECT_THAT(Errors(user), IsEmpty());
    EXPECT_TRUE(ecu.Save());
}

TEST_F(Gea, AnInputRewiredDuringTheDialogIsCheckedAtTheReset) {
    CEcu& ecu = Open();

    Act(ecu, kSetting, [&](CForm& dialog) {
        Rewire(ecu, kSwitch, kUnusedSensor);
        // The switch input is gone, but its check waits while the setting's dialog is open.
        EXPECT_THAT(Errors(user), IsEmpty());
        dialog.Cancel();
    });

    // Act has returned and the action has been reset, so the deferred check has run.
    EXPECT_THAT(Errors(user), Not(IsEmpty()));
    EXPECT_FALSE(ecu.Save());
}

TEST_F(Gea, MapInputsCountOnlyForMapsInUse) {
    CEcu& ecu = Open();
    const Words sound = ecu[kGears].Table();
    // A variable that exists but may not serve as a scale input, in contrast to 0x7777, which the
    // ECU does not know.
    const VariableId unlisted = ecu.Id(kLevel);

    // Spoils one input in each of three maps: the horizontal one of the advance map at index 21,
    // and the vertical ones of the downshift time at 27 and the throttle map at 29.
    ecu.Set(kGears, WithId(WithId(WithId(sound, 21, unlisted), 27, 0x7777), 29, unlisted));
    EXPECT_THAT(Errors(user),
                ElementsAre(EndsWith("advance modification map"), EndsWith("downshift intervent time map"),
                            EndsWith("throttle position modification map")));
    EXPECT_EQ(ecu[kAdvance].horizontalInput, -1);
    // Only the bad input is cleared; its sound partner stays, here and in the throttle map below.
    EXPECT_EQ(ecu[kAdvance].verticalInput, ecu.Id(kEngineSpeed));
    EXPECT_EQ(ecu[kBlip].horizontalInput, ecu.Id(kPosition));
    EXPECT_FALSE(ecu.Save());

    // Without the throttle motor the throttle map is out of use. Its error goes, and its sound
    // horizontal input is withdrawn too.
    SetCommand(ecu, kThrottleMotor, false);
    ecu.Notify(kCommandTable);
    EXPECT_EQ(Errors(user).size(), 2);
    EXPECT_EQ(ecu[kBlip].horizontalInput, -1);

    SetCommand(ecu, 10249);
    ecu.Notify(kCommandTable);
    EXPECT_EQ(Errors(user).size(), 3);

    // A logic switch input allows only type 1, so the flags have to follow. The two downshift maps
    // then drop out, and the advance map's error is left.
    Rewire(ecu, kSwitch, kLogicSensor);
    ecu.Set(kGears, With(ecu[kGears].Table(), {{kFlags, 1}}));
    EXPECT_THAT(Errors(user), ElementsAre(EndsWith("advance modification map")));
}

TEST_F(Gea, ADocumentsOlderTableIsConvertedAndGivenASwitchType) {
    // The host may report the plug-in's own write from within the call or later. Either way there
    // must be two writes and no endless round of checks.
    for (const Delivery delivery : {Delivery::InsideTheCall, Delivery::Afterwards}) {
        CEcu& ecu = Install();
        host.delivery = delivery;
        ecu[kGears].value = OlderTable(ecu, 0x0800);
        // A calculated input calls for type 2, while the table's flags 0x0800 name no type.
        SetSensor(ecu, kSwitch, kCalculatedSensor, kThrottle);

        ecu.Open();

        // Two separate writes: the conversion first, with the flags unchanged, and then the type,
        // which turns 0x0800 into 0x0802.
        EXPECT_THAT(host.TakeCalls({0x40032}), ElementsAre(LoggedWrite(kGears, ConvertedTable(ecu, 0x0800)),
                                                           LoggedWrite(kGears, ConvertedTable(ecu, 0x0802))));
        EXPECT_TRUE(ecu.Save());
        // A later change from outside must still be checked, and not be taken for an echo of the
        // plug-in's own writes.
        ecu.Set(kGears, With(ecu[kGears].Table(), {{kBlanking, 10001}}));
        EXPECT_THAT(Errors(user), ElementsAre(kBadValues));
    }
}

TEST_F(Gea, AConversionOrRepairThatTheHostRefusesIsLeftToTheSetting) {
    for (const bool older : {true, false}) {
        CEcu& ecu = Install();
        // Each round leaves a single write to be refused: the older table already has its type and
        // lacks the conversion, the other one lacks just the type.
        ecu[kGears].value = older ? OlderTable(ecu, 0x0802) : ConvertedTable(ecu, 0x0800);
        SetSensor(ecu, kSwitch, kCalculatedSensor, kThrottle);
        host.Fail(0x40032);

        ecu.Open();

        EXPECT_EQ(user.TakeMessages().size(), 1);
        // The report describes the table that the host still holds, so the refused work shows up
        // as its fault.
        EXPECT_THAT(Errors(user), ElementsAre(older ? kUnknownFormat : kNoType));
        EXPECT_FALSE(ecu.Save());

        host.ClearInterceptors();
        // OK without any change is enough to make up for the refused write, once the host accepts
        // writes again.
        Act(ecu, kSetting, [](CForm& dialog) { dialog.Ok(); });
        EXPECT_EQ(ecu[kGears].Table(), ConvertedTable(ecu, 0x0802));
        EXPECT_TRUE(ecu.Save());
    }
}

// The dialogs open on the conversion that the host refused. OK writes it with what the host changed in its older table
// meanwhile, converted in the same way, whatever the user's rights.
TEST_F(Gea, ARefusedConversionIsWrittenWithAChangeOfTheOlderTableUnderTheDialog) {
    for (const int32_t accessLevel : {4, 6}) {
        for (const bool notified : {true, false}) {
            SCOPED_TRACE(testing::PrintToString(std::pair(accessLevel, notified)));
            CEcu& ecu = Install();
            ecu.accessLevel = accessLevel;
            const Words older = OlderTable(ecu, 0x0802);
            ecu[kGears].value = older;
            host.Fail(0x40032);
            ecu.Open();
            host.ClearInterceptors();
            // Discards the message about the refused write, so that the check after the dialog
            // sees new ones only.
            user.TakeMessages();
            // Index 13 holds the value 350 in both layouts: the older header is one word longer,
            // but the converted table stores 2800 twice before it.
            const Words changed = With(older, {{13, 400}});  // the upshift's least throttle

            Act(ecu, kSetting, [&](CForm& dialog) {
                ChangeTable(ecu, kGears, changed, notified);
                dialog.Ok();
            });

            EXPECT_THAT(user.TakeMessages(), IsEmpty());
            // The host's 400 has to arrive in the converted layout; neither the older words nor
            // the 350 from the opening may win.
            EXPECT_EQ(ecu[kGears].Table(), With(ConvertedTable(ecu, 0x0802), {{kUpThrottle, 400}}));
            EXPECT_TRUE(ecu.Save());
        }
    }
}

// Once the host has refused the conversion and the completion, they are the configuration for every action: the
// setting with either rights and the scales of a map open on them, OK writes them with the user's change or as they
// are, and the document is saved only once the host holds them.
TEST_F(Gea, EveryActionOpensOnTheConversionThatTheHostRefused) {
    // What the user does in the dialog. Nothing means OK without a change, which still has to
    // write the conversion.
    enum class Gesture { Change, Nothing, Cancel };
    constexpr ControlId kShiftPage = 1, kSheet = 0x3020, kBlankingEdit = 1064, kMapVertical = 1068;
    const struct {
        const char* what;
        int32_t accessLevel;
        std::string action;
        Gesture gesture;
    } cases[] = {
        {"a blanking time typed", 4, kSetting, Gesture::Change},
        {"the setting, nothing changed", 4, kSetting, Gesture::Nothing},
        {"the setting, cancelled", 4, kSetting, Gesture::Cancel},
        {"restricted, nothing changed", 6, kSetting, Gesture::Nothing},
        {"restricted, cancelled", 6, kSetting, Gesture::Cancel},
        {"a scale input chosen", 4, ScalesOf(kAdvance), Gesture::Change},
        {"the scales, nothing changed", 4, ScalesOf(kAdvance), Gesture::Nothing},
        {"the scales, cancelled", 4, ScalesOf(kAdvance), Gesture::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CEcu& ecu = Install();
        ecu.accessLevel = c.accessLevel;
        const Words older = OlderTable(ecu, 0x0800);
        // With flags 0x0800 and a calculated switch input, this table needs both the conversion
        // and the type, and the host refuses to store them.
        ecu[kGears].value = older;
        SetSensor(ecu, kSwitch, kCalculatedSensor, kThrottle);
        host.Fail(0x40032);
        ecu.Open();
        host.ClearInterceptors();
        EXPECT_THAT(user.TakeMessages(), Not(IsEmpty()));
        // The host still holds the older table, so saving now would store a configuration that
        // does not pass the check.
        EXPECT_FALSE(ecu.Save());

        Act(ecu, c.action, [&](CForm& dialog) {
            if (c.gesture == Gesture::Change && c.action == kSetting) {
                // The tab has to be selected first, as the field for the blanking time is on that
                // page.
                dialog.SelectTab(kSheet, kShiftPage);
                dialog.Type(kBlankingEdit, "250");
            } else if (c.gesture == Gesture::Change) {
                dialog.Inspect("VlxGea-map-on-a-conversion");
                // The vertical input of the advance map at index 19 is the throttle in the
                // converted table, so the dialog shows what the host has refused.
                EXPECT_EQ(dialog.Text(kMapVertical), "Throttle position");
                dialog.Choose(kMapVertical, "Engine speed");
            }
            c.gesture == Gesture::Cancel ? dialog.Cancel() : dialog.Ok();
        });

        EXPECT_THAT(user.TakeMessages(), IsEmpty());
        // The expected words start from the finished table with type 2, and the user's change is
        // laid over it.
        Words written = ConvertedTable(ecu, 0x0802);
        if (c.gesture == Gesture::Change) {
            written =
                c.action == kSetting ? With(written, {{kBlanking, 250}}) : WithId(written, 19, ecu.Id(kEngineSpeed));
        }
        // Cancelling must leave the host's older table word for word, and with it the block on
        // saving.
        EXPECT_EQ(ecu[kGears].Table(), c.gesture == Gesture::Cancel ? older : written);
        EXPECT_EQ(ecu.Save(), c.gesture != Gesture::Cancel);
    }
}

TEST_F(Gea, ALiveTableIsNeitherConvertedNorRepaired) {
    CEcu& ecu = Open(kLiveMachine);
    Rewire(ecu, kSwitch, kCalculatedSensor, kThrottle);

    // The same two tables are put right by the plug-in itself in a document. On a live machine
    // they are only reported, and the log must stay free of writes.
    ecu.Set(kGears, OlderTable(ecu, 0x0802));
    EXPECT_THAT(Errors(user), ElementsAre(kUnknownFormat));
    ecu.Set(kGears, ConvertedTable(ecu, 0x0800));
    EXPECT_THAT(Errors(user), ElementsAre(kNoType));
    EXPECT_THAT(host.TakeCalls({0x40032}), IsEmpty());
}

TEST_F(Gea, ClosingDuringTheCheckStopsItsWrites) {
    CEcu& ecu = Open();
    // Closes while a map's input variable is being queried, in the middle of the check. The log is
    // cleared at that moment, so inputs stored earlier in the same check do not count.
    host.During(0x40048, kThrottle, [&] {
        ecu.Close();
        host.log.clear();
    });

    ecu.Notify(kGears);

    EXPECT_THAT(host.TakeCalls({0x40006, 0x40062, 0x40064, 0x31005}), IsEmpty());
}

// --- The scale inputs

TEST_F(Gea, ScaleDialogStoresEachMapsInputsInItsOwnWords) {
    // Gives the index of the first of the two words that hold each id. A horizontal index of 0
    // stands for a map with one scale, which is unambiguous because index 0 holds the table's
    // length.
    const struct {
        const char* map;
        size_t vertical;
        size_t horizontal;
    } cases[] = {{kUpshiftTime, 17, 0}, {kDownshiftTime, 27, 0}, {kAdvance, 19, 21}, {kSlope, 23, 25}, {kBlip, 29, 31}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        CEcu& ecu = Open(kLiveMachine);
        // Changes just the words of this map, so a write that touched another map's inputs would
        // fail the comparison.
        Words expected = WithId(ecu[kGears].Table(), c.vertical, ecu.Id(kVehicleSpeed));
        if (c.horizontal) expected = WithId(expected, c.horizontal, kNoVariable);

        Act(ecu, ScalesOf(c.map), [&](CForm& dialog) {
            EXPECT_EQ(dialog.Title(), ecu[c.map].label + " Bench ECU");
            EXPECT_EQ(dialog.Text(kVertical), "Engine speed");
            dialog.Choose(kVertical, "Vehicle speed");
            // Browsing the list must not disturb the choice just made.
            dialog.Browse(kVertical, 0);
            EXPECT_EQ(dialog.Text(kVertical), "Vehicle speed");
            if (c.horizontal) {
                dialog.Choose(kHorizontal, "NO DATA");
            } else {
                // A map with one scale shows its second input for information only.
                EXPECT_FALSE(dialog.IsEnabled(kHorizontal));
                EXPECT_EQ(dialog.Text(kHorizontal), "Gear position");
            }
            dialog.Ok();
        });

        // On a live machine the table is written first and then transmitted, and the action ends
        // last.
        EXPECT_THAT(host.TakeCalls(kOutcome),
                    ElementsAre(LoggedWrite(kGears, expected), LoggedSend(kGears), LoggedEnd(ScalesOf(c.map))));
        EXPECT_EQ(ecu[c.map].verticalInput, ecu.Id(kVehicleSpeed));
    }
}

TEST_F(Gea, ScaleDialogOffersWhatTheUsersRightsAllow) {
    for (const int32_t level : {4, 5}) {
        CEcu& ecu = OpenAs(level);
        // Each of these lines moves a variable in or out of the lists. The two cleared properties
        // and the list on the supply voltage keep those variables out at either level, and the
        // throttle map itself is not offered although it is listed.
        ecu[kIntakePressure].property10 = 0;
        ecu[kWaterTemperature].property12 = 0;
        ecu[kOilPressure].lists = kListSel | kListPid;
        ecu[kSupplyVoltage].lists = kListSxc;
        ecu[kRotarySwitch].lists = kListSel | kListSxc;
        ecu[kBlip].lists = kListSel;
        const NameList all{"NO DATA",       "Engine speed",           "Throttle position", "Oil pressure",
                           "Vehicle speed", "Rotary switch position", "Boost target",      "Gear position"};
        // Oil pressure, the rotary switch and the boost target drop out at level 5. For the first
        // two this follows from the second list they were given above.
        const NameList unrestricted{"NO DATA", "Engine speed", "Throttle position", "Vehicle speed", "Gear position"};

        Act(ecu, ScalesOf(kAdvance), [&](CForm& dialog) {
            if (level == 4) dialog.Inspect("VlxGea-scales");
            EXPECT_EQ(dialog.Items(kHorizontal), level == 4 ? all : unrestricted);
            dialog.Ok();
        });

        // OK without a choice writes nothing, even at the level where some inputs are hidden.
        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(ScalesOf(kAdvance))));
    }
}

TEST_F(Gea, ChoosingALockedInputKeepsIt) {
    CEcu& ecu = OpenAs(5);
    const Words locked = WithId(ecu[kGears].Table(), 19, ecu.Id(kBoostTarget));
    ecu.Set(kGears, locked);

    Act(ecu, ScalesOf(kAdvance), [](CForm& dialog) {
        // The restricted input at index 19 locks its list down to itself; the horizontal list
        // stays open for a choice.
        EXPECT_THAT(dialog.Items(kVertical), ElementsAre("Boost target"));
        dialog.Choose(kVertical, 0);
        dialog.Choose(kHorizontal, "Oil pressure");
        dialog.Ok();
    });

    EXPECT_EQ(ecu[kGears].Table(), WithId(locked, 21, ecu.Id(kOilPressure)));
}

TEST_F(Gea, AnInputThatTheHostCannotNameIsStoredAsNone) {
    CEcu& ecu = Open();
    const Words sound = ecu[kGears].Table();
    // Takes the throttle map out of use, so its unknown input is no fault, yet its scales can
    // still be opened.
    SetCommand(ecu, kThrottleMotor, false);
    ecu.Notify(kCommandTable);
    ecu.Set(kGears, WithId(sound, 29, 0x7777));

    Act(ecu, ScalesOf(kBlip), [](CForm& dialog) {
        EXPECT_EQ(dialog.Text(kVertical), "NO DATA");
        dialog.Ok();
    });

    // The unknown id is shown as no input, and OK stores just that, leaving the other words alone.
    EXPECT_EQ(ecu[kGears].Table(), WithId(sound, 29, kNoVariable));
}

TEST_F(Gea, ScaleDialogsCostGrowsLinearlyWithTheVariables) {
    CEcu& ecu = Open();
    std::vector<size_t> calls;
    for (int round = 0; round < 3; ++round) {
        // The names hold the round and the number, so the variables of a later round add to the
        // earlier ones.
        for (int i = 0; i < 20; ++i) ecu.Add({.name = Printf("EXTRA_%d_%d", round, i), .lists = kListSel});
        Act(ecu, ScalesOf(kAdvance), [](CForm& dialog) { dialog.Cancel(); });
        calls.push_back(host.log.size());
    }
    // Twenty more variables must cost the same number of calls each time. Work for every pair of
    // variables would make the second step larger than the first.
    EXPECT_EQ(calls[2] - calls[1], calls[1] - calls[0]);
}

TEST_F(Gea, ScalesActionFindsItsMapByItsNameOrEnds) {
    CEcu& ecu = Open();
    host.Respond(0x31000, {}, {kSuccess, Payload::Text("")});
    Act(ecu, ScalesOf(kSlope), [](CForm& dialog) {
        EXPECT_EQ(dialog.Title(), "Shift advance slope Bench ECU");
        dialog.Cancel();
    });

    // The first name contains no map, and the second one names the gear table, which is not a map
    // with scales. Both have to end without a dialog.
    for (const std::string& action : {std::string("SCALES"), ScalesOf(kGears)}) {
        host.log.clear();
        ecu.Send("DEBECHGEA", action);
        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(action)));
        ecu.Send("RSTECHGEA", action);
    }
}

TEST_F(Gea, ScalesActionNeedsAUsableTable) {
    const std::string action = ScalesOf(kSlope);
    // Looks for the message and the end among others, since opening a faulty ECU and rewiring it
    // leave entries of their own.
    const auto expectRefusal = [&](const char* text) {
        EXPECT_THAT(user.TakeMessages(), Contains(StartsWith(AboutMachine(text))));
        EXPECT_THAT(host.TakeCalls(kOutcome), Contains(LoggedEnd(action)));
    };
    CEcu& faulty = Open(kDocument, Condition::Faulty);
    faulty.Start(action);
    expectRefusal("Gearbox configuration format unknown");
    // Without a position input the table does not count, so the same action is now refused as if
    // no table had arrived.
    Rewire(faulty, kPosition, kUnusedSensor);
    faulty.Start(action);
    expectRefusal("Gearbox configuration has not been received");

    // The table shrinks while its check is put off, and a second start takes the action over.
    CEcu& ecu = Open();
    Act(ecu, action, [&](CForm&) {
        // Two words cannot be a configuration, but the check that would say so is waiting for this
        // very action. The second start must therefore judge the table by itself.
        ecu.Set(kGears, Sized({1, 2}));
        ecu.Start(action);
        host.Settle();
    });
    expectRefusal("Gearbox configuration format unknown");
    // The postponed check has caught up once the action is over.
    EXPECT_THAT(Errors(user), ElementsAre(kUnknownFormat));
}

TEST_F(Gea, RestrictedUserLeavesTheMapsAlone) {
    CEcu& ecu = OpenAs(6);
    // With fuller rights this unknown id at index 17 would be an error. At this level the map
    // inputs are neither checked nor set, so it does not prevent saving.
    ecu.Set(kGears, WithId(ecu[kGears].Table(), 17, 0x7777));
    EXPECT_THAT(host.TakeCalls(kMapInputs), IsEmpty());
    EXPECT_TRUE(ecu.Save());

    ecu.Start(ScalesOf(kAdvance));
    // The action ends at once and opens no dialog.
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(ScalesOf(kAdvance))));
}

TEST_F(Gea, EachActionAnswersOnlyToItsOwnExportsAndTransmissions) {
    // The setting and the scales use the same gear table, so only the ending of the message name
    // tells whose event it is.
    const struct {
        std::string action;
        std::string own;
        std::string other;
    } cases[] = {{kSetting, "SETGEA", "ECHGEA"}, {ScalesOf(kSlope), "ECHGEA", "SETGEA"}};
    for (const auto& c : cases) {
        CEcu& ecu = Open(kLiveMachine);
        ecu.resetsEndedActions = false;
        // Makes an error message count as a real failure if the plug-in were to act on it.
        ecu[kGears].transmissionError = 1;
        Act(ecu, c.action, [&](CForm& dialog) {
            host.log.clear();
            ecu.Send("FEM" + c.other, kGears);
            ecu.Send("ERR" + c.other, kGears);
            // Even a reset that carries the name of the open action is ignored when it comes
            // through the other action's message.
            ecu.Send("RST" + c.other, c.action);
            EXPECT_THAT(host.TakeCalls(), IsEmpty());
            EXPECT_TRUE(dialog.IsOpen());

            // A start through the other message does reach the plug-in: it is refused with the
            // busy message and ended at once, while the open dialog stays.
            ecu.Send("DEB" + c.other, "OTHER");
            // Nothing has been transmitted for this action yet.
            ecu.Send("FEM" + c.own, kGears);
            ecu.Send("ERR" + c.own, kGears);
            // The end of the refused start is the sole outcome; the two events before it must
            // leave no trace, as this action has sent nothing.
            EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre("30003 OTHER"));
            ecu.Send("RST" + c.own, c.action);
        });
        EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("An other action")));
        // The action's own end comes once, after its own reset.
        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(c.action)));
    }
}

}  // namespace
}  // namespace tarvic::standin::gea
