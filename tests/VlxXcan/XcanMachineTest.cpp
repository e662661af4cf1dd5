/*
 * Drives the auxiliary CAN plugin through a simulated host and checks what comes out: logged host
 * calls, messages and report lines for the user, input switches, and whether a save is allowed.
 * The tests install or open a sample ECU, edit its descriptor or tables, then let an opening, a
 * table change or a command act on it. Opening only checks table A, while a change to it on an
 * open document can also set off a repair. Descriptor edits and host failures must therefore be in
 * place before the event that meets them.
 */
#include "tests/VlxXcan/XcanTest.h"

namespace tarvic::standin::xcan {
namespace {

// These texts are compared with whole report lines, so a change of even one letter fails the tests
// that use them.
constexpr const char* kUnknown = "Auxiliary CAN configuration not known by the ECU";
constexpr const char* kPeriod = "Transmision period not correct";
constexpr const char* kIdentifier = "Frame identifier not correct";
constexpr const char* kVariable = "Frame variable not existing";
constexpr const char* kMaskType = "The type of CAN reception masks does not fit with the ECU";
constexpr const char* kMasks = "Unknown CAN mask configuration";
constexpr const char* kMismatch = "Masks configuration does not fit with CAN reception frames";

constexpr VariableId kStrayId = 0x0001'7777;
const Frame kListening{kReceive, 0x100, 0};

using Xcan = XcanTest;

// Gives the switch of each reception input by pair index. An initial value must be switched like
// its input, which is checked on every use.
std::vector<int> Switches(CEcu& ecu) {
    std::vector<int> switches;
    for (int pair = 0; pair < kPairs; ++pair) {
        switches.push_back(ecu[Reception(pair)].switchedOn);
        EXPECT_EQ(ecu[InitValue(pair)].switchedOn, switches.back());
    }
    return switches;
}

TEST_F(Xcan, OpeningReadsLabelsChecksAndSwitches) {
    CEcu& ecu = Install();
    const VariableId input = ecu.Add({"XCANIN_1F"}).id;
    const VariableId tableA = ecu.Id(kTableA);
    const VariableId tableB = ecu.Id(kTableB);
    // After the size int come five fixed ints, then pairs of an input and its initial value. These
    // eight ints hold one pair, so the sample's other variables play no part here.
    ecu[kDescriptor].value = SizedInts({tableA, tableB, 4, 0x2000, kShortMasks, input, ecu.Id(InitValue(2))});
    ecu[kTableA].value = ConfigWords(kShortMasks, k500Kbits, {{kReceive, 0x100, 0, {{input}}}});
    ecu[kTableB].value = Sized({300});
    const auto nameOf = [](VariableId id) { return "40002 =" + std::to_string(id); };

    ecu.Open();

    // The whole log is compared in order: labels first, then the tables and both variables, then
    // the check of table A with the two switches, and last the value from table B.
    EXPECT_EQ(host.TakeCalls(), (NameList{"102",
                                          "10022",
                                          "10022",
                                          "200 =5",
                                          "20050 VALUSER_LSTSEL",
                                          "20050 VALUSER_LSTINF",
                                          "20050 VALUSER_LSTRME",
                                          "40030 DSC_AUXCAN",
                                          nameOf(tableB),
                                          "40030 TAB_AUXCAN_VALUES",
                                          nameOf(tableA),
                                          "40030 TAB_AUXCAN",
                                          nameOf(input),
                                          nameOf(ecu.Id(InitValue(2))),
                                          "40030 XCANINIT_2",
                                          "40070 XCANIN_1F =-1",
                                          "40076 XCANIN_1F \"(XC32) |(XC32) \"",
                                          "10022",
                                          "40000 TAB_AUXCAN",
                                          "40005 TAB_AUXCAN",
                                          nameOf(input),
                                          "40006 TAB_AUXCAN =0",
                                          "40014 XCANIN_1F =1",
                                          "40014 XCANINIT_2 =1",
                                          "40000 TAB_AUXCAN_VALUES",
                                          "40005 TAB_AUXCAN_VALUES",
                                          "40032 XCANINIT_2 =300"}));
    EXPECT_TRUE(ecu.Save());
}

TEST_F(Xcan, AnUnusableDescriptorIsAMajorError) {
    // The size int counts bytes, four for each int, and is kept in step with the new length. Only
    // the number of ints is at fault: 6 leave no pair at all, and 9 end in half a pair.
    const auto resize = [](CEcu& ecu, int ints) {
        Descriptor(ecu).resize(ints);
        Descriptor(ecu)[0] = 4 * ints;
    };
    const std::function<void(CEcu&)> faults[] = {
        [&](CEcu& ecu) { resize(ecu, 6); },
        [&](CEcu& ecu) { resize(ecu, 9); },
        [](CEcu& ecu) { Descriptor(ecu)[kBusTypesInt] = 0; },
        [](CEcu& ecu) { Descriptor(ecu)[kBusTypesInt] = 0x1'2000; },
        [](CEcu& ecu) { Descriptor(ecu)[kMaskTypeInt] = 0x1000; },
        [](CEcu& ecu) { Descriptor(ecu)[6] = ecu.Add({"XCANIN"}).id; },
        [](CEcu& ecu) { Descriptor(ecu)[6] = ecu.Id(kThrottle); },
        [](CEcu& ecu) { ecu.Remove(InitValue(3)); },
        [](CEcu& ecu) { ecu.constants.erase("VALUSER_LSTINF"); },
    };
    for (const auto& spoil : faults) {
        SCOPED_TRACE(&spoil - faults);
        CEcu& ecu = Install();
        spoil(ecu);
        ecu.Open();
        EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("Homogeneity control of auxiliary CAN aborted")));
        EXPECT_FALSE(ecu.Save());
    }
}

TEST_F(Xcan, FaultySampleIsReportedFrameByFrameAndSwitchesItsInputsOff) {
    EXPECT_THAT(Switches(Open()), ElementsAre(1, 1, 1, 0));

    CEcu& ecu = Open(kDocument, Condition::Faulty);
    EXPECT_THAT(user.ReportLines(), ElementsAre("Frame 1", kPeriod, "", "Frame 3", kVariable, ""));
    // Frame 2 has nothing reported against it, yet no input stays on: faults in single frames make
    // the whole table unusable.
    EXPECT_THAT(Switches(ecu), ElementsAre(0, 0, 0, 0));
    EXPECT_FALSE(ecu.Save());
}

TEST_F(Xcan, CheckFindsEachFault) {
    CEcu& sample = Install();
    const VariableId speed = sample.Id(kEngineSpeed);
    const VariableId unlisted = sample.Id(InitValue(0));
    const auto shortTable = [](const std::vector<Frame>& frames) { return ConfigWords(kShortMasks, k1Mbit, frames); };
    const auto longTable = [](const std::vector<Frame>& frames) { return ConfigWords(kLongMasks, k1Mbit, frames); };
    // Identifier 7 and period 10 are the lowest that pass here, as 6 and 9 are refused, so the
    // frame header adds no lines of its own.
    const auto emitting = [&](std::vector<FrameVariable> variables) { return shortTable({{kEmit, 7, 10, variables}}); };
    // The maskType is what the ECU accepts, while each table carries its own type; an empty report
    // means that the table passes. A period or variable fault lets the check go on, but an
    // identifier or position fault ends it. After identifier 6 in frame 1, the period 0 of frame 2
    // goes unreported, though it is reported when frame 1 has just a wrong period.
    const struct {
        uint16_t maskType;
        // Many tables sit next to a limit. Position 0x07FF passes and 0x08FF does not; four words
        // are accepted in a table without masks and five are not. An extended identifier has 29
        // bits, so 0x1FFF'FFFF passes and 0x2000'0000 is refused.
        Words table;
        NameList report;
    } cases[] = {
        {kShortMasks, {2}, {kUnknown}},
        {kShortMasks, Sized({1, kShortMasks}), {kUnknown}},
        {kShortMasks, Sized({0, kShortMasks}), {kUnknown}},
        {kShortMasks, Sized({0, kLongMasks}), {kMaskType}},
        {kShortMasks, Sized({0, kShortMasks, 1, 0x100}), {kUnknown}},
        {kShortMasks, Sized({0, kShortMasks, 0, 0x0001}), {kUnknown}},
        {kShortMasks, Sized({0, kShortMasks, 0, 0x4800}), {"Many auxiliary CAN bus configuration"}},
        {kShortMasks, Sized({0, kShortMasks, 2, 0x100, 0x101, 0, 5, 0x100, 0}), {kMasks}},
        {kShortMasks, Sized({0, kShortMasks, 0, 0, 0, 0x100, 0}), {"Frame 1", kMismatch}},
        {kShortMasks, Patched(shortTable({kListening}), 4, 0x101), {"Frame 1", kMismatch}},
        {kShortMasks, Cut(shortTable({kListening, kListening}), 1), {"Frame 2", kUnknown}},
        {kShortMasks, Cut(shortTable({{kEmit, 7, 9, {{}}}}), 1), {"Frame 1", kPeriod, kUnknown}},
        {kShortMasks, shortTable({{kReceive, 0x7FF, 9}, {kEmit, 7, 0}}), {"Frame 1", kPeriod, "", "Frame 2", kPeriod}},
        {kShortMasks, shortTable({{kEmit, 6, 10}, {kEmit, 7, 0}}), {"Frame 1", kIdentifier}},
        {kShortMasks, shortTable({{kEmit, 0x800, 10}}), {"Frame 1", kIdentifier}},
        {kShortMasks, emitting(std::vector<FrameVariable>(9)), {"Frame 1", kUnknown}},
        {kShortMasks, emitting({{}, {speed, 0x07FF}}), {}},
        {kShortMasks,
         emitting({{speed, 0x08FF}, {kStrayId}}),
         {"Frame 1", "Impossible to position a variable on frame bytes"}},
        {kShortMasks, emitting({{kStrayId}, {unlisted}}), {"Frame 1", kVariable, kVariable}},
        {kShortMasks, emitting({{0x0004'0001}}), {"Frame 1", "Value type to emit not existing"}},
        {kShortMasks, Patched(emitting({{speed}}), 2, 9), {"Frame 1", kUnknown}},
        {kShortMasks, Sized({0, kShortMasks, 1, 7, 0, 0, 7, 1, 0, 1, 0, 0x0100}), {"Frame 1", kVariable}},
        {kNoMasks, Sized({0, kNoMasks, 4, 1, 2, 3, 4, 0}), {}},
        {kNoMasks, Sized({0, kNoMasks, 5, 1, 2, 3, 4, 5, 0}), {kMasks}},
        {kNoMasks,
         ConfigWords(kNoMasks, 0, std::vector(5, kListening)),
         {"Frame 5", "Too much frames in the configuration"}},
        {kTwoFilters, Sized({0, kTwoFilters, 0, 0}), {kMasks}},
        {kTwoFilters, Sized({0, kTwoFilters, 4, 0, 0, 0, 0x800, 0}), {kMasks}},
        {kLongMasks, longTable({{kReceive, kExtended | 0x1FFF'FFFF, 65535}, {kEmit, kExtended | 7, 10}}), {}},
        {kLongMasks, longTable({{kEmit, kExtended | 0x2000'0000, 10}}), {"Frame 1", kIdentifier}},
        {kLongMasks, longTable({{kEmit, 0x1'0100, 10}}), {"Frame 1", kIdentifier}},
        {kLongMasks, Patched(longTable({kListening}), 5, 0x8000), {"Frame 1", kMismatch}},
    };
    // Taken by value, because the report is extended below and the cases themselves are const.
    for (auto [maskType, table, report] : cases) {
        SCOPED_TRACE(testing::PrintToString(table));
        Descriptor(sample)[kMaskTypeInt] = maskType;
        Descriptor(sample)[kMostFramesInt] = 4;
        Reopen(sample, table);
        EXPECT_EQ(sample[kTableA].IsMarkedFaulty(), !report.empty());
        EXPECT_EQ(sample.Save(), report.empty());
        // A report with lines in it closes with an empty one, while a table that passes gives no
        // lines.
        if (!report.empty()) report.emplace_back();
        EXPECT_EQ(user.ReportLines(), report);
    }
}

TEST_F(Xcan, RepairKeepsConvertsOrCancelsAnImportedTable) {
    // A sound import can be saved at once and gives no report, even if it had to be converted. A
    // flawed one keeps what is usable and a lost one is replaced by an empty table; both are
    // reported and block the save.
    enum Outcome { kSound, kFlawed, kLost };
    CEcu& sample = Install();
    const VariableId input = sample.Id(Reception(3));
    const std::vector<Frame> frames{{kReceive, 0x123, 50, {{input, 0x0001, 77}}},
                                    {kEmit, 0x456, 20, {{-1, 0xFF03, 9}}}};
    // Spelled out word by word, so that this expectation does not rest on ConfigWords. Identifiers
    // take two words, low half first, and 0x4000 in the high word marks the emission frame: 0x456,
    // 0x4000.
    const Words longWords =
        Sized({1,      11, kLongMasks, 1,      0x123, 0, k1Mbit, 50, 0x123, 0, 1, LowHalf(input), HighHalf(input), 77,
               0x0001, 20, 0x456,      0x4000, 1,     0, 0xFFFF, 9,  0xFF03});
    const auto table = [](uint16_t type, const std::vector<Frame>& f) { return ConfigWords(type, k1Mbit, f); };
    const Words empty{10, 0, kShortMasks, 0, 0};
    // An empty written list means that no write may happen, because the mask type already fits,
    // even if a period is wrong. Converting from long to short masks drops the extended frame and
    // keeps the other. In the last case 935 frames of 35 words take 32725, below the limit of
    // 32767, but one mask word for each brings them to 33660.
    const struct {
        uint16_t maskType;
        Words imported;
        Words written;
        Outcome outcome;
    } cases[] = {
        {kShortMasks, table(kShortMasks, frames), {}, kSound},
        {kNoMasks, table(kNoMasks, frames), {}, kSound},
        {0xA000, table(0xA000, frames), {}, kSound},
        {kShortMasks, table(kShortMasks, {{kReceive, 0x100, 5}}), {}, kFlawed},
        {kLongMasks, table(kShortMasks, frames), longWords, kSound},
        {kTwoFilters, longWords, ConfigWords(kTwoFilters, k1Mbit, frames, {0, 0x123, 0, 0}), kSound},
        {kNoMasks, longWords, table(kNoMasks, frames), kSound},
        {kShortMasks, table(kLongMasks, {{kReceive, kExtended | 0x100, 0}, frames[1]}), table(kShortMasks, {frames[1]}),
         kFlawed},
        {kShortMasks,
         table(kLongMasks, {{kEmit, 7, 10, {{0x0007'0005, 0x0100, 1}, {kStrayId, 0x0302, 2}}},
                            {kReceive, 8, 0, {{kStrayId, 0x0100, 3}, {-1, 0x0302, 4}}}}),
         table(kShortMasks, {{kEmit, 7, 10, {{-1, 0x0100, 1}, {-1, 0x0302}}}, {kReceive, 8, 0, {{}, {-1, 0x0302}}}}),
         kFlawed},
        {kShortMasks, table(0xA000, frames), empty, kLost},
        {kShortMasks, table(kNoMasks, frames), empty, kLost},
        {kShortMasks, Sized({0, kShortMasks}), empty, kLost},
        {kShortMasks, Cut(table(kLongMasks, {kListening}), 2), empty, kLost},
        {kShortMasks, Sized({0, kShortMasks, 1, 0x100, 0}), empty, kLost},
        // Too long once each frame has a mask.
        {kShortMasks, table(kTwoFilters, FullReceptionFrames(935)), empty, kLost},
    };
    for (const auto& [maskType, imported, written, outcome] : cases) {
        SCOPED_TRACE(testing::PrintToString(imported));
        CEcu& ecu = OpenWith(maskType);
        ecu.Set(kTableA, imported);
        EXPECT_EQ(host.TakeCalls(kOutcome), written.empty() ? NameList() : NameList{LoggedWrite(kTableA, written)});
        EXPECT_EQ(ecu.Save(), outcome == kSound);
        if (outcome == kSound) {
            EXPECT_THAT(user.ReportLines(), IsEmpty());
            // The imported frames use just the input of pair 3, so the switches must follow the
            // new table, not the one opened before.
            EXPECT_THAT(Switches(ecu), ElementsAre(0, 0, 0, 1));
        } else {
            EXPECT_THAT(user.ReportLines(), Contains(StartsWith(outcome == kLost ? kCancelled : kModified)));
        }
    }
}

TEST_F(Xcan, NothingIsRepairedOnALiveMachineOrBeforeAReadableTable) {
    // The sample ECU takes long masks, so a document that had a readable table before would get
    // this one converted instead of merely reported.
    const Words foreign = ConfigWords(kShortMasks, k1Mbit, {kListening});
    for (const MachineIndex index : {kLiveMachine, kDocument}) {
        CEcu& ecu = Open(index);
        if (index == kDocument) Reopen(ecu, {2});
        // An unusable table is read again even if the host knows of no change.
        ecu[kTableA].state = index == kLiveMachine;
        ecu.Set(kTableA, foreign);
        EXPECT_THAT(user.ReportLines(), ElementsAre(kMaskType, ""));
        EXPECT_EQ(ecu[kTableA].Table(), foreign);
    }
}

TEST_F(Xcan, AFailedRepairBlocksTheSaveAndSwallowsNoChange) {
    CEcu& ecu = Open();
    host.Fail(0x40032);
    ecu.Set(kTableA, ConfigWords(kShortMasks, k1Mbit, {kListening}));
    EXPECT_THAT(user.TakeMessages(), ElementsAre(AboutMachine(kDataError)));
    EXPECT_THAT(user.ReportLines(), ElementsAre(kMaskType, ""));
    EXPECT_FALSE(ecu.Save());

    // This table fits and needs no repair, so it must be taken as a new change and lift the block
    // that the failed write left.
    ecu.Set(kTableA, ConfigWords(kLongMasks, k1Mbit, {kListening}));
    EXPECT_TRUE(ecu.Save());
}

// The dialog found the table that the host holds, and opens on its repair, which OK writes.
TEST_F(Xcan, ASettingAfterAFailedRepairWritesTheRepair) {
    const Words foreign = ConfigWords(kShortMasks, k1Mbit, {kListening});
    CEcu& reference = Open();
    reference.Set(kTableA, foreign);
    const Words repaired = reference[kTableA].Table();
    // If the repair changed nothing, the comparison at the end would prove nothing.
    ASSERT_NE(repaired, foreign);

    CEcu& ecu = Open();
    host.Fail(0x40032);
    ecu.Set(kTableA, foreign);
    // The failure covers the import alone, since the dialog's OK has to write.
    host.ClearInterceptors();
    EXPECT_THAT(user.TakeMessages(), ElementsAre(AboutMachine(kDataError)));
    user.InDialog([](CForm& dialog) { dialog.Ok(); });
    ecu.Start(kSetting);
    EXPECT_THAT(user.TakeMessages(), IsEmpty());
    EXPECT_EQ(ecu[kTableA].Table(), repaired);
    EXPECT_TRUE(ecu.Save());
}

TEST_F(Xcan, ARepairNeverOverwritesWhatArrivedDuringIt) {
    const Words newer = ConfigWords(kLongMasks, k1Mbit, {kListening});
    for (const bool reopens : {false, true}) {
        CEcu& ecu = Open();
        // The newer table arrives inside the command, while it makes call 0x40048. The repair
        // being worked out then rests on a table that is no longer current, and writing it would
        // undo the newer one.
        host.During(0x40048, {}, [&] { reopens ? Reopen(ecu, newer) : ecu.Set(kTableA, newer); });
        ecu.RunCommand("Import the frames of another kind of ECU");
        EXPECT_EQ(ecu[kTableA].Table(), newer);
        EXPECT_THAT(Switches(ecu), ElementsAre(0, 0, 0, 0));
    }
}

TEST_F(Xcan, InitValuesFollowTableBAndRestoreItWhenItDoesNotFit) {
    const Words values = Sized({0, 42, 200, 0x8000});
    for (const MachineIndex index : {kDocument, kLiveMachine}) {
        CEcu& ecu = Open(index);
        ecu.Set(kTableB, values);
        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(Logged("40032", InitValue(1), "=42")));

        // Two values cannot serve four pairs, so the last fitting table is written back. After
        // that the document gets call 40006, whereas the live machine is sent the table.
        ecu.Set(kTableB, Sized({1, 2}));
        EXPECT_THAT(host.TakeCalls({0x40030, 0x40032, 0x40050, 0x40006}),
                    ElementsAre(Logged("40030", kTableB), LoggedWrite(kTableB, values),
                                index == kDocument ? Logged("40006", kTableB, "=1") : LoggedSend(kTableB)));
    }
}

TEST_F(Xcan, ConnectionLinksTheUsedInputsOnceTheTableIsUsable) {
    Open(7).Connect();
    EXPECT_THAT(host.TakeCalls(), IsEmpty());

    CEcu& ecu = Open(kLiveMachine, Condition::Faulty);
    // Takes pair 1 out of the links expected below, although the sample uses pairs 0 to 2.
    ecu[Reception(1)].property24 = 1;
    ecu.Connect();
    EXPECT_THAT(host.TakeCalls(), IsEmpty());

    SetMaskType(ecu, kLongMasks);
    ecu.Notify(kTableA);
    // The second notice must not link again: each input appears once in the calls below.
    ecu.Notify(kTableA);
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre("40050 XCANIN_0 =3", "40050 XCANIN_2 =3"));

    ecu[kTableB].property23 = ecu[kTableB].property24 = 1;
    ecu.Disconnect();
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(Logged("40050", kTableB, "=1")));
}

TEST_F(Xcan, OnlyReceptionValuesAreShownInDecimal) {
    CEcu& ecu = Open();
    const auto shown = [&](const std::string& name, int32_t value, bool isSigned) {
        return host.Display("VALXCAN", kDocument, ecu.Id(name), value, isSigned);
    };
    // Signed values carry an offset of 0x8000, so 0x8005 is shown as +5 and 0x7FFF as -1. Unsigned
    // ones are shown as they stand.
    EXPECT_EQ(shown(Reception(0), 0x8005, true), "      +5");
    EXPECT_EQ(shown(Reception(0), 0x7FFF, true), "      -1");
    EXPECT_EQ(shown(Reception(0), 40000, false), "   40000");
    EXPECT_EQ(shown(kThrottle, 26, true), "  0x001A");
    EXPECT_EQ(host.Display("VALXCAN", kDocument, kStrayId, 0x12345, 0), "  0x12345");
    EXPECT_EQ(host.Display("VALXCAN", 1, ecu.Id(Reception(0)), 26, 0), "        ");

    Variable& map = ecu.Add({.name = "MAP", .value = Sized({}), .isMap = true});
    map.verticalInput = ecu.Id(Reception(1));
    map.horizontalInput = ecu.Id(kThrottle);
    // One half holds an index and the other 0xFFFF. With the 2 first, the cell belongs to the
    // vertical input, a reception value, and 26 stays decimal. With the halves swapped the
    // horizontal input decides, and 26 becomes 0x001A.
    map.cellPosition = JoinHalves(2, 0xFFFF);
    EXPECT_EQ(shown("MAP", 26, false), "      26");
    map.cellPosition = JoinHalves(0xFFFF, 2);
    EXPECT_EQ(shown("MAP", 26, false), "  0x001A");
}

TEST_F(Xcan, SettingIsRefusedUntilTheTableHasBeenReceived) {
    CEcu& ecu = Install(kLiveMachine);
    ecu[kTableA].attributes = kNotReceived;
    ecu.Open();
    ecu.Start(kSetting);
    EXPECT_THAT(user.TakeMessages(), ElementsAre(StartsWith(AboutMachine("Auxiliairy CAN configuration has not"))));
    // A refused command must still be ended towards the host, and a table that has merely not
    // arrived does not block the save.
    EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kSetting)));
    EXPECT_TRUE(ecu.Save());
}

}  // namespace
}  // namespace tarvic::standin::xcan
