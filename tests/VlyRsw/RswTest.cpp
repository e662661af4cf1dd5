#include "standin/samples/VlyRsw.h"
#include "tests/support/PluginTest.h"

namespace tarvic::standin::rsw {
namespace {

// Ids are written out: they are the plug-in's interface, not something to take from its headers.
enum Control { kOnGroup = 1101, kOnSlider, kOnSpin, kOnValue, kOffSlider = 1107, kOffSpin, kOffValue, kNote = 1126 };

constexpr const char* kUnknownFormat = "Race switch configuration not known by the ECU";
constexpr const char* kOutOfRange = "Minimum or maximum value of the measurement value is overpassed";

class Rsw : public PluginTest {
protected:
    Rsw() : PluginTest("VlyRsw") {}
};

TEST_F(Rsw, OpeningReadsTheTablesAndMarksTheLevelsUsable) {
    CEcu& ecu = Install();
    const auto nameOf = [&](const char* variable) { return "40002 =" + std::to_string(ecu.Id(variable)); };

    ecu.Open();

    EXPECT_THAT(host.TakeCalls(),
                ElementsAre("102", "10022", "10022", Logged("40030", kDescriptor), nameOf(kLevels),
                            Logged("40030", kLevels), nameOf(kInput), nameOf(kSensorTable),
                            Logged("40030", kSensorTable), "10022", Logged("40000", kSensorTable),
                            Logged("40005", kSensorTable), nameOf(kThrottle), Logged("40000", kLevels),
                            Logged("40005", kLevels), Logged("40026", kThrottle), Logged("40006", kLevels, "=0")));
    EXPECT_TRUE(ecu.Save());
}

TEST_F(Rsw, CheckHoldsTheLevelsAgainstTheMeasureRange) {
    const struct {
        Words levels;
        NameList report;
    } cases[] = {
        {Sized({100, 900}), {}},           {Sized({900, 100}), {}},          {Sized({901, 100}), {kOutOfRange}},
        {Sized({900, 99}), {kOutOfRange}}, {Sized({900}), {kUnknownFormat}}, {Sized({900, 100, 0}), {kUnknownFormat}},
    };
    CEcu& ecu = Open();
    ecu[kThrottle].range = {100, 900};
    for (const auto& [levels, report] : cases) {
        SCOPED_TRACE(testing::PrintToString(levels));
        ecu.Set(kLevels, levels);
        EXPECT_EQ(user.ReportLines(), report);
        EXPECT_EQ(ecu[kLevels].IsMarkedFaulty(), !report.empty());
        EXPECT_EQ(ecu.Save(), report.empty());
    }
}

TEST_F(Rsw, LevelsOnlyCountWhileTheInputIsCalculated) {
    CEcu& ecu = Open(kDocument, Condition::Faulty);
    EXPECT_THAT(user.ReportLines(), ElementsAre(kOutOfRange));

    SetSensor(ecu, kInput, kLogicSensor);
    ecu.Notify(kSensorTable);
    EXPECT_THAT(user.ReportLines(), IsEmpty());
    EXPECT_FALSE(ecu[kLevels].IsMarkedFaulty());
    EXPECT_TRUE(ecu.Save());

    SetSensor(ecu, kInput, kCalculatedSensor, kThrottle);
    ecu.Notify(kSensorTable);
    EXPECT_FALSE(ecu.Save());
}

TEST_F(Rsw, AMeasureChangedDuringTheDialogIsCheckedAtTheReset) {
    CEcu& ecu = Open();
    ecu[kOilPressure].range = {0, 500};
    user.InDialog([&](CForm& dialog) {
        SetSensor(ecu, kInput, kCalculatedSensor, kOilPressure);
        ecu.Notify(kSensorTable);
        EXPECT_THAT(user.ReportLines(), IsEmpty());
        dialog.Cancel();
    });

    ecu.Start(kSetting);

    EXPECT_THAT(user.ReportLines(), ElementsAre(kOutOfRange));
    EXPECT_FALSE(ecu.Save());
}

TEST_F(Rsw, SettingIsRefusedUntilTheLevelsHaveBeenReceived) {
    CEcu& ecu = Install();
    ecu[kLevels].attributes = kNotReceived;
    ecu.Open();

    ecu.Start(kSetting);

    EXPECT_THAT(user.TakeMessages(),
                ElementsAre(StartsWith(AboutMachine("Race switch configuration has not been received"))));
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kSetting)));
}

