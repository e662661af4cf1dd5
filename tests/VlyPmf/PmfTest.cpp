/*
 * Drives the fuel pressure plug-in against a simulated host and checks which variable each of five
 * maps gets as its horizontal input, what the setting dialog stores and what an importation may
 * change. The inputs follow from the sensor, command and fuel tables, so many tests alter one of
 * these, notify the plug-in and read the maps back. Install() leaves room to alter the data before
 * ecu.Open(), and a dialog script has to be registered before ecu.Start(), which runs it. An
 * importation is compared with what the document held before, then kept with a warning, put back
 * or accepted silently.
 */
#include "standin/samples/VlyPmf.h"
#include "tests/support/PluginTest.h"

namespace tarvic::standin::pmf {
namespace {

enum Control { kHorizontal = 1067, kVertical = 1071 };

constexpr const char* kMajorError = "KARTO MAJOR ERROR";
constexpr const char* kUnusableKarto = "This Karto cannot be used and cannot be saved:";
constexpr const char* kUnknownDifferential =
    "Horizontal scale input variable of fuel pressure PID Differential map not known by the ECU";
constexpr const char* kUnknownIntegral =
    "Horizontal scale input variable of fuel pressure PID Integral map not known by the ECU";

// The horizontal inputs of the five maps, "" for none.
NameList Inputs(CEcu& ecu) {
    NameList names;
    for (const char* map : {kDifferentialMap, kIntegralMap, kPressureMaps[0], kPressureMaps[1], kPressureMaps[2]}) {
        // -1 marks a map without an input. It is tested before Find(), whose result is
        // dereferenced.
        const VariableId input = ecu[map].horizontalInput;
        names.push_back(input == -1 ? "" : ecu.Find(input)->name);
    }
    return names;
}

// Five empty names, one for each map that Inputs() visits.
const NameList kNoInputs(5);
// Same order as in Inputs(). The default fuel table stores the engine speed for the differential
// map and no input for the integral map, which then gets the pressure difference.
const NameList kHighInputs{kEngineSpeed, kHighDifference, kHighPressure, kHighPressure, kHighPressure};
const NameList kLowInputs{kEngineSpeed, kLowDifference, kLowPressure, kLowPressure, kLowPressure};

class Pmf : public PluginTest {
protected:
    Pmf() : PluginTest("VlyPmf") {}
};

// The log is compared as one exact list, so an added, repeated or reordered host call fails the
// test. The inputs are set last because they depend on the sensor, command and fuel tables, which
// are read before them.
TEST_F(Pmf, OpeningReadsEverythingAndSetsTheFiveInputs) {
    CEcu& ecu = Install();
    const auto id = [&](const char* variable) { return "=" + std::to_string(ecu.Id(variable)); };
    NameList expected{"102", "10022", "10022"};
    const auto expect = [&](const NameList& calls) { expected.insert(expected.end(), calls.begin(), calls.end()); };
    for (const char* name : {kEngineSpeed, kHighPressure, kLowPressure, kHighDifference, kLowDifference}) {
        expect({Logged("40000", name)});
    }
    expect({Logged("40030", kDescriptor), "40002 " + id(kSensorTable), "40002 " + id(kCommandTable)});
    for (const char* name :
         {kTable, kDifferentialMap, kIntegralMap, kPressureMaps[0], kPressureMaps[1], kPressureMaps[2]}) {
        expect({"40002 " + id(name), Logged("40030", name)});
    }
    expect({"10022"});
    for (const char* name : {kSensorTable, kCommandTable}) {
        expect({Logged("40000", name), Logged("40005", name), Logged("40030", name)});
    }
    expect({Logged("40000", kTable), Logged("40005", kTable), Logged("40006", kTable, "=0"),
            Logged("40064", kDifferentialMap, id(kEngineSpeed)), Logged("40064", kIntegralMap, id(kHighDifference))});
    for (const char* map : kPressureMaps) expect({Logged("40064", map, id(kHighPressure))});

    ecu.Open();

    EXPECT_EQ(host.TakeCalls(), expected);
    EXPECT_TRUE(ecu.Save());
}

TEST_F(Pmf, OpeningFailsWithoutAnyOneOfItsVariables) {
    // An input variable, a hardware table, a PID map and a pressure map, one of each kind. Each
    // round installs its own document, so that just one variable is missing at a time.
    for (const char* missing : {kLowDifference, kCommandTable, kIntegralMap, kPressureMaps[2]}) {
        SCOPED_TRACE(missing);
        CEcu& ecu = Install();
        ecu.Remove(missing);

        ecu.Open();

        EXPECT_THAT(user.TakeMessages(), Contains(HasSubstr("control of Fuel pressure calibration aborted")));
        EXPECT_FALSE(ecu.Save());
    }
}

// The high sensor wins when both are usable, and the low one serves when the high one is not.
// 0x09FF is still usable, while 0x0A00 and 0x00FF are not. Commands come in records of three
// words: 0x4001 counts as the first word of the second record, 0x2006 as the second word of a
// record does not, and a list of four words gives no inputs at all.
TEST_F(Pmf, InputsFollowTheSensorAndTheCommand) {
    const struct {
        uint16_t high;
        uint16_t low;
        Words commands;
        NameList inputs;
    } cases[] = {
        {kAnalogSensor, kAnalogSensor, {0x2006, 0, 0}, kHighInputs},
        {kUnusedSensor, kCalculatedSensor, {0x1001, 0, 0, 0x4001, 0, 0}, kLowInputs},
        {0x0A00, 0x00FF, {0x2006, 0, 0}, kNoInputs},
        {0x09FF, kUnusedSensor, {0x2006, 0, 0}, kHighInputs},
        {kAnalogSensor, kUnusedSensor, {0x1001, 0x2006, 0}, kNoInputs},
        {kAnalogSensor, kUnusedSensor, {0x2006, 0, 0, 0}, kNoInputs},
    };
    CEcu& ecu = Open();
    for (const auto& [high, low, commands, inputs] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::tuple(high, low, commands)));
        ecu.Set(kCommandTable, Sized(commands));
        SetSensor(ecu, kHighPressure, high);
        SetSensor(ecu, kLowPressure, low);
        // Sent once the command and both sensors are in place, so that the inputs are judged on
        // the whole combination.
        ecu.Notify(kSensorTable);
        EXPECT_EQ(Inputs(ecu), inputs);
        EXPECT_TRUE(ecu.Save());
    }
}

