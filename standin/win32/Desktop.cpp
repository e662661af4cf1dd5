// Brings real message boxes, menus and dialogs to the simulated user. A hook notes each as it is made; a posted message
// then has the user deal with it from inside its own modal loop.
#include <windows.h>

#include <algorithm>
#include <array>
#include <map>

#include "standin/user/User.h"
#include "standin/win32/WindowDriver.h"
#include "win32/Handles.h"

namespace tarvic::standin {
namespace {

// Note posts this to main_ with the new window's handle in lParam, and Procedure hands that handle
// to Meet.
constexpr UINT kWindowMade = WM_APP;
constexpr const wchar_t* kMainClass = L"TarvicStandInDesktop";

Message MessageOf(const MSGBOXPARAMSW& box) {
    Message message{ToUtf8(box.lpszText)};
    switch (box.dwStyle & MB_ICONMASK) {
        case MB_ICONWARNING: message.icon = Icon::Warning; break;
        case MB_ICONQUESTION: message.icon = Icon::Question; break;
        case MB_ICONINFORMATION: message.icon = Icon::Information; break;
        default: break;
    }
    // Without yes and no buttons the question stays unset, and Meet then answers the box with
    // IDOK.
    if ((box.dwStyle & MB_TYPEMASK) == MB_YESNO) {
        message.question = box.dwStyle & MB_DEFBUTTON2 ? DefaultAnswer::No : DefaultAnswer::Yes;
    }
    return message;
}

class CWin32Desktop final : public CDesktop {
public:
    // The order matters: Hook uses current_ at the first message it sees, so current_ is set
    // before the hook goes in. The hook comes last, so the making of main_ is not noted. The
    // thread id limits it to windows of the thread that builds the desktop.
    explicit CWin32Desktop(CUser& user) : user_(user) {
        current_ = this;
        const WNDCLASSW mainClass{.lpfnWndProc = Procedure,
                                  .hInstance = GetModuleHandleW(nullptr),
                                  .hbrBackground = GetSysColorBrush(COLOR_APPWORKSPACE),
                                  .lpszClassName = kMainClass};
        RegisterClassW(&mainClass);
        main_.reset(CreateWindowExW(0, kMainClass, L"Stand-in host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 480, 280, 400,
                                    200, nullptr, nullptr, mainClass.hInstance, nullptr));
        hook_.reset(SetWindowsHookExW(WH_CALLWNDPROCRET, Hook, nullptr, GetCurrentThreadId()));
    }

    std::vector<std::shared_ptr<CFormDriver>> Windows() override {
        std::vector<std::shared_ptr<CFormDriver>> showing;
        // Hidden windows stay in modeless_ and are passed over for now; Note takes them out when
        // they are destroyed.
        for (const HWND window : modeless_) {
            if (IsWindowVisible(window)) showing.push_back(std::make_shared<CWindowDriver>(window));
        }
        return showing;
    }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
        // This kind of hook runs after the window procedure has returned, so a dialog has already
        // dealt with WM_INITDIALOG when Note looks at it.
        if (code == HC_ACTION) current_->Note(*reinterpret_cast<const CWPRETSTRUCT*>(lParam));
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != kWindowMade) return DefWindowProcW(window, message, wParam, lParam);
        current_->Meet(reinterpret_cast<HWND>(lParam));
        return 0;
    }

    void Note(const CWPRETSTRUCT& sent) {
        const bool isMenu = sent.message == WM_CREATE && ClassName(sent.hwnd) == "#32768";
        // A dialog can be destroyed while it handles WM_INITDIALOG, hence IsWindow. Pages inside
        // another dialog get the same message, but they are child windows and do not count.
        const bool isDialog = sent.message == WM_INITDIALOG && IsWindow(sent.hwnd) && !(StyleOf(sent.hwnd) & WS_CHILD);
        if (sent.message == WM_DESTROY) std::erase(modeless_, sent.hwnd);
        if (!isMenu && !isDialog) return;

        constexpr int kMessageText = 0xFFFF;
        if (isDialog && GetDlgItem(sent.hwnd, kMessageText)) {
            // The parameters are read while the message is at hand, because Meet runs later and
            // gets just the window handle.
            boxes_[sent.hwnd] = MessageOf(*reinterpret_cast<const MSGBOXPARAMSW*>(sent.lParam));
        } else if (isDialog && (GetWindowLongW(sent.hwnd, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME) == 0) {
            // Only the templates of modal dialogs have that frame.
            modeless_.push_back(sent.hwnd);
            return;
        }
        PostMessageW(main_.get(), kWindowMade, 0, reinterpret_cast<LPARAM>(sent.hwnd));
    }

    void Meet(HWND window) {
        // The entry is taken out even when the window is gone, so that an old box cannot be
        // matched to a later window with the same handle.
        const auto box = boxes_.extract(window);
        if (!IsWindow(window)) return;
        if (box) {
            const bool yes = user_.MeetMessage(box.mapped());
            EndDialog(window, box.mapped().question ? (yes ? IDYES : IDNO) : IDOK);
        } else if (KindOf(window) == ControlKind::Window) {
            MeetDialog(window);
        } else {
            MeetMenu(window);
        }
    }

    void MeetDialog(HWND dialog) {
        // The system shows a modal dialog only when its queue has run dry.
        ShowWindow(dialog, SW_SHOWNORMAL);
        user_.MeetDialog(std::make_shared<CWindowDriver>(dialog));
    }

    void MeetMenu(HWND window) {
        const auto menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
        NameList entries;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            std::array<wchar_t, 128> text{};
            GetMenuStringW(menu, i, text.data(), text.size(), MF_BYPOSITION);
            entries.push_back(ToUtf8(text.data()));
        }
        const auto picked = user_.MeetMenu(entries);
        // Picking entry 2 posts Down three times, for i of 0, 1 and 2, as the first Down goes to
        // entry 0; Return follows. With nothing picked the loop posts nothing and Escape closes
        // the menu.
        for (size_t i = 0; picked && i <= *picked; ++i) PostMessageW(window, WM_KEYDOWN, VK_DOWN, 0);
        PostMessageW(window, WM_KEYDOWN, picked ? VK_RETURN : VK_ESCAPE, 0);
    }

    static inline CWin32Desktop* current_ = nullptr;
    CUser& user_;
    std::vector<HWND> modeless_;
    std::map<HWND, Message> boxes_;
    // Members are destroyed in reverse order, so hook_ is released before main_.
    win32::UniqueWindow main_;
    win32::UniqueHook hook_;
};

}  // namespace

std::unique_ptr<CDesktop> MakeDesktop(CUser& user) { return std::make_unique<CWin32Desktop>(user); }

}  // namespace tarvic::standin
