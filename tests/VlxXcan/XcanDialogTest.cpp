/*
 * Drives the CAN setting dialog with scripted gestures and checks what it shows, what it warns of
 * and which words reach table A. A test opens an ECU, often puts a table built by ConfigWords in
 * it, and then starts the setting action with a script that runs while the dialog is open. The
 * outcome is read from the host's calls, the user's messages and the table itself. Checking
 * messages also takes them, so each check covers just those raised since the one before.
 */
#include "tests/VlxXcan/XcanTest.h"

namespace tarvic::standin::xcan {
namespace {

// Names without a number follow the one before: kFrameTabs is 1079 and kReception 1083. A name put
// in between shifts those after it up to the next explicit number.
enum Control {
    kBus = 1075,
    kFrameCountLabel = 1078,
    kFrameTabs,
    kVariableCount = 1081,
    kEmission,
    kReception,
    kVariableTabs = 1085,
    kVariable,
    kValue = 1088,
    kValueLabel,
    kFrameCount = 1092,
    kLsb = 1094,
    kIdentifier = 1096,
    kRestrictedBus,
    kPeriod = 1100,
    kPeriodLabel = 1102,
    kRestrictedNote,
    kMsb = 1105,
    kExtendedBox = 1107,
};

constexpr int32_t kRestrictedLevel = 5;
constexpr const char* kTitle = "Auxiliary CAN setting Bench ECU";
constexpr const char* kTooManyFrames = "The frame number is greater than the allowed one";

class XcanDialog : public XcanTest {
protected:
    // The script has to be queued before Start, which opens the dialog. When Start returns, the
    // script has run and its outcome can be checked.
    void Edit(CEcu& ecu, CUser::Script script) {
        user.InDialog(std::move(script));
        ecu.Start(kSetting);
    }
    void ExpectMessage(const std::string& start) { EXPECT_THAT(user.TakeMessages(), ElementsAre(StartsWith(start))); }
    void ExpectWarning(const std::string& start) {
        // The assertion keeps back() off an empty list. The icon is read first, because
        // ExpectMessage takes the messages away.
        ASSERT_THAT(user.messages, Not(IsEmpty()));
        EXPECT_EQ(user.messages.back().icon, Icon::Warning);
        ExpectMessage(kTitle + ('\n' + start));
    }
    // The end of the action is the one outcome allowed, so a write or a send of a table fails this
    // too.
    void ExpectNothingWritten() { EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kSetting))); }
};

TEST_F(XcanDialog, ShowsEachFrameAndWritesNothingUnchanged) {
    for (const uint16_t maskType : {kLongMasks, kShortMasks}) {
        Edit(OpenWith(maskType), [&](CForm& dialog) {
            const bool isLong = maskType == kLongMasks;
            EXPECT_EQ(dialog.Title(), kTitle);
            EXPECT_EQ(dialog.Has(kExtendedBox), isLong);
            EXPECT_THAT(dialog.Items(kBus),
                        ElementsAre("Not activated", "125 kbits", "250 kbits", "500 kbits", "1 Mbit", "Ordane type",
                                    "Ventel type", "Extension type", "Reduced extension type"));
            EXPECT_EQ(dialog.Text(kFrameCountLabel), "Number of frames (maxi allowed : 4 )");
            EXPECT_THAT(dialog.Items(kVariableTabs), ElementsAre("Var 01", "Var 02", "Var 03"));
            EXPECT_EQ(dialog.Text(kVariable), "Engine speed");
            // The first frame's variable is a channel of the ECU, so no fixed value is asked for.
            // The reception frame below does show a value, to be used at the start or on an error.
            EXPECT_FALSE(dialog.IsVisible(kValue));
            EXPECT_THAT(dialog.Help(kPeriod), StartsWith("Select the time gap between the frame emissions"));
            EXPECT_THAT(dialog.Help(kMsb), StartsWith("CAN frames are at low level"));
            EXPECT_EQ(dialog.Help(kOkButton), "");

            dialog.SelectTab(kFrameTabs, "Frame 04");
            // The identifier is shown in hexadecimal, with eight digits for a 29-bit frame and
            // three for an 11-bit one.
            EXPECT_EQ(dialog.Text(kIdentifier), isLong ? "18FF5A10" : "5A0");
            EXPECT_TRUE(dialog.IsChecked(kReception));
            EXPECT_THAT(dialog.Text(kPeriodLabel), StartsWith("Period before error"));
            EXPECT_THAT(dialog.Help(kPeriod), StartsWith("Select the maximum time gap"));
            EXPECT_THAT(dialog.Items(kVariable), testing::SizeIs(1 + kPairs));
            EXPECT_EQ(dialog.Text(kValueLabel), "Reception init or error value");
            EXPECT_EQ(dialog.Text(kValue), "200");
            EXPECT_EQ(dialog.Text(kMsb), "02");
            dialog.Inspect(isLong ? "VlxXcan" : "VlxXcan-11-bits");
            dialog.Ok();
        });
        ExpectNothingWritten();
    }
}