// A table that is provisional, faulty or not received takes the inputs from all five maps, the
// pressure maps included, but it is not reported as an error.
TEST_F(Pmf, TablesThatCannotBeReliedOnLeaveTheMapsWithoutInputs) {
    for (const auto& [table, attributes] :
         {std::pair{kSensorTable, kProvisional}, std::pair{kCommandTable, kReceived | kFaulty},
          std::pair{kTable, kNotReceived}}) {
        SCOPED_TRACE(table);
        CEcu& ecu = Open();
        // The attributes are changed directly on the variable, and the notification below makes
        // the plug-in judge the table again.
        ecu[table].attributes = attributes;
        ecu.Notify(table);
        EXPECT_EQ(Inputs(ecu), kNoInputs);
        EXPECT_THAT(user.ReportLines(), IsEmpty());
    }
}

// The pressure difference has to be stored as no input: its own id is refused like that of the
// throttle. 0x1234'0000 also passes as no input. An id is compared in full, since speed + 0x10000,
// which has the same low half as the engine speed, is refused.
TEST_F(Pmf, CheckAcceptsOnlyTheEngineSpeedAsAnExplicitInput) {
    CEcu& ecu = Open();
    const VariableId speed = ecu.Id(kEngineSpeed);
    const NameList unknownFormat{kMajorError, kUnusableKarto, "Fuel pressure configuration not known by the ECU"};
    const struct {
        Words table;
        NameList report;
        // A refused table leaves the five maps without inputs, so the cases with a report keep
        // this default.
        NameList inputs = kNoInputs;
    } cases[] = {
        {Sized({2, 3, 5, 0, 0, 0, 0, 0}), unknownFormat},
        {Sized({}), unknownFormat},
        {Sized({2, 3, 6, 1, 1, 0, 0}), {"Unknown fuel pressure configuration table structure"}},
        {FuelTable(0x1234'0000, speed),
         {},
         {kHighDifference, kEngineSpeed, kHighPressure, kHighPressure, kHighPressure}},
        {FuelTable(speed, speed + 0x10000), {kUnknownIntegral}},
        {FuelTable(ecu.Id(kHighDifference), ecu.Id(kThrottle)), {kUnknownDifferential, kUnknownIntegral}},
    };
    for (const auto& [table, report, inputs] : cases) {
        SCOPED_TRACE(testing::PrintToString(table));
        ecu.Set(kTable, table);
        EXPECT_EQ(user.ReportLines(), report);
        EXPECT_EQ(Inputs(ecu), inputs);
        // The report, the faulty mark and the refusal to save go together, so one without the
        // others fails here.
        EXPECT_EQ(ecu[kTable].IsMarkedFaulty(), !report.empty());
        EXPECT_EQ(ecu.Save(), report.empty());
    }

    // The last case left two unknown inputs in the fuel table. They stay there, and only the
    // command changes.
    SetCommand(ecu, kRegulationCommand, false);
    ecu.Notify(kCommandTable);
    EXPECT_TRUE(ecu.Save()) << "without a regulation the inputs do not count";
}

// --- The choice of an input

TEST_F(Pmf, DialogStoresTheEngineSpeedAndHasItTransmitted) {
    CEcu& ecu = Open(kLiveMachine);
    user.InDialog([](CForm& dialog) {
        dialog.Inspect("VlyPmf");
        EXPECT_EQ(dialog.Title(), "Fuel PID integral Bench ECU");
        EXPECT_FALSE(dialog.IsEnabled(kVertical));
        EXPECT_THAT(dialog.Items(kHorizontal), ElementsAre("High fuel pressure difference", "Engine speed"));
        // The integral map has no stored input, which the dialog shows as the pressure difference.
        EXPECT_EQ(dialog.Text(kHorizontal), "High fuel pressure difference");
        dialog.Choose(kHorizontal, "Engine speed");
        dialog.Ok();
    });

    ecu.Start(kIntegralSetting);

    const VariableId speed = ecu.Id(kEngineSpeed);
    // The differential input was the engine speed already, so both are now equal. On a live
    // machine the order is write, send, end of the setting.
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedWrite(kTable, FuelTable(speed, speed)), LoggedSend(kTable),
                                                      LoggedEnd(kIntegralSetting)));
    EXPECT_EQ(ecu[kIntegralMap].horizontalInput, speed);
}