TEST_F(Rsw, DialogSetsTheLevelsBySliderAndSpin) {
    CEcu& ecu = Open(kLiveMachine);
    user.InDialog([](CForm& dialog) {
        dialog.Inspect("VlyRsw");
        EXPECT_EQ(dialog.Title(), "Calculated race switch setting Bench ECU");
        EXPECT_EQ(dialog.Text(kOnGroup), "Throttle position level tuning for ON state");
        EXPECT_EQ(dialog.Text(kOnValue), "80.0 %");
        EXPECT_THAT(dialog.Help(kOffSpin), StartsWith("Select the measurement limit value for OFF"));
        EXPECT_EQ(dialog.Help(kNote), "");

        dialog.Slide(kOnSlider, 999);
        dialog.Spin(kOnSpin, +3);
        EXPECT_EQ(dialog.Text(kOnValue), "100.0 %");
        dialog.Spin(kOffSpin, -2);
        EXPECT_EQ(dialog.Look(kOffSlider).position, 198);
        dialog.Ok();
    });

    ecu.Start(kSetting);

    EXPECT_THAT(host.TakeCalls(kOutcome),
                ElementsAre(LoggedWrite(kLevels, {6, 1000, 198}), LoggedSend(kLevels), LoggedEnd(kSetting)));
}

TEST_F(Rsw, DialogOpensOnRepairedLevels) {
    const struct {
        Words stored;
        uint32_t attributes;
        Words written;
    } cases[] = {
        {Sized({65000, 5}), kReceived, {6, 60000, 100}},
        {Sized({500, 400, 300}), kReceived, {6, 60000, 100}},
        // Never checked, and too short to be edited.
        {Sized({500}), kNotReceived, {6, 60000, 100}},
    };
    for (const auto& [stored, attributes, written] : cases) {
        CEcu& ecu = Install();
        ecu[kThrottle].range = {100, 60000};
        ecu[kLevels].value = stored;
        ecu[kLevels].attributes = attributes;
        ecu.Open();
        ecu[kLevels].attributes = kReceived;
        user.InDialog([](CForm& dialog) {
            EXPECT_EQ(dialog.Look(kOnSlider).position, 60000);
            dialog.Ok();
        });

        ecu.Start(kSetting);

        EXPECT_EQ(ecu[kLevels].Table(), written);
        EXPECT_TRUE(ecu.Save());
    }
}

// A level that the dialog clamped into the range stays clamped when the host changes the other one under it.
TEST_F(Rsw, ALevelClampedAtTheOpeningStaysSoWhenTheHostChangesTheOther) {
    for (const bool notified : {true, false}) {
        SCOPED_TRACE(notified ? "notified" : "not notified");
        CEcu& ecu = Install();
        ecu[kThrottle].range = {100, 60000};
        ecu[kLevels].value = Sized({65000, 500});
        ecu.Open();
        user.InDialog([&](CForm& dialog) {
            ChangeTable(ecu, kLevels, Sized({65000, 700}), notified);
            dialog.Ok();
        });

        ecu.Start(kSetting);

        EXPECT_EQ(ecu[kLevels].Table(), Words({6, 60000, 700}));
        EXPECT_TRUE(ecu.Save());
    }
}

TEST_F(Rsw, WithoutAMeasureTheDialogKeepsTheStoredLevels) {
    CEcu& ecu = Install();
    SetSensor(ecu, kInput, kLogicSensor);
    ecu.Open();
    user.InDialog([](CForm& dialog) {
        EXPECT_EQ(dialog.Text(kOnValue), "800");
        dialog.Ok();
    });

    ecu.Start(kSetting);

    EXPECT_THAT(user.TakeMessages(), OneOrMoreOf(AboutMachine("Action canceled\nDll target error")));
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kSetting)));
}

}  // namespace
}  // namespace tarvic::standin::rsw