TEST_F(XcanDialog, ANewConfigurationPassesTheCheckAndLoadsAgainUnchanged) {
    for (const uint16_t maskType : Words{kLongMasks, kShortMasks, kTwoFilters, kNoMasks, 0xA000}) {
        SCOPED_TRACE(maskType);
        // Tested as a bit rather than for equality, so that a mask type with further bits set
        // still counts as long.
        const bool isLong = maskType & kLongMasks;
        CEcu& ecu = OpenWith(maskType, kLiveMachine);
        Edit(ecu, [&](CForm& dialog) {
            dialog.Choose(kBus, "Not activated");
            EXPECT_FALSE(dialog.IsVisible(kFrameCount) || dialog.IsVisible(kIdentifier) || dialog.IsVisible(kLsb));
            dialog.Choose(kBus, "250 kbits");
            dialog.Choose(kFrameCount, "02");
            // Choosing two frames selects the last tab, index 1, so what is typed next belongs to
            // the second frame.
            EXPECT_EQ(dialog.Look(kFrameTabs).selection, 1);
            dialog.Type(kIdentifier, "a5");
            dialog.Click(kEmission);
            EXPECT_EQ(dialog.Text(kIdentifier), "0A5");
            dialog.Choose(kVariableCount, "02");
            // With two variables chosen, this goes to the second one. -2 is stored as 0xFFFE. The
            // table counts bytes from 0 with the MSB in the high half, so LSB 08 and an unused MSB
            // give 0xFF07.
            dialog.Type(kValue, "-2");
            dialog.Choose(kLsb, "08");
            dialog.Choose(kMsb, "NOT USED");
            // None of these may disturb what has been typed.
            dialog.Click(kEmission);
            dialog.Choose(kBus, "1 Mbit");
            // The added third variable gets the bytes that go with its place, 05 and 06, stored as
            // 0x0504. The first two keep theirs.
            dialog.Choose(kVariableCount, "03");
            // The added frame is left as it comes: a reception frame with identifier 7FF and
            // period 0, the last one in the expected table.
            dialog.Choose(kFrameCount, "03");
            dialog.SelectTab(kVariableTabs, 0);
            dialog.Choose(kVariable, "Oil pressure");

            dialog.SelectTab(kFrameTabs, 0);
            dialog.Type(kIdentifier, "123");
            if (isLong) dialog.Click(kExtendedBox);
            EXPECT_EQ(dialog.Text(kIdentifier), isLong ? "00000123" : "123");
            dialog.Type(kPeriod, " 65535 ");
            dialog.Choose(kVariableCount, "01");
            dialog.Choose(kVariable, "Auxiliary CAN input 4");
            dialog.Type(kValue, "0x8000");
            dialog.Ok();
        });
        // The second frame's period of 10 was not typed: it comes with the choice of emission. The
        // last list holds the identifiers of the reception frames, 0x123 and 0x7FF, but not the
        // emitted 0xA5.
        const Words expected =
            ConfigWords(maskType, k1Mbit,
                        {{kReceive, (isLong ? kExtended : 0) | 0x123, 65535, {{ecu.Id(Reception(3)), 0x0100, 0x8000}}},
                         {kEmit, 0xA5, 10, {{ecu.Id(kOilPressure)}, {-1, 0xFF07, 0xFFFE}, {-1, 0x0504}}},
                         {kReceive, 0x7FF, 0}},
                        {0, 0x123, 0, 0x7FF});
        EXPECT_THAT(host.TakeCalls(kOutcome),
                    ElementsAre(LoggedWrite(kTableA, expected), LoggedSend(kTableA), LoggedEnd(kSetting)));
        EXPECT_TRUE(ecu.Save());
        EXPECT_TRUE(ecu[Reception(3)].switchedOn);

        // A second OK without a change would write again if loading and storing did not give back
        // the very same words.
        Edit(ecu, [](CForm& dialog) { dialog.Ok(); });
        ExpectNothingWritten();
    }
}