TEST_F(Pmf, DialogStoresThePressureDifferenceAsNoInput) {
    CEcu& ecu = Install();
    SetSensor(ecu, kHighPressure, kUnusedSensor);
    SetSensor(ecu, kLowPressure, kAnalogSensor);
    ecu.Open();
    user.InDialog([](CForm& dialog) {
        EXPECT_EQ(dialog.Text(kHorizontal), "Engine speed");
        dialog.Choose(kHorizontal, "Low fuel pressure difference");
        dialog.Ok();
    });

    ecu.Start(kDifferentialSetting);

    // The first word is the length in bytes, itself included: eight words make 16. After 2, 3, 5
    // come two words for each PID map, the differential one first, and 0, 0xFFFF means no input.
    EXPECT_EQ(ecu[kTable].Table(), Words({16, 2, 3, 5, 0, 0xFFFF, 0, 0xFFFF}));
    EXPECT_EQ(ecu[kDifferentialMap].horizontalInput, ecu.Id(kLowDifference));
}

TEST_F(Pmf, DialogDoesNotShowAChoiceThatItCannotStore) {
    CEcu& ecu = Open();
    user.InDialog([&](CForm& dialog) {
        // The failure is armed inside the dialog, so the list is already filled and still offers
        // the engine speed. It strikes when that entry is chosen.
        host.Fail(0x40000, kEngineSpeed);
        dialog.Choose(kHorizontal, "Engine speed");
        EXPECT_EQ(dialog.Text(kHorizontal), "High fuel pressure difference");
        dialog.Ok();
    });

    ecu.Start(kIntegralSetting);

    // The selection has gone back to the stored input, so confirming it writes nothing and the end
    // call stands alone.
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kIntegralSetting)));
}

