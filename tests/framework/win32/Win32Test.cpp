// What only real windows and a real loader can show.
#include <windows.h>

#include <commctrl.h>
#include <shlwapi.h>

#include "standin/samples/VlyRsw.h"
#include "standin/win32/Inspection.h"
#include "standin/win32/WindowDriver.h"
#include "tests/support/PluginTest.h"
#include "win32/Geometry.h"

namespace tarvic::standin::rsw {
namespace {

enum Control { kReportList = 1001, kOnSlider = 1102, kOnValue = 1104 };

// The cast is unchecked and holds only while forms are driven by real windows, as they are in
// these tests.
HWND Item(const CForm& form, ControlId id) { return static_cast<CWindowDriver&>(form.Driver()).Item(id); }

// A script runs inside a modal dialog's loop, so it has to do that loop's work for the keys it presses: until the key
// has come up, as the queue itself may never run dry while a caret blinks.
void Press(BYTE key, HWND modalDialog = nullptr) {
    // Goes through the system's input queue to whatever has the focus, so the right window must be
    // in front.
    keybd_event(key, 0, 0, 0);
    keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        // What IsDialogMessageW has handled must not be dispatched again. Without a dialog the
        // message is only dispatched, as in a host whose loop knows nothing of dialogs.
        if (!modalDialog || !IsDialogMessageW(modalDialog, &message)) DispatchMessageW(&message);
        if (message.message == WM_KEYUP && message.wParam == key) return;
    }
}

void Press(BYTE key, const CForm& modalDialog) { Press(key, Item(modalDialog, kWholeWindow)); }

// GetModuleHandleW takes no reference, so asking does not keep the library loaded.
bool IsLoaded() { return GetModuleHandleW(L"VlyRsw.dll") != nullptr; }

class Win32 : public PluginTest {
protected:
    Win32() : PluginTest("VlyRsw") {}
};

TEST(Win32Numbers, TheReaderAgreesWithTheSystems) {
    for (const std::string text :
         {"0",          "42", " \t42", "+42", "-42", "42abc", "4 2", "010", "0x1f", "0X1F", "0x1Fg", "-0x10",
          "0xFFFFFFFF", "0x", "0xg",   "",    " ",   "abc",   "-",   "--1", "+-1",  "- 1",  "0x-1"}) {
        // The system's own reader sets the expectation; its value counts only when it reports
        // success. The texts stay within 32 bits, and TablesTest.cpp covers the overflow.
        int value = 0;
        const bool reads = StrToIntExW(FromUtf8(text).c_str(), STIF_SUPPORT_HEX, &value);
        EXPECT_EQ(ParseInteger(text), reads ? std::optional(value) : std::nullopt) << text;
    }
}

TEST_F(Win32, AFrenchHostGetsTheSatellitesTextsWithoutItsCodeRunning) {
    const CPluginFolder folder(host);
    folder.Copy("VlyRsw");
    // The fixture's DllMain returns FALSE, so loading it as code would fail. French texts can
    // appear only if it was opened for its resources.
    folder.Copy("SatelliteFixture", "VlyRswFRA");
    host.language = 1036;
    EXPECT_EQ(host.Load("VlyRsw").language, 1036);

    Open(kDocument, Condition::Faulty);

    EXPECT_THAT(user.ReportLines(), ElementsAre("Seuil dépassé"));
    EXPECT_EQ(user.Windows().at(0).Text(kOkButton), "Fermer");
}

TEST_F(Win32, TheReportTakesKeysThoughTheHostsLoopIsPlain) {
    CEcu& ecu = Open(kDocument, Condition::Faulty);
    const CForm report = user.Windows().at(0);
    EXPECT_EQ(report.Focused(), kReportList);
    // No dialog is passed, so nothing outside the report translates the keys. It has to see to
    // that itself.
    Press(VK_TAB);
    EXPECT_EQ(report.Focused(), kOkButton);

    for (const BYTE key : {VK_RETURN, VK_ESCAPE}) {
        ASSERT_TRUE(report.IsOpen());
        Press(key);
        EXPECT_FALSE(report.IsOpen());
        // The refused save shows the report again for the next key.
        ecu.Save();
    }
}

TEST_F(Win32, ASliderCoversTheWholeWordAndFollowsTheKeyboard) {
    CEcu& ecu = Open();
    // Lies wholly above 32767, where a signed 16-bit position would fail. End goes to 65535 and
    // Left one step back to 65534.
    ecu[kThrottle].range = {40000, 65535};
    user.InDialog([](CForm& dialog) {
        EXPECT_EQ(dialog.Focused(), kOnSlider);
        Press(VK_END, dialog);
        Press(VK_LEFT, dialog);
        Press(VK_RETURN, dialog);
    });
    ecu.Start(kSetting);
    EXPECT_EQ(ecu[kLevels].Table()[1], 65534);
}

TEST_F(Win32, ADialogOpensCentredOnTheHostWithItsValuesOnTheColourOfTheirState) {
    CEcu& ecu = Open();
    user.InDialog([](CForm& dialog) {
        const HWND window = Item(dialog, kWholeWindow);
        const RECT own = win32::ScreenBox(window);
        const RECT owner = win32::ScreenBox(GetWindow(window, GW_OWNER));
        EXPECT_EQ(WindowText(GetWindow(window, GW_OWNER)), "Stand-in host");
        // Left plus right is twice the centre, so a tolerance of 2 allows one pixel, enough for
        // rounding.
        EXPECT_NEAR(own.left + own.right, owner.left + owner.right, 2);
        EXPECT_NEAR(own.top + own.bottom, owner.top + owner.bottom, 2);

        const HWND value = Item(dialog, kOnValue);
        const HDC context = GetDC(value);
        for (const bool enabled : {true, false}) {
            EnableWindow(value, enabled);
            // Asks the dialog for the brush just as the control does when it paints, so no picture
            // has to be examined.
            const LRESULT brush = SendMessageW(window, WM_CTLCOLORSTATIC, WPARAM(context), LPARAM(value));
            EXPECT_EQ(HBRUSH(brush), GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
        }
        ReleaseDC(value, context);
        dialog.Cancel();
    });
    ecu.Start(kSetting);
}

TEST_F(Win32, F1ShowsHelpThatEscapePutsAwayBeforeTheDialog) {
    CEcu& ecu = Open();
    user.InDialog([](CForm& dialog) {
        const auto isHelpShowing = [] {
            return std::ranges::any_of(ThreadWindows(),
                                       [](HWND w) { return ClassName(w) == "Static" && IsWindowVisible(w); });
        };
        SetCursorPos(win32::ScreenBox(Item(dialog, kOnSlider)).left, win32::ScreenBox(Item(dialog, kOnSlider)).bottom);
        Press(VK_F1, dialog);
        EXPECT_TRUE(isHelpShowing());
        SavePictureIfWanted(Item(dialog, kWholeWindow), "Help");
        // The help has to use this key up. If it were passed on, the dialog would close with it
        // and the second Escape would have nothing to cancel.
        Press(VK_ESCAPE, dialog);
        EXPECT_FALSE(isHelpShowing());
        EXPECT_TRUE(dialog.IsOpen());
        Press(VK_ESCAPE, dialog);
    });
    ecu.Start(kSetting);
}

TEST_F(Win32, UnloadingTakesTheReportAway) {
    Open(kDocument, Condition::Faulty);
    // Taken before the unloading, as the bare handle can still be asked about afterwards. A window
    // that outlived the library would have its procedure in memory that is gone.
    const HWND report = Item(user.Windows().at(0), kWholeWindow);
    host.Unload("VlyRsw");
    EXPECT_FALSE(IsLoaded());
    EXPECT_FALSE(IsWindow(report));
}

TEST_F(Win32, UnloadingUnderADialogOrAMessageLeavesTheLibraryToFinish) {
    for (const bool underMessage : {false, true}) {
        CEcu& ecu = Open();
        ecu.resetsEndedActions = false;
        if (underMessage) {
            // Makes the start show a message in place of the dialog, which gives the second place
            // to unload from.
            ecu[kLevels].attributes = kNotReceived;
            user.DuringMessage([&] { host.Unload("VlyRsw"); });
        } else {
            // The library's own functions are still on the stack here and have to return into it,
            // so it must stay loaded until the action has ended.
            user.InDialog([&](CForm& dialog) { host.Unload("VlyRsw"), dialog.Cancel(); });
        }

        ecu.Start(kSetting);

        EXPECT_EQ(user.TakeMessages().size(), underMessage ? 1 : 0);
        EXPECT_THAT(host.TakeCalls(kOutcome), ElementsAre(LoggedEnd(kSetting)));
        // It lets go of itself once a host holds it again.
        host.Load("VlyRsw");
        host.Unload("VlyRsw");
        EXPECT_FALSE(IsLoaded());
    }
}

}  // namespace
}  // namespace tarvic::standin::rsw