TEST_F(XcanDialog, AFrameCannotBeLeftWhileAFieldIsWrong) {
    // Frame 0 is an 11-bit emission frame and frame 3 a 29-bit reception frame, so the same field
    // has other bounds in each. "100000123" has nine digits: cut to 32 bits it would pass as 123,
    // so the overflow itself has to be noticed. "36O" ends in a letter, and "0x7FF" shows that
    // identifiers take no prefix, though values do. A reception period of 9 is refused, while 0 is
    // accepted elsewhere in these tests.
    const struct {
        int frame;
        Control field;
        const char* text;
        const char* message;
    } cases[] = {
        {0, kIdentifier, "6", "Frame identifier has to be between 007 and 7FF"},
        {0, kIdentifier, "800", "Frame identifier has to be between 007 and 7FF"},
        {0, kIdentifier, "0x7FF", "Frame identifier has to be between 007 and 7FF"},
        {0, kIdentifier, "36O", "Frame identifier has to be between 007 and 7FF"},
        {3, kIdentifier, "20000000", "Frame identifier has to be between 007 and 1FFFFFFF"},
        {3, kIdentifier, "100000123", "Frame identifier has to be between 007 and 1FFFFFFF"},
        {0, kPeriod, "0", "The period between frame emissions"},
        {0, kPeriod, "65536", "The period between frame emissions"},
        {3, kPeriod, "9", "The periods for frame reception"},
        {3, kPeriod, "-10", "The periods for frame reception"},
        {3, kPeriod, "0.5", "The periods for frame reception"},
        {3, kValue, "1 500", "Fixed value must be 65535"},
        {3, kValue, "65536", "Fixed value must be 65535"},
        {3, kValue, "hot", "Fixed value must be 65535"},
    };
    Edit(Open(), [&](CForm& dialog) {
        for (const auto& [frame, field, text, message] : cases) {
            SCOPED_TRACE(text);
            dialog.SelectTab(kFrameTabs, frame);
            // Kept to be typed back at the end of the case. A wrong field left behind would hold
            // the dialog on this frame and spoil the next case.
            const std::string sound = dialog.Text(field);
            dialog.Type(field, text);
            // Three ways out are tried: another tab, the tab's menu and OK. Each is refused with
            // one message, hence the three expected below.
            dialog.SelectTab(kFrameTabs, 1);
            EXPECT_EQ(dialog.Look(kFrameTabs).selection, frame);
            EXPECT_THAT(dialog.RightClickTab(kFrameTabs, 1), IsEmpty());
            dialog.Ok();
            EXPECT_THAT(user.TakeMessages(),
                        ElementsAre(StartsWith(message), StartsWith(message), StartsWith(message)));
            dialog.Type(field, sound);
        }
        dialog.Ok();
    });
    ExpectNothingWritten();
}

TEST_F(XcanDialog, VariablesNeedAValueAndBytesOfTheirOwnToEmit) {
    Edit(Open(), [&](CForm& dialog) {
        // Byte 03 already belongs to another variable of this emission frame. Two variables cannot
        // both write it, so OK is refused until the MSB is given up.
        dialog.Choose(kMsb, "03");
        dialog.Ok();
        ExpectMessage("Many Variables write in the same frame byte");
        dialog.Choose(kMsb, "NOT USED");

        dialog.SelectTab(kFrameTabs, 2);
        dialog.Type(kValue, "");
        dialog.SelectTab(kVariableTabs, 1);
        ExpectMessage("Fixed value must be");
        EXPECT_EQ(dialog.Look(kVariableTabs).selection, 0);
        // A place of no data needs no value, so the empty field no longer blocks the way to the
        // other variables.
        dialog.Choose(kVariable, "NO DATA");
        dialog.Choose(kVariableCount, "05");
        dialog.Ok();
        ExpectMessage("A Variable on this frame is not positioned");

        dialog.SelectTab(kVariableTabs, 4);
        // One byte is enough to position the fifth variable. The dialog then lets the frame go,
        // which the first frame's identifier, 360, confirms.
        dialog.Choose(kLsb, "01");
        dialog.SelectTab(kFrameTabs, 0);
        EXPECT_EQ(dialog.Text(kIdentifier), "360");
        dialog.Cancel();
    });
    ExpectNothingWritten();
}

TEST_F(XcanDialog, DashboardTypesReserveStandardEmissionIdentifiers) {
    CEcu& ecu = Open();
    // The second and third frames also use 0x301, one as a reception frame and one with a 29-bit
    // identifier. Neither may raise a conflict, since just the standard identifiers that the ECU
    // emits are reserved.
    Reopen(ecu,
           ConfigWords(kLongMasks, k1Mbit, {{kEmit, 7, 10}, {kReceive, 0x301, 0}, {kEmit, kExtended | 0x301, 10}}));
    const struct {
        const char* bus;
        const char* identifier;
        const char* conflict;
    } cases[] = {
        {"Ordane type", "300", "from 300 to 303"},
        {"Ventel type", "303", "from 300 to 303"},
        {"Extension type", "308", "from 308 to 30F"},
        {"Reduced extension type", "30F", "from 308 to 30F"},
    };
    Edit(ecu, [&](CForm& dialog) {
        for (const auto& [bus, identifier, conflict] : cases) {
            dialog.Choose(kBus, bus);
            dialog.Type(kIdentifier, identifier);
            dialog.Ok();
            EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr(conflict)));
        }
        // The identifier is still 30F from the last case. That is reserved for the extension types
        // but lies outside 300 to 303, so this bus type accepts it.
        dialog.Choose(kBus, "Ventel type");
        dialog.Ok();
    });
    EXPECT_EQ(
        ecu[kTableA].Table(),
        ConfigWords(kLongMasks, kVentel, {{kEmit, 0x30F, 10}, {kReceive, 0x301, 0}, {kEmit, kExtended | 0x301, 10}}));
}