TEST_F(Pmf, DialogListsAVariableWithoutALabelByItsName) {
    CEcu& ecu = Open();
    host.Fail(0x40040, kEngineSpeed);
    user.InDialog([](CForm& dialog) {
        EXPECT_THAT(dialog.Items(kHorizontal), ElementsAre("High fuel pressure difference", kEngineSpeed));
        dialog.Cancel();
    });

    ecu.Start(kDifferentialSetting);

    // The label that could not be read costs one message and does not keep the dialog from
    // opening.
    EXPECT_THAT(user.TakeMessages(), ElementsAre(EndsWith("Dll data error")));
}

TEST_F(Pmf, ConfirmingTheDialogMendsAnUnknownInput) {
    CEcu& ecu = Open(kDocument, Condition::Faulty);
    EXPECT_THAT(user.ReportLines(), ElementsAre(kUnknownDifferential));
    // No choice is made here. The dialog takes the unknown input for the engine speed as it opens,
    // and OK alone stores that.
    user.InDialog([](CForm& dialog) { dialog.Ok(); });

    ecu.Start(kDifferentialSetting);

    EXPECT_EQ(Inputs(ecu), kHighInputs);
    EXPECT_TRUE(ecu.Save());
}

// The unknown input that the dialog takes for the engine speed stays mended when the host changes the other map's
// input under it.
TEST_F(Pmf, AnInputMendedAtTheDialogsOpeningIsWrittenWithAChangeUnderIt) {
    // Index of a word in the table: one length word, three fixed words and two words of
    // differential input come before it.
    constexpr size_t kIntegralInput = 6;
    // Without a notification the change can be noticed only by reading the table again before
    // writing it.
    for (const bool notified : {true, false}) {
        SCOPED_TRACE(notified ? "notified" : "not notified");
        CEcu& ecu = Open(kDocument, Condition::Faulty);
        Words changed = ecu[kTable].Table();
        const Words speed = IdWords(ecu.Id(kEngineSpeed));
        std::ranges::copy(speed, changed.begin() + kIntegralInput);
        user.InDialog([&](CForm& dialog) {
            ChangeTable(ecu, kTable, changed, notified);
            dialog.Ok();
        });

        ecu.Start(kDifferentialSetting);

        Words mended = changed;
        // The differential input lies two words earlier. Both changes have to survive: storing the
        // table as it was read at the opening of the dialog would lose the integral input that the
        // host has set since.
        std::ranges::copy(speed, mended.begin() + kIntegralInput - 2);
        EXPECT_EQ(ecu[kTable].Table(), mended);
        EXPECT_TRUE(ecu.Save());
    }
}

TEST_F(Pmf, AHardwareChangeDuringTheDialogIsCheckedAtTheReset) {
    for (const char* table : {kSensorTable, kCommandTable}) {
        CEcu& ecu = Open();
        user.InDialog([&](CForm& dialog) {
            // An empty sensor or command table normally takes the inputs away at once. While the
            // dialog is open they stay, and the check has been made up for by the time Start()
            // returns.
            ecu.Set(table, Sized({}));
            EXPECT_EQ(Inputs(ecu), kHighInputs);
            dialog.Cancel();
        });

        ecu.Start(kIntegralSetting);

        EXPECT_EQ(Inputs(ecu), kNoInputs);
    }
}

