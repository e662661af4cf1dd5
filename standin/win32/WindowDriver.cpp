#include "standin/win32/WindowDriver.h"

#include <commctrl.h>

#include <algorithm>
#include <array>

#include "standin/win32/Inspection.h"
#include "win32/Geometry.h"
#include "win32/WindowText.h"

namespace tarvic::standin {
namespace {

using TextBuffer = std::array<wchar_t, 1024>;

// Private messages of the driver's own: neither reaches a window procedure.
constexpr UINT kCursorMark = WM_APP + 1;
constexpr UINT kEndOfTheQueue = WM_APP + 2;

int Ask(HWND control, UINT message) { return static_cast<int>(SendMessageW(control, message, 0, 0)); }

std::string ItemText(HWND control, ControlKind kind, int index) {
    TextBuffer text{};
    if (kind == ControlKind::Combo) {
        SendMessageW(control, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    } else if (kind == ControlKind::Tabs) {
        TCITEMW tab{.mask = TCIF_TEXT, .pszText = text.data(), .cchTextMax = text.size()};
        SendMessageW(control, TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&tab));
    } else {
        LVITEMW line{.pszText = text.data(), .cchTextMax = text.size()};
        SendMessageW(control, LVM_GETITEMTEXTW, index, reinterpret_cast<LPARAM>(&line));
    }
    return ToUtf8(text.data());
}

void ReadItems(HWND control, UINT countMessage, ControlState& state) {
    for (int i = 0, count = Ask(control, countMessage); i < count; ++i)
        state.items.push_back(ItemText(control, state.kind, i));
}

void Command(HWND control, WORD code) {
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
}

LRESULT Notify(HWND control, UINT code) {
    NMHDR notice{control, static_cast<UINT_PTR>(GetDlgCtrlID(control)), code};
    return SendMessageW(GetParent(control), WM_NOTIFY, notice.idFrom, reinterpret_cast<LPARAM>(&notice));
}

void PressArrow(HWND spin, bool upper) {
    const RECT box = win32::ClientBox(spin);
    const LONG height = upper ? box.bottom / 4 : box.bottom * 3 / 4;
    const LPARAM point = MAKELPARAM(box.right / 2, height);
    SendMessageW(spin, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(spin, WM_LBUTTONUP, 0, point);
}

void RightClickTab(HWND tabs, int index) {
    RECT box{};
    TabCtrl_GetItemRect(tabs, index, &box);
    POINT centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    ClientToScreen(tabs, &centre);
    // The dialog goes by the cursor position of the last message taken from the queue: one is posted and taken, and
    // only that one. (A filter of WM_NULL to WM_NULL would take every message, and a tab control under the cursor
    // keeps getting more of them: its timer for the tab under the cursor ticks until the cursor leaves it.) The screen
    // reports the cursor's moves later, and the report of an earlier move can put it back where it was, so the cursor
    // is placed again until the message finds it on the tab.
    // The reports come as mouse moves, which are taken out too: a move that came later would select the entry under
    // the cursor in the menu that the click opens.
    for (int attempt = 0; attempt < 20; ++attempt) {
        SetCursorPos(centre.x, centre.y);
        MSG message;
        for (int move = 0; move < 100 && PeekMessageW(&message, nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE);
             ++move) {
        }
        PostMessageW(tabs, kCursorMark, 0, 0);
        if (PeekMessageW(&message, tabs, kCursorMark, kCursorMark, PM_REMOVE) &&
            win32::TabAt(tabs, message.pt) == index) {
            break;
        }
    }
    Notify(tabs, NM_RCLICK);
}

}  // namespace

std::string WindowText(HWND window) { return ToUtf8(win32::TextOf(window)); }

std::string ClassName(HWND window) {
    std::array<char, 64> name{};
    GetClassNameA(window, name.data(), name.size());
    return name.data();
}

uint32_t StyleOf(HWND window) { return static_cast<uint32_t>(GetWindowLongW(window, GWL_STYLE)); }

ControlKind KindOf(HWND window) { return KindOfControl(ClassName(window), StyleOf(window)); }

std::vector<HWND> ControlsOf(HWND dialog) {
    std::vector<HWND> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (KindOf(child) != ControlKind::Window) {
            controls.push_back(child);
        } else if (StyleOf(child) & WS_VISIBLE) {
            std::ranges::copy(ControlsOf(child), std::back_inserter(controls));
        }
    }
    return controls;
}

std::vector<HWND> ThreadWindows() {
    struct Collector {
        static BOOL CALLBACK Add(HWND window, LPARAM windows) {
            reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
            return TRUE;
        }
    };
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), Collector::Add, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

void PumpMessages() {
    // Messages to redraw and timers' ticks come only once the posted ones are taken, so the mark is reached: the queue
    // itself may never run dry while a caret blinks and each message takes longer than a blink.
    PostThreadMessageW(GetCurrentThreadId(), kEndOfTheQueue, 0, 0);
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        if (!message.hwnd && message.message == kEndOfTheQueue) return;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

HWND CWindowDriver::Item(ControlId id) const {
    if (id == kWholeWindow) return IsWindow(dialog_) ? dialog_ : nullptr;
    if (const HWND own = GetDlgItem(dialog_, id)) return own;
    const auto controls = ControlsOf(dialog_);
    const auto found = std::ranges::find_if(controls, [id](HWND control) { return GetDlgCtrlID(control) == id; });
    return found != controls.end() ? *found : nullptr;
}

std::vector<ControlId> CWindowDriver::Controls() const {
    std::vector<ControlId> ids;
    for (const HWND control : ControlsOf(dialog_)) {
        if (GetDlgCtrlID(control) > 0) ids.push_back(GetDlgCtrlID(control));
    }
    return ids;
}

std::optional<ControlState> CWindowDriver::Look(ControlId id) const {
    const HWND control = Item(id);
    if (!control) return std::nullopt;
    ControlState state{KindOf(control), WindowText(control), IsWindowEnabled(control) != 0,
                       (StyleOf(control) & WS_VISIBLE) != 0};
    switch (state.kind) {
        case ControlKind::CheckBox:
        case ControlKind::Radio: state.checked = Ask(control, BM_GETCHECK) == BST_CHECKED; break;
        case ControlKind::List: ReadItems(control, LVM_GETITEMCOUNT, state); break;
        case ControlKind::Combo:
            ReadItems(control, CB_GETCOUNT, state);
            state.selection = Ask(control, CB_GETCURSEL);
            break;
        case ControlKind::Tabs:
            ReadItems(control, TCM_GETITEMCOUNT, state);
            state.selection = Ask(control, TCM_GETCURSEL);
            break;
        case ControlKind::Slider:
            state.range = {Ask(control, TBM_GETRANGEMIN), Ask(control, TBM_GETRANGEMAX)};
            state.position = Ask(control, TBM_GETPOS);
            break;
        case ControlKind::Progress:
            state.range = {static_cast<int32_t>(SendMessageW(control, PBM_GETRANGE, TRUE, 0)),
                           Ask(control, PBM_GETRANGE)};
            state.position = Ask(control, PBM_GETPOS);
            break;
        default: break;
    }
    return state;
}

void CWindowDriver::Perform(Gesture gesture, ControlId id, int value, const std::string& text) {
    const HWND control = Item(id);
    switch (gesture) {
        case Gesture::Click: SendMessageW(control, BM_CLICK, 0, 0); break;
        case Gesture::Escape: SendMessageW(dialog_, WM_COMMAND, IDCANCEL, 0); break;
        case Gesture::Type: SetWindowTextW(control, FromUtf8(text).c_str()); break;
        case Gesture::Spin: PressArrow(control, value > 0); break;
        case Gesture::RightClick: RightClickTab(control, value); break;
        case Gesture::Choose:
        case Gesture::Browse:
            SendMessageW(control, CB_SETCURSEL, value, 0);
            Command(control, gesture == Gesture::Choose ? CBN_SELENDOK : CBN_SELENDCANCEL);
            Command(control, CBN_CLOSEUP);
            break;
        case Gesture::Slide:
            SendMessageW(control, TBM_SETPOS, TRUE, value);
            SendMessageW(GetParent(control), WM_HSCROLL, TB_ENDTRACK, reinterpret_cast<LPARAM>(control));
            break;
        case Gesture::SelectTab:
            if (value == Ask(control, TCM_GETCURSEL) || Notify(control, TCN_SELCHANGING)) break;
            TabCtrl_SetCurSel(control, value);
            Notify(control, TCN_SELCHANGE);
            break;
    }
}

std::string CWindowDriver::AskForHelp(ControlId id) {
    const HWND control = Item(id);
    const RECT box = win32::ScreenBox(control);
    HELPINFO request{sizeof request, HELPINFO_WINDOW, id, control, 0, {box.left, box.bottom}};
    SendMessageW(control, WM_HELP, 0, reinterpret_cast<LPARAM>(&request));

    std::string text;
    for (const HWND window : ThreadWindows()) {
        const bool isPopup = GetWindow(window, GW_OWNER) == dialog_ && ClassName(window) == "Static";
        if (isPopup && IsWindowVisible(window)) text = WindowText(GetWindow(window, GW_CHILD));
    }
    // Any key puts the pop-up away.
    PostMessageW(dialog_, WM_KEYDOWN, VK_SHIFT, 0);
    PumpMessages();
    return text;
}

NameList CWindowDriver::Inspect(const std::string& picture) {
    SavePictureIfWanted(dialog_, picture);
    return LayoutFlaws(dialog_);
}

}  // namespace tarvic::standin