TEST_F(XcanDialog, FrameMenuAndCountKeepWithinTheEcusLimit) {
    const auto frames = [](std::initializer_list<uint32_t> identifiers) {
        std::vector<Frame> list;
        for (const uint32_t identifier : identifiers) list.push_back({kReceive, identifier, 0});
        return ConfigWords(kNoMasks, k1Mbit, list);
    };
    CEcu& ecu = OpenWith(kNoMasks);
    // Six frames are loaded although this ECU allows four. The dialog shows them all, but OK is
    // refused until the count is within the limit.
    Reopen(ecu, frames({0x11, 0x12, 0x13, 0x14, 0x15, 0x16}));
    Edit(ecu, [&](CForm& dialog) {
        dialog.Ok();
        ExpectMessage(kTooManyFrames);
        // Five is fewer than six but still over the limit, so the choice is undone and the count
        // goes back to 06.
        dialog.Choose(kFrameCount, "05");
        ExpectMessage(kTooManyFrames);
        EXPECT_EQ(dialog.Text(kFrameCount), "06");
        dialog.SelectTab(kFrameTabs, 5);
        // This removes the frame that was selected, the sixth, and the selection falls back to the
        // last one left, 0x14. The list of counts then ends at the limit.
        dialog.Choose(kFrameCount, "04");
        EXPECT_EQ(dialog.Text(kIdentifier), "014");
        EXPECT_THAT(dialog.Items(kFrameCount), ElementsAre("00", "01", "02", "03", "04"));

        // With four frames there is no room for another, so the menu offers no insertion until one
        // is suppressed.
        EXPECT_THAT(dialog.RightClickTab(kFrameTabs, 3, "Suppress frame"), ElementsAre("Suppress frame"));
        // Frames 0x11, 0x12 and 0x13 are left, with 0x12 selected. Suppressing the first one keeps
        // the second tab selected, and that tab now holds 0x13.
        dialog.SelectTab(kFrameTabs, 1);
        EXPECT_THAT(dialog.RightClickTab(kFrameTabs, 0, "Suppress frame"),
                    ElementsAre("Insert frame before", "Insert frame behind", "Suppress frame"));
        EXPECT_EQ(dialog.Text(kIdentifier), "013");
        // An inserted frame is selected at once, so the identifier typed next is its own. 12, 13
        // becomes 21, 12, 13 and then, behind the second tab, 21, 12, 22, 13.
        dialog.RightClickTab(kFrameTabs, 0, "Insert frame before");
        dialog.Type(kIdentifier, "21");
        dialog.RightClickTab(kFrameTabs, 1, "Insert frame behind");
        dialog.Type(kIdentifier, "22");
        EXPECT_EQ(dialog.Text(kFrameCount), "04");
        dialog.Ok();
    });
    EXPECT_EQ(ecu[kTableA].Table(), frames({0x21, 0x12, 0x22, 0x13}));
    EXPECT_TRUE(ecu.Save());
}

TEST_F(XcanDialog, ATableTooLongForItsSizeWordIsRefused) {
    // 32765 words: one too many to take the three of a new frame.
    const Words full = ConfigWords(kNoMasks, k1Mbit, FullReceptionFrames(936));
    CEcu& ecu = OpenWith(kNoMasks);
    // The limit on frames is raised so that the count of 937 is allowed and the refusal can come
    // from the table's length alone.
    Descriptor(ecu)[kMostFramesInt] = 937;
    Reopen(ecu, full);
    Edit(ecu, [&](CForm& dialog) {
        dialog.Choose(kFrameCount, "937");
        EXPECT_THAT(user.TakeMessages(), IsEmpty());
        // The size word counts bytes. 32765 words make 65530, but three more words make 65536,
        // which 16 bits cannot hold. The length is checked at OK, not when the count is chosen.
        dialog.Ok();
        ExpectMessage(kTooManyFrames);
        dialog.Choose(kFrameCount, "936");
        dialog.Ok();
    });
    ExpectNothingWritten();
}