// A table of {8, 2, 3, 5} ends before the input words, so no dialog is expected and none is
// scripted. Missing data is named as the reason only where the table had not been received at the
// opening either. The setting ends with its end call in each case.
TEST_F(Pmf, SettingIsRefusedWithoutAReadableTable) {
    const struct {
        uint32_t attributesAtOpening;
        uint32_t attributesAtChange;
        const char* message;
    } cases[] = {
        {kNotReceived, kNotReceived, "The data to be tuned has not been received"},
        {kReceived, kReceived, kMajorError},
        // The last check that could be made found the table usable.
        {kReceived, kNotReceived, kMajorError},
    };
    for (const auto& [attributesAtOpening, attributesAtChange, message] : cases) {
        CEcu& ecu = Install();
        ecu[kTable].attributes = attributesAtOpening;
        ecu.Open();
        ecu[kTable].attributes = attributesAtChange;
        ecu.Set(kTable, Sized({2, 3, 5}));

        ecu.Start(kIntegralSetting);

        EXPECT_THAT(user.TakeMessages(), ElementsAre(StartsWith(AboutMachine("Fuel PID integral\n") + message)));
        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kIntegralSetting)));
    }
}

TEST_F(Pmf, APressureMapCannotBeSet) {
    CEcu& ecu = Open();
    // The host names a pressure map as the target of this setting, where a PID map is expected.
    host.Respond(0x31000, kIntegralSetting, {kSuccess, Payload::Text(kPressureMaps[0])});

    ecu.Start(kIntegralSetting);

    // The end call follows at once: no table is read in between, but the host is still told that
    // the setting is over.
    EXPECT_THAT(host.TakeCalls(), ElementsAre(Logged("31000", kIntegralSetting), LoggedEnd(kIntegralSetting)));
}

// --- Importations

class PmfImportation : public Pmf {
protected:
    // A document in which both maps have the engine speed for their input.
    CEcu& OpenDocument(bool validated) {
        CEcu& ecu = Install();
        speed = ecu.Id(kEngineSpeed);
        // The table and the command are in place before Open(), so the plug-in takes them as its
        // starting state and not as a change.
        ecu[kTable].value = FuelTable(speed, speed);
        // With this command off, a change to a map on the engine speed is put back. With it on,
        // the change is kept and a warning is shown.
        SetCommand(ecu, kRegulationCommand, validated);
        ecu.Open();
        // Drops the calls of the opening, so that later checks of the log see only what the test
        // itself causes.
        host.log.clear();
        return ecu;
    }

    // Expects exactly one message. The ASSERT leaves this helper before messages[0] is read from
    // an empty list, and the icon is checked first because TakeMessages() empties the list.
    void ExpectWarning(const std::string& first, const std::string& then) {
        ASSERT_EQ(user.messages.size(), 1);
        EXPECT_EQ(user.messages[0].icon, Icon::Warning);
        EXPECT_THAT(user.TakeMessages()[0],
                    testing::AllOf(StartsWith(AboutMachine("\nDANGEROUS OPERATION:\n" + first)), HasSubstr(then)));
    }

    // Id of the engine speed, set by OpenDocument() and 0 until then.
    VariableId speed = 0;
};

// Says which of the two PID maps, or which of their inputs, an importation changes, and what the
// warning must contain. The text in first comes directly after the banner, while then may stand
// anywhere in the message.
struct ImportationCase {
    bool validated;
    bool differential;
    bool integral;
    const char* first;
    const char* then;
};

TEST_F(PmfImportation, ChangedMapsAreKeptWithAWarningOrPutBack) {
    const ImportationCase cases[] = {
        {true, true, false, "The\n- Differential map", "has been modified"},
        {true, false, true, "The\n- Integral map", "has been modified"},
        {true, true, true, "These maps", "importation:\n- Differential\n- Integral\nVERIFY that the horizontal"},
        {false, true, false, "The data importation has tried to modify the\n- Differential map", "refused"},
        {false, false, true, "The data importation has tried to modify the\n- Integral map", "refused"},
        {false, true, true, "The data importation has tried to modify these maps",
         "PID:\n- Differential\n- Integral\nThe modification of these maps has been refused"},
    };
    for (const auto& [validated, differential, integral, first, then] : cases) {
        SCOPED_TRACE(first);
        CEcu& ecu = OpenDocument(validated);
        std::map<std::string, Words> before;
        std::map<std::string, Words> imported;
        for (const auto& [map, changes] : {std::pair{kDifferentialMap, differential}, {kIntegralMap, integral}}) {
            before[map] = ecu[map].Table();
            // A map without changes is imported too, with its old words: what counts is a
            // difference in content, not the arrival of the map.
            imported[map] = changes ? Retuned(before[map]) : before[map];
        }

        Import(ecu, imported);

        ExpectWarning(first, then);
        for (const auto& [map, words] : validated ? imported : before) EXPECT_EQ(ecu[map].Table(), words);
        // After an accepted importation the imported words are the new reference, and after a
        // refusal the old ones still are. Importing the right set again must therefore be silent.
        Import(ecu, validated ? imported : before);
        EXPECT_THAT(user.TakeMessages(), IsEmpty()) << "what the document holds now is no change";
    }
}

