// The simulated user's hands on real windows: a gesture returns however busy the windows that it touches are.
#include <windows.h>

#include <commctrl.h>

#include "standin/win32/WindowDriver.h"
#include "tests/support/PluginTest.h"
#include "win32/Handles.h"

namespace tarvic::standin {
namespace {

constexpr ControlId kTabs = 100;

// A window whose timer ticks faster than each tick is handled, as a tab control's timer for the tab under the cursor
// can on a busy machine: the queue never runs dry while it ticks. It stops by itself after a while, so that a gesture
// that waits for the queue to run dry shows here as a count of ticks rather than as a hang.
class CBusyWindow {
public:
    explicit CBusyWindow(HWND window) : window_(window) {
        ticks_ = 0;
        SetWindowSubclass(window_, Procedure, kTimer, 0);
        SetTimer(window_, kTimer, USER_TIMER_MINIMUM, nullptr);
        // A tick is due before the gesture begins.
        Sleep(5 * USER_TIMER_MINIMUM);
    }
    CBusyWindow(const CBusyWindow&) = delete;
    CBusyWindow& operator=(const CBusyWindow&) = delete;
    ~CBusyWindow() {
        KillTimer(window_, kTimer);
        RemoveWindowSubclass(window_, Procedure, kTimer);
    }

    static int Ticks() { return ticks_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
        if (message != WM_TIMER || wParam != kTimer) return DefSubclassProc(window, message, wParam, lParam);
        Sleep(2 * USER_TIMER_MINIMUM);
        if (++ticks_ == kMostTicks) KillTimer(window, kTimer);
        return 0;
    }

    static constexpr UINT_PTR kTimer = 77;
    static constexpr int kMostTicks = 300;
    static inline int ticks_ = 0;
    HWND window_;
};

win32::UniqueWindow MakeWindow(const wchar_t* kind, DWORD style, HWND parent = nullptr, ControlId id = 0) {
    return win32::UniqueWindow(CreateWindowExW(0, kind, L"", style, 0, 0, 300, 200, parent,
                                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr));
}

TEST(Driver, PumpingReturnsWhileAWindowKeepsGettingMessages) {
    const auto window = MakeWindow(L"STATIC", WS_POPUP);
    const CBusyWindow busy(window.get());
    PumpMessages();
    EXPECT_LT(CBusyWindow::Ticks(), 3);
}

TEST(Driver, ARightClickOnATabReturnsWhileTheTabsKeepGettingMessages) {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    const auto dialog = MakeWindow(WC_DIALOG, WS_POPUP | WS_VISIBLE);
    const auto tabs = MakeWindow(WC_TABCONTROLW, WS_CHILD | WS_VISIBLE, dialog.get(), kTabs);
    for (int i = 0; i < 2; ++i) {
        TCITEMW tab{.mask = TCIF_TEXT, .pszText = const_cast<wchar_t*>(L"Frame")};
        SendMessageW(tabs.get(), TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&tab));
    }

    const CBusyWindow busy(tabs.get());
    CWindowDriver(dialog.get()).Perform(Gesture::RightClick, kTabs, 1, {});
    EXPECT_LT(CBusyWindow::Ticks(), 3);
}

}  // namespace
}  // namespace tarvic::standin