TEST_F(XcanDialog, VariableMenuMovesTheFollowingBytes) {
    // Each variable's bytes, as the dialog numbers them: LSB, then MSB.
    const auto positions = [](CForm& dialog) {
        NameList all;
        for (const std::string& tab : dialog.Items(kVariableTabs)) {
            // Reading the bytes means visiting each tab, so the last variable is the selected one
            // afterwards.
            dialog.SelectTab(kVariableTabs, tab);
            all.push_back(dialog.Text(kLsb) + ' ' + dialog.Text(kMsb));
        }
        return all;
    };
    CEcu& ecu = Open();
    // The low half of a word is the LSB, and the dialog counts from 1: 0x0405 reads "06 05",
    // 0xFF02 reads "03 NOT USED" and 0x0001 reads "02 01".
    Reopen(ecu,
           ConfigWords(kLongMasks, k1Mbit,
                       {{kReceive, 7, 0, {{-1, 0x0100}, {-1, 0x0405}, {-1, 0x0506}, {-1, 0xFF02}, {-1, 0x0001}}}}));
    Edit(ecu, [&](CForm& dialog) {
        // The first variable held two bytes, so "06 05" and "07 06" move down by two. "03 NOT
        // USED" and "02 01" stay where they are, the latter having no room below it.
        dialog.RightClickTab(kVariableTabs, 0, "Suppress data");
        EXPECT_THAT(positions(dialog), ElementsAre("04 03", "05 04", "03 NOT USED", "02 01"));
        dialog.RightClickTab(kVariableTabs, 0, "Insert data behind");
        EXPECT_EQ(dialog.Look(kVariableTabs).selection, 1);
        // The two new variables take the bytes of their places, 03 04 and 05 06. Those behind move
        // up by two each time: "02 01" ends as "06 05", while "05 04" would pass byte 8 and so
        // loses both its bytes.
        dialog.RightClickTab(kVariableTabs, 2, "Insert data before");
        EXPECT_THAT(positions(dialog),
                    ElementsAre("04 03", "03 04", "05 06", "NOT USED NOT USED", "NOT USED NOT USED", "06 05"));
        EXPECT_EQ(dialog.Text(kVariableCount), "06");
        dialog.Choose(kVariableCount, "08");
        // Eight variables fill the frame's list, so suppressing is all that the menu still offers.
        EXPECT_THAT(dialog.RightClickTab(kVariableTabs, 0), ElementsAre("Suppress data"));
        dialog.Click(kEmission);
        EXPECT_FALSE(dialog.IsVisible(kVariableTabs));
        dialog.Cancel();
    });
}