TEST_F(PmfImportation, ChangedInputsAreKeptWithAWarningOrPutBack) {
    const ImportationCase cases[] = {
        {true, true, false, "The horizontal scale input variable of the\n- Differential map", "VERIFY"},
        {true, false, true, "The horizontal scale input variable of the\nIntegral map", "VERIFY"},
        {true, true, true, "The horizontal scale input variables",
         "importation:\n- Differential\n- Integral\nVERIFY that the values"},
        {false, true, false, "The data importation has tried", "input variable of the\n- Differential map"},
        {false, false, true, "The data importation has tried", "input variable of the\n- Integral map"},
        {false, true, true, "The data importation has tried to modify the horizontal scale input variables",
         "PID:\n- Differential\n- Integral\nThese new input variables have been refused"},
    };
    for (const auto& [validated, differential, integral, first, then] : cases) {
        // Several cases begin with the same words, so both parts are needed to tell them apart in
        // a failure.
        SCOPED_TRACE(std::string(first) + then);
        CEcu& ecu = OpenDocument(validated);
        // Both maps start on the engine speed, so kNoVariable is the change, and speed leaves an
        // input as it was.
        const Words imported = FuelTable(differential ? kNoVariable : speed, integral ? kNoVariable : speed);

        Import(ecu, {{kTable, imported}});

        ExpectWarning(first, then);
        EXPECT_EQ(ecu[kTable].Table(), validated ? imported : FuelTable(speed, speed));
        Import(ecu, {{kTable, ecu[kTable].Table()}});
        EXPECT_THAT(user.TakeMessages(), IsEmpty()) << "what the document holds now is no change";
    }
}

TEST_F(PmfImportation, AnImportationStartedAgainBeforeItsEndJudgesWhatTheFirstStartBrought) {
    CEcu& ecu = OpenDocument(false);
    ecu.Send("IMASETPMF");
    ecu.Set(kTable, FuelTable(kNoVariable, speed));
    // This second start settles what came since the first one, the new differential input. The
    // integral map that follows is settled at the end message, which gives two messages in this
    // order.
    ecu.Send("IMASETPMF");
    ecu.Set(kIntegralMap, Retuned(ecu[kIntegralMap].Table()));
    ecu.Send("EMASETPMF");

    EXPECT_THAT(user.TakeMessages(),
                ElementsAre(HasSubstr("input variable of the\n- Differential map"), HasSubstr("Integral map")));
    EXPECT_EQ(ecu[kTable].Table(), FuelTable(speed, speed));
}