TEST_F(XcanDialog, WhatCannotBeLoadedIsDroppedWithAWarning) {
    const Frame sound{kEmit, 7, 10, {{-1, 0x0100, 5}}};
    const auto table = [](const std::vector<Frame>& frames) { return ConfigWords(kLongMasks, k1Mbit, frames); };
    const Words empty{10, 0, kLongMasks, 0, 0};
    // A null warning stands for a load without loss. In the first case the variable's id comes
    // back as -1 with its value kept, while the unknown id of the second loses the whole variable.
    // Identifier 6 and emission period 5 are below their minimums and cancel everything. A table
    // cut by six words keeps its first frame, and one without a body leaves nothing to keep.
    const struct {
        Words stored;
        bool checked;
        int32_t level;
        const char* warning;
        Words written;
    } cases[] = {
        {table({{kEmit, 7, 10, {{0x0004'0001, 0x0100, 5}}}}), true, 4, nullptr, table({sound})},
        {table({{kEmit, 7, 10, {{0x0001'7777, 0x0100, 5}}}}), true, 4, kModified, table({{kEmit, 7, 10, {{}}}})},
        {table({{kEmit, 6, 10}}), true, 4, kCancelled, empty},
        {table({{kEmit, 7, 5}}), true, kRestrictedLevel, kCancelled, empty},
        {Cut(table({sound, sound}), 6), false, 4, kModified, table({sound})},
        {Sized({0, kLongMasks}), false, 4, kCancelled, empty},
        {Sized({0, kLongMasks}), false, kRestrictedLevel, kCancelled, empty},
    };
    for (const auto& [stored, checked, level, warning, written] : cases) {
        SCOPED_TRACE(testing::PrintToString(stored));
        CEcu& ecu = Open(kLiveMachine);
        ecu.accessLevel = level;
        // A table that the host does not vouch for is read, but leaves the state as it was.
        if (!checked) ecu[kTableA].attributes = kNotReceived;
        // Setting the table is what starts its check, so the access level and the attributes have
        // to be in place before.
        ecu.Set(kTableA, stored);
        Edit(ecu, [](CForm& dialog) { dialog.Ok(); });
        if (warning) ExpectWarning(warning);
        EXPECT_EQ(ecu[kTableA].Table(), written);
    }
}

TEST_F(XcanDialog, AVariableWhoseIdCannotBeReadKeepsTheEarlierOne) {
    Edit(Open(), [&](CForm& dialog) {
        dialog.Choose(kVariable, "Oil pressure");
        // Armed once the variable has been chosen, so that reading its id at OK is what fails. The
        // frame then keeps the variable it had, the configuration is unchanged and nothing is
        // written.
        host.Fail(0x40000, kOilPressure);
        dialog.Ok();
    });
    ExpectMessage(AboutMachine(kDataError));
    ExpectNothingWritten();
}

TEST_F(XcanDialog, RestrictedUserSwitchesBetweenDashboardTypes) {
    // Identifier 300 is in the range reserved for these bus types, yet a change between them keeps
    // this emission frame of a fixed value as it is.
    const std::vector<Frame> fixed{{kEmit, 0x300, 10, {{-1, 0x0100, 5}}}};
    CEcu& ecu = Install();
    ecu.accessLevel = kRestrictedLevel;
    // 1 Mbit is among the ECU's bus types but not in the restricted list, which offers the
    // dashboard types and no activation.
    Descriptor(ecu)[kBusTypesInt] = k1Mbit | kOrdane | kVentel;
    Reopen(ecu, ConfigWords(kLongMasks, kOrdane, fixed));
    Edit(ecu, [](CForm& dialog) {
        dialog.Inspect("VlxXcan-restricted");
        EXPECT_THAT(dialog.Items(kRestrictedBus), ElementsAre("Not activated", "Ordane type", "Ventel type"));
        EXPECT_EQ(dialog.Text(kRestrictedBus), "Ordane type");
        EXPECT_THAT(dialog.Help(kRestrictedBus), StartsWith("Select the type of CAN bus"));
        dialog.Choose(kRestrictedBus, "Ventel type");
        dialog.Ok();
    });
    EXPECT_EQ(ecu[kTableA].Table(), ConfigWords(kLongMasks, kVentel, fixed));
}

TEST_F(XcanDialog, RestrictedUserCannotTouchATunersConfiguration) {
    CEcu& ecu = Open();
    ecu.accessLevel = kRestrictedLevel;
    // Each table has one thing that locks the choice: a bus that is not a dashboard type, a
    // reception frame, or an emission frame that sends a channel instead of a fixed value.
    for (const Words& table :
         {ConfigWords(kLongMasks, k500Kbits, {}), ConfigWords(kLongMasks, kOrdane, {{kReceive, 7, 0}}),
          ConfigWords(kLongMasks, kOrdane, {{kEmit, 7, 10, {{ecu.Id(kThrottle)}}}})}) {
        Reopen(ecu, table);
        Edit(ecu, [](CForm& dialog) {
            EXPECT_FALSE(dialog.IsEnabled(kRestrictedBus));
            EXPECT_THAT(dialog.Items(kRestrictedBus), ElementsAre(""));
            EXPECT_THAT(dialog.Text(kRestrictedNote), StartsWith("Your acces rights do not allow"));
            EXPECT_THAT(dialog.Help(kRestrictedBus), StartsWith("The already selected CAN bus"));
            dialog.Ok();
        });
        ExpectNothingWritten();
    }
}

// The host changes a word of table A under the open dialog, or a newer start's dialog confirms its own change first.
TEST_F(XcanDialog, OkWritesWhatItsUserChangedOverTheTableAsItIsNow) {
    const auto typePeriod = [](CForm& dialog) { dialog.Type(kPeriod, "50"); };
    for (const uint16_t maskType : {kLongMasks, kShortMasks}) {
        CEcu& ecu = OpenWith(maskType);
        const Words found = ecu[kTableA].Table();
        Edit(ecu, [&](CForm& dialog) {
            typePeriod(dialog);
            dialog.Ok();
        });
        const Words edited = ecu[kTableA].Table();
        ASSERT_NE(edited, found);
        // The last word, a mask, is one that the user has left.
        const size_t last = found.size() - 1;
        ASSERT_EQ(edited[last], found[last]);
        // What both changes together should give: the user's period and the host's mask. Flipping
        // the lowest bit makes sure that the mask differs from the one found.
        const Words elsewhere = Patched(edited, last, found[last] ^ 1);

        for (const bool notified : {true, false}) {
            Reopen(ecu, found);
            Edit(ecu, [&](CForm& dialog) {
                typePeriod(dialog);
                // Assigned directly, so the dialog learns of the change through Notify or, in the
                // second round, not at all. OK must then start from the table as it is, not from
                // the one it loaded.
                ecu[kTableA].value = Patched(found, last, found[last] ^ 1);
                if (notified) ecu.Notify(kTableA);
                dialog.Ok();
            });
            EXPECT_THAT(user.TakeMessages(), IsEmpty());
            EXPECT_EQ(ecu[kTableA].Table(), elsewhere) << notified;
        }

        // The earlier dialog, confirmed unchanged after the newer one, writes nothing and tells of nothing.
        Reopen(ecu, found);
        // The two starts of one action overlap here, so the test resets the action itself once
        // both dialogs are closed, and then restores the setting for the next round.
        ecu.resetsEndedActions = false;
        user.InDialog([&](CForm& earlier) {
            // Queued inside the earlier script, so the inner start opens its dialog while the
            // first is still open. It is also that start which brings the one message expected
            // below.
            user.InDialog([&](CForm& newer) {
                typePeriod(newer);
                newer.Ok();
            });
            ecu.Start(kSetting);
            earlier.Ok();
        });
        ecu.Start(kSetting);
        ecu.Reset(kSetting);
        ecu.resetsEndedActions = true;
        EXPECT_THAT(user.TakeMessages(), ElementsAre(HasSubstr("An other action is running")));
        EXPECT_EQ(ecu[kTableA].Table(), edited);
    }
}

// An emission frame of a fixed value, whose period the user sets, and a reception frame whose error period the host
// changes, with a place of no data that holds a value; then a frame with a 29-bit identifier, which an 11-bit ECU
// cannot take.
std::vector<Frame> Frames(uint16_t emitted, uint16_t received, bool extended = false, uint16_t noData = 0) {
    std::vector<Frame> frames{{kEmit, 0x456, emitted, {{-1, 0x0100, 9}}},
                              {kReceive, 0x123, received, {{-1, 0x0302, noData}}}};
    // 0x100 by itself would fit in 11 bits. The flag is what makes this a 29-bit frame, which an
    // 11-bit ECU has to drop.
    if (extended) frames.push_back({kReceive, kExtended | 0x100, 0});
    return frames;
}

// What the check converts or repairs before the dialog opens, and what the dialog itself puts right, is done again at
// OK to the table that the host holds then: the host's change, the repair and the user's change are all written. So
// whether the host took the repair or refused it.
TEST_F(XcanDialog, OkRepairsAgainATableThatTheHostChangedUnderTheDialog) {
    using ByPeriod = std::function<Words(uint16_t received)>;
    const auto typePeriod = [](CForm& dialog) { dialog.Type(kPeriod, "30"); };
    const auto chooseVentel = [](CForm& dialog) { dialog.Choose(kRestrictedBus, "Ventel type"); };
    const auto chooseVentelBus = [](CForm& dialog) { dialog.Choose(kBus, "Ventel type"); };
    // Gives the table as a function of the reception period, so that a case can be compared before
    // the host's change, at 50, and after it, at 80.
    const auto form = [](uint16_t maskType, uint16_t emitted, bool extended, uint16_t noData = 0) -> ByPeriod {
        return [=](uint16_t received) {
            return ConfigWords(maskType, kOrdane, Frames(emitted, received, extended, noData), {0, 0x123, 0, 0});
        };
    };
    const auto constant = [](const Words& words) -> ByPeriod { return [=](uint16_t) { return words; }; };
    // An emission period of 20 is the one imported and 30 the one typed by the user. Where
    // extended goes from true to false, the 29-bit frame is lost. A user with full rights keeps
    // the other frames, but for a restricted one the same loss cancels the whole configuration. In
    // the no-data cases the check changes nothing, and it is the dialog that turns the value 4
    // into 0.
    const struct {
        const char* what;
        uint16_t maskType;
        int32_t level;
        ByPeriod imported;
        ByPeriod checked;  // what the check leaves when the host takes its write
        CUser::Script edit;
        ByPeriod written;
        const char* warning;
    } cases[] = {
        {"29 bits to 11", kShortMasks, 4, form(kLongMasks, 20, true), form(kShortMasks, 20, false), typePeriod,
         form(kShortMasks, 30, false), nullptr},
        {"11 bits to 29", kLongMasks, 4, form(kShortMasks, 20, false), form(kLongMasks, 20, false), typePeriod,
         form(kLongMasks, 30, false), nullptr},
        {"29 bits to filters", kTwoFilters, 4, form(kLongMasks, 20, true), form(kTwoFilters, 20, false), typePeriod,
         form(kTwoFilters, 30, false), nullptr},
        {"beyond repair", kShortMasks, 4, form(0xA000, 20, false), nullptr, chooseVentelBus,
         constant(ConfigWords(kShortMasks, kVentel, {})), kCancelled},
        {"no-data value", kShortMasks, 4, form(kShortMasks, 20, false, 4), form(kShortMasks, 20, false, 4), typePeriod,
         form(kShortMasks, 30, false), nullptr},
        {"no-data value in 29 bits", kLongMasks, 4, form(kLongMasks, 20, false, 4), form(kLongMasks, 20, false, 4),
         typePeriod, form(kLongMasks, 30, false), nullptr},
        {"restricted, 29 bits to no masks", kNoMasks, kRestrictedLevel, form(kLongMasks, 20, false),
         form(kNoMasks, 20, false), chooseVentel,
         [](uint16_t received) { return ConfigWords(kNoMasks, kVentel, Frames(20, received)); }, nullptr},
        {"restricted, a loss cancels", kShortMasks, kRestrictedLevel, form(kLongMasks, 20, true),
         form(kShortMasks, 20, false), chooseVentel, constant(ConfigWords(kShortMasks, kVentel, {})), kCancelled},
    };
    for (const auto& [what, maskType, level, imported, checked, edit, written, warning] : cases) {
        for (const bool refused : {true, false}) {
            // Once the host has taken the empty configuration, it has no period left to change.
            if (!refused && !checked) continue;
            for (const bool notified : {true, false}) {
                SCOPED_TRACE(testing::Message() << what << (refused ? ", refused" : ", taken")
                                                << (notified ? ", notified" : ", unnotified"));
                CEcu& ecu = OpenWith(maskType);
                ecu.accessLevel = level;
                // Refuses the write that the check makes while the table is set. The interceptor
                // is removed right after, so that the write at OK goes through.
                if (refused) host.Fail(0x40032);
                ecu.Set(kTableA, imported(50));
                host.ClearInterceptors();
                // Without a repair there is no write for the host to refuse, so no error is
                // expected. That is so for the no-data cases, whose table the check leaves alone.
                const bool repairs = !checked || checked(50) != imported(50);
                EXPECT_EQ(user.TakeMessages(), refused && repairs ? NameList{AboutMachine(kDataError)} : NameList());
                const ByPeriod held = refused ? imported : checked;
                ASSERT_EQ(ecu[kTableA].Table(), held(50));

                Edit(ecu, [&](CForm& dialog) {
                    edit(dialog);
                    // The host's own change moves the reception period from 50 to 80 in the table
                    // it holds, which is still the unrepaired one if it refused the write.
                    ecu[kTableA].value = held(80);
                    if (notified) ecu.Notify(kTableA);
                    dialog.Ok();
                });
                // A conversion that the host has refused is the configuration all the same, for a restricted user
                // too.
                const NameList messages = user.TakeMessages();
                if (warning) {
                    EXPECT_THAT(messages, ElementsAre(StartsWith(kTitle + ('\n' + std::string(warning)))));
                } else {
                    EXPECT_THAT(messages, IsEmpty());
                }
                EXPECT_EQ(ecu[kTableA].Table(), written(80));
            }
        }
    }
}

// The check converts a document's table made for another mask type, and the host refuses the write: the conversion is
// the configuration all the same, for either dialog. OK writes it with the user's change or as it is, and the document
// is not saved while the host holds a table that does not suit its ECU.
TEST_F(XcanDialog, ARefusedConversionIsTheConfigurationOfEveryDialog) {
    enum class Gesture { Change, Nothing, Cancel };
    const Words masks{0, 0x123, 0, 0};
    const std::vector<Frame> none;
    const struct {
        const char* what;
        int32_t level;
        // The vectors made in the list below live as long as cases, because braces bind them
        // straight to this reference. A constructor taking them would leave it dangling.
        const std::vector<Frame>& frames;
        Gesture gesture;
    } cases[] = {
        {"a period typed", 4, Frames(20, 50), Gesture::Change},
        {"full rights, nothing changed", 4, Frames(20, 50), Gesture::Nothing},
        {"full rights, cancelled", 4, Frames(20, 50), Gesture::Cancel},
        {"a bus type chosen", kRestrictedLevel, none, Gesture::Change},
        {"restricted, locked by its frames", kRestrictedLevel, Frames(20, 50), Gesture::Nothing},
        {"restricted, cancelled", kRestrictedLevel, Frames(20, 50), Gesture::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CEcu& ecu = OpenWith(kShortMasks);
        ecu.accessLevel = c.level;
        const Words imported = ConfigWords(kLongMasks, kOrdane, c.frames, masks);
        // Differs from the imported table in its mask type alone. No frame is lost, as all the
        // identifiers here fit in 11 bits.
        const Words converted = ConfigWords(kShortMasks, kOrdane, c.frames, masks);
        host.Fail(0x40032);
        ecu.Set(kTableA, imported);
        host.ClearInterceptors();
        EXPECT_THAT(user.TakeMessages(), ElementsAre(AboutMachine(kDataError)));
        EXPECT_THAT(user.ReportLines(), Contains("The type of CAN reception masks does not fit with the ECU"));
        EXPECT_FALSE(ecu.Save());

        Edit(ecu, [&](CForm& dialog) {
            if (c.level == kRestrictedLevel && c.gesture == Gesture::Nothing) {
                dialog.Inspect("VlxXcan-restricted-on-a-conversion");
                EXPECT_FALSE(dialog.IsEnabled(kRestrictedBus));
            }
            if (c.gesture == Gesture::Change) {
                c.level == kRestrictedLevel ? dialog.Choose(kRestrictedBus, "Ventel type") : dialog.Type(kPeriod, "30");
            }
            c.gesture == Gesture::Cancel ? dialog.Cancel() : dialog.Ok();
        });

        EXPECT_THAT(user.TakeMessages(), IsEmpty());
        Words written = converted;
        if (c.gesture == Gesture::Change) {
            written = c.level == kRestrictedLevel ? ConfigWords(kShortMasks, kVentel, none, masks)
                                                  : ConfigWords(kShortMasks, kOrdane, Frames(30, 50), masks);
        }
        // Cancelling leaves the unsuited table with the host, so the document still cannot be
        // saved. OK without a change does write the conversion, and saving works again.
        EXPECT_EQ(ecu[kTableA].Table(), c.gesture == Gesture::Cancel ? imported : written);
        EXPECT_EQ(ecu.Save(), c.gesture != Gesture::Cancel);
    }
}

TEST_F(XcanDialog, SwappingTheEcuInsideAHostCallOfOkWritesNothing) {
    CEcu& ecu = Open();
    Edit(ecu, [&](CForm& dialog) {
        dialog.Type(kPeriod, "50");
        // The swap happens while OK is asking the host for a variable's id. What was typed belongs
        // to the ECU that was there before, so it must not be written to the new one.
        host.During(0x40000, kEngineSpeed, [&] { ecu.RunCommand("Swap for an ECU with two 11-bit filters"); });
        dialog.Ok();
    });
    ExpectNothingWritten();

    // The dialog opened next is built for the new ECU, whose 11-bit filters leave no place for the
    // extended box.
    Edit(ecu, [](CForm& dialog) {
        EXPECT_FALSE(dialog.Has(kExtendedBox));
        dialog.Ok();
    });
    ExpectNothingWritten();
}

}  // namespace
}  // namespace tarvic::standin::xcan