TEST_F(PmfImportation, AMapOnThePressureDifferenceIsAcceptedSilently) {
    CEcu& ecu = OpenDocument(false);
    // This edit lies outside an importation, so it is taken as it is even with the regulation off.
    ecu.Set(kTable, FuelTable(kNoVariable, speed));
    const Words accepted = Retuned(ecu[kDifferentialMap].Table());

    Import(ecu, {{kDifferentialMap, accepted}});
    // Both values mean no input, so this table changes nothing that counts and is not put back.
    Import(ecu, {{kTable, FuelTable(0x1234'0000, speed)}});

    EXPECT_THAT(host.TakeCalls(kOutcome), IsEmpty());
    ecu.Set(kTable, FuelTable(speed, speed));
    // On the engine speed the same kind of change is refused. What comes back is the map accepted
    // silently above, which shows that the silent acceptance renewed the reference.
    Import(ecu, {{kDifferentialMap, Retuned(accepted)}});
    ExpectWarning("The data importation has tried", "Differential");
    EXPECT_EQ(ecu[kDifferentialMap].Table(), accepted);
}

TEST_F(PmfImportation, AMapThatComesWithItsInputIsNotJudged) {
    CEcu& ecu = OpenDocument(false);
    ecu.Set(kTable, FuelTable(kNoVariable, kNoVariable));
    const Words accepted = Retuned(ecu[kDifferentialMap].Table());

    // The differential map comes together with its new input, and both are kept. The integral
    // input comes without its map, so it alone is refused and goes back to none.
    Import(ecu, {{kTable, FuelTable(speed, speed)}, {kDifferentialMap, accepted}});

    ExpectWarning("The data importation has tried", "input variable of the\n- Integral map");
    EXPECT_EQ(ecu[kTable].Table(), FuelTable(speed, kNoVariable));
    Import(ecu, {{kDifferentialMap, Retuned(accepted)}});
    ExpectWarning("The data importation has tried", "Differential");
    EXPECT_EQ(ecu[kDifferentialMap].Table(), accepted) << "not the map that was tuned on the other input";
}

TEST_F(PmfImportation, AMapOnItsEarlierInputIsJudgedThoughTheTableCameToo) {
    const struct {
        bool validated;
        bool newDifferentialInput;
        NameList messages;
    } cases[] = {
        {false, false, {"tried to modify the\n- Integral map"}},
        {false,
         true,
         {"tried to modify the horizontal scale input variable of the\n- Differential map",
          "tried to modify the\n- Integral map"}},
        {true, false, {"The\n- Integral map\nof the fuel pressure PID has been modified"}},
        {true,
         true,
         {"The horizontal scale input variable of the\n- Differential map",
          "The\n- Integral map\nof the fuel pressure PID has been modified"}},
    };
    for (const auto& [validated, newDifferentialInput, messages] : cases) {
        SCOPED_TRACE(messages.back());
        CEcu& ecu = OpenDocument(validated);
        const Words before = ecu[kIntegralMap].Table();
        const Words imported = Retuned(before);

        // The integral input has the same value in the imported table as before, so the arrival of
        // the table does not excuse the change of the integral map. Only a map whose own input
        // changes with it escapes judgement.
        Import(ecu, {{kTable, FuelTable(newDifferentialInput ? kNoVariable : speed, speed)}, {kIntegralMap, imported}});

        const NameList shown = user.TakeMessages();
        EXPECT_EQ(shown.size(), messages.size());
        // The size check above does not stop the test, so the loop is bounded by the shorter list.
        for (size_t i = 0; i < std::min(shown.size(), messages.size()); ++i) {
            EXPECT_THAT(shown[i], HasSubstr(messages[i]));
        }
        EXPECT_EQ(ecu[kIntegralMap].Table(), validated ? imported : before);
        EXPECT_EQ(ecu[kTable].Table(), FuelTable(newDifferentialInput && validated ? kNoVariable : speed, speed));
    }
}

TEST_F(PmfImportation, AnEditOutsideAnImportationIsWhatARefusalPutsBack) {
    host.delivery = Delivery::InsideTheCall;
    CEcu& ecu = OpenDocument(false);
    const Words edited = Retuned(ecu[kIntegralMap].Table());
    ecu.Set(kIntegralMap, edited);
    // An end without a start must judge nothing. The edit stays, and the single warning and the
    // single write below belong to the importation that follows.
    ecu.Send("EMASETPMF");

    Import(ecu, {{kIntegralMap, Retuned(edited)}});

    ExpectWarning("The data importation has tried", "Integral");
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedWrite(kIntegralMap, edited)));
}

TEST_F(PmfImportation, AMapThatCannotBeReadDoesNotReplaceTheStoredOne) {
    CEcu& ecu = OpenDocument(true);
    const Words stored = ecu[kIntegralMap].Table();
    host.Fail(0x40030, kIntegralMap);
    // The words are the same as before, but as they cannot be read the map is reported as
    // modified.
    Import(ecu, {{kIntegralMap, stored}});
    EXPECT_THAT(user.TakeMessages(), ElementsAre(EndsWith("Dll data error"), HasSubstr("has been modified")));
    host.ClearInterceptors();
    // An empty command table means no regulation, so the next change is refused. What is then put
    // back shows that the failed reading left the stored copy intact.
    ecu.Set(kCommandTable, Sized({}));

    Import(ecu, {{kIntegralMap, Retuned(stored)}});

    ExpectWarning("The data importation has tried", "Integral");
    EXPECT_EQ(ecu[kIntegralMap].Table(), stored);
}

TEST_F(PmfImportation, WhatCannotBePutBackIsNotReportedAsRefused) {
    CEcu& ecu = OpenDocument(false);
    // From here on the integral map and the fuel table cannot be written, so of the two maps
    // imported next only the differential one can be put back.
    host.Fail(0x40032, kIntegralMap);
    host.Fail(0x40032, kTable);

    Import(ecu, {{kDifferentialMap, Retuned(ecu[kDifferentialMap].Table())},
                 {kIntegralMap, Retuned(ecu[kIntegralMap].Table())}});
    // The failed write is reported, then the refusal of the differential map, then the integral
    // map as modified, since the imported words are still in the document.
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre(EndsWith("Dll data error"), HasSubstr("tried to modify the\n- Differential map"),
                            HasSubstr("- Integral map\nof the fuel pressure PID has been modified")));

    Import(ecu, {{kTable, FuelTable(kNoVariable, speed)}});
    EXPECT_THAT(user.TakeMessages(),
                ElementsAre(EndsWith("Dll data error"), EndsWith("compatible with this new input variable.")));
    // With the regulation on, the inputs count again. The differential map moves to the pressure
    // difference because the imported table, which could not be undone, is still the one in the
    // document.
    SetCommand(ecu, kRegulationCommand);
    ecu.Notify(kCommandTable);
    EXPECT_EQ(Inputs(ecu)[0], kHighDifference) << "the maps follow the table that the host holds";
}

TEST_F(PmfImportation, ATableTooShortForTheInputsIsLeftToTheCheck) {
    CEcu& ecu = OpenDocument(false);

    // Seven words with the length, one short of a complete integral input. The importation puts
    // nothing back, and the ordinary check of the table refuses the saving instead.
    Import(ecu, {{kTable, Sized({2, 3, 5, 1, 1, 1})}});
    EXPECT_FALSE(ecu.Save());
    // While the inputs cannot be read, a changed map is not put back either.
    Import(ecu, {{kIntegralMap, Retuned(ecu[kIntegralMap].Table())}});
    Import(ecu, {{kTable, FuelTable(speed, speed)}});

    EXPECT_THAT(host.TakeCalls(kOutcome), IsEmpty());
    EXPECT_TRUE(ecu.Save());
}

TEST_F(PmfImportation, NothingIsPutBackOnceTheDocumentHasClosed) {
    CEcu& ecu = OpenDocument(false);
    // Closes the document in the middle of the importation, during a call for the differential
    // map. The refusal that would normally follow must not write anything to a closed document.
    host.During(0x40030, kDifferentialMap, [&] { ecu.Close(); });

    ecu.RunCommand("Import fuel maps, regulation off");

    EXPECT_THAT(host.TakeCalls(kOutcome), IsEmpty());
}

TEST_F(PmfImportation, TheSampleShowsEachKindAcceptedAndRefused) {
    CEcu& ecu = Open();

    // The commands run in turn on the same document, each on what the one before has left, and
    // their messages alternate between a change that is kept and one that is refused.
    for (const Wiring::Command& command : ecu.Wirings().front().commands) command.run();

    EXPECT_THAT(user.TakeMessages(),
                ElementsAre(HasSubstr("VERIFY"), HasSubstr("refused"), HasSubstr("VERIFY"), HasSubstr("refused")));
}

}  // namespace
}  // namespace tarvic::standin::pmf
