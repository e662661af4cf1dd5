// The life of a dialog window and the messages it receives. DialogControls.cpp has the requests to its controls.
#include "win32/DialogWindow.h"

#include <commctrl.h>
#include <windowsx.h>

#include <utility>
#include <vector>

#include "win32/Geometry.h"
#include "win32/Win32Platform.h"

namespace tarvic::win32 {
namespace {

std::vector<DialogDecorator>& Decorators() {
    static std::vector<DialogDecorator> decorators;
    return decorators;
}

void CentreOnOwner(HWND dialog) {
    const HWND owner = GetWindow(dialog, GW_OWNER);
    const RECT host = owner && !IsIconic(owner) ? ScreenBox(owner) : WorkAreaAt({});
    const POINT centre{host.left + Width(host) / 2, host.top + Height(host) / 2};
    const SIZE size{Width(ScreenBox(dialog)), Height(ScreenBox(dialog))};
    const POINT corner = KeepWithin(WorkAreaAt(centre), {centre.x - size.cx / 2, centre.y - size.cy / 2}, size);
    SetWindowPos(dialog, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int TabUnderCursor(HWND tabs) {
    const auto position = static_cast<LPARAM>(GetMessagePos());
    return TabAt(tabs, {GET_X_LPARAM(position), GET_Y_LPARAM(position)});
}

}  // namespace

DialogDecorator::DialogDecorator(TemplateId layout, Function decorate) : layout(layout), decorate(decorate) {
    Decorators().push_back(*this);
}

// --- Making and closing

const DLGTEMPLATE* CDialogWindow::Template() const {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    return reinterpret_cast<const DLGTEMPLATE*>(platform_.Resource(RT_DIALOG, dialog_->Layout()).data());
}

bool CDialogWindow::Create(HWND parent) {
    const DLGTEMPLATE* const layout = Template();
    if (layout)
        CreateDialogIndirectParamW(platform_.Module(), layout, parent, Procedure, reinterpret_cast<LPARAM>(this));
    return handle_ != nullptr;
}

void CDialogWindow::RunModal(CWin32Platform& platform, CDialog& dialog, HWND owner) {
    const auto window = std::make_shared<CDialogWindow>(platform, dialog, Mode::Modal);
    const DLGTEMPLATE* const layout = window->Template();
    if (!layout) return;
    platform.WhileWaiting([&] {
        return DialogBoxIndirectParamW(platform.Module(), layout, owner, Procedure,
                                       reinterpret_cast<LPARAM>(window.get()));
    });
}

bool CDialogWindow::CreateModeless(CWin32Platform& platform, std::shared_ptr<CDialog> dialog, HWND owner) {
    const auto window = std::make_shared<CDialogWindow>(platform, *dialog, Mode::Modeless);
    window->owned_ = std::move(dialog);
    return window->Create(owner);
}

bool CDialogWindow::CreatePage(CDialog& page, ControlId tabs) {
    const auto window = std::make_shared<CDialogWindow>(platform_, page, Mode::Page);
    if (!handle_ || !window->Create(handle_)) return false;

    // The template has a caption only to name the page's tab.
    const HWND child = window->handle_;
    SetWindowLongPtrW(child, GWL_STYLE, GetWindowLongPtrW(child, GWL_STYLE) & ~(WS_CAPTION | WS_DISABLED));
    RECT box = ChildBox(Item(tabs));
    TabCtrl_AdjustRect(Item(tabs), FALSE, &box);
    // Just before the tab control: over it on the screen, and next to it in the tab order.
    const HWND before = GetWindow(Item(tabs), GW_HWNDPREV);
    return SetWindowPos(child, before ? before : HWND_TOP, box.left, box.top, Width(box), Height(box),
                        SWP_FRAMECHANGED | SWP_NOACTIVATE);
}

void CDialogWindow::PlaceBehind(CWindow& other) {
    const HWND front = static_cast<CDialogWindow&>(other).handle_;
    if (!handle_ || !front) return;
    SetWindowPos(handle_, front, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOOWNERZORDER);
    SetFocus(front);
    focusPlaced_ = true;
}

void CDialogWindow::Close() {
    if (!handle_) return;
    if (mode_ == Mode::Modal) {
        EndDialog(handle_, IDCANCEL);
    } else {
        DestroyWindow(handle_);
    }
}

// --- Messages

INT_PTR CALLBACK CDialogWindow::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    CWin32Platform& platform = CWin32Platform::Instance();
    INT_PTR result = FALSE;
    platform.Guard([&] {
        if (message == WM_INITDIALOG) {
            auto* const created = reinterpret_cast<CDialogWindow*>(lParam);
            created->handle_ = handle;
            platform.Track(created->shared_from_this());
        }
        // The window may be destroyed while one of its messages is handled; both objects last until that is done.
        if (const auto window = platform.Find(handle)) {
            const auto dialog = window->owned_;
            result = window->OnMessage(message, wParam, lParam);
        }
    });
    return result;
}

INT_PTR CDialogWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: return OnInit();
        case WM_COMMAND: return OnCommand(LOWORD(wParam), HIWORD(wParam));
        case WM_NOTIFY: return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
        case WM_CTLCOLORSTATIC: return OnColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_HSCROLL:
            // Every move by keyboard, wheel or click counts; a drag counts when the thumb is let go.
            if (lParam && LOWORD(wParam) != TB_THUMBTRACK) {
                dialog_->OnEvent(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)), Event::Slid);
            }
            return TRUE;
        case WM_HELP: {
            // Unhandled, the request goes to the parent: right for a page, but the host would open its own help.
            if (mode_ == Mode::Page) return FALSE;
            const auto& request = *reinterpret_cast<const HELPINFO*>(lParam);
            helpAt_ = request.MousePos;
            dialog_->OnHelpInfo(request.iCtrlId);
            return TRUE;
        }
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) platform_.HideHelp();
            return FALSE;
        case WM_DESTROY: platform_.HideHelp(); return FALSE;
        case WM_NCDESTROY: OnDestroyed(); return FALSE;
        default: return FALSE;
    }
}

INT_PTR CDialogWindow::OnInit() {
    if (mode_ != Mode::Page) CentreOnOwner(handle_);
    for (const DialogDecorator& decorator : Decorators()) {
        if (decorator.layout == dialog_->Layout()) decoration_ = decorator.decorate(handle_);
    }
    dialog_->OnWindowCreated(shared_from_this());
    // A window that is made hidden must not take the focus from the host.
    if (mode_ != Mode::Modal || focusPlaced_) return FALSE;
    // The system chose its first control before OnInitDialog disabled or added any.
    Focus(GetDlgCtrlID(GetNextDlgTabItem(handle_, nullptr, FALSE)));
    return !focusPlaced_;
}

INT_PTR CDialogWindow::OnCommand(ControlId id, UINT code) {
    const bool isCombo = IsOfClass(id, WC_COMBOBOXW);
    if (code == BN_CLICKED) {
        dialog_->OnEvent(id, Event::Clicked);
    } else if (isCombo && code == CBN_SELENDOK) {
        dialog_->OnEvent(id, Event::Chosen);
    } else if (isCombo && code == CBN_CLOSEUP) {
        dialog_->OnEvent(id, Event::ListClosed);
    }
    return TRUE;
}

INT_PTR CDialogWindow::OnNotify(const NMHDR& notice) {
    const auto id = static_cast<ControlId>(notice.idFrom);
    bool refused = false;
    switch (notice.code) {
        case TCN_SELCHANGING: refused = !dialog_->OnEvent(id, Event::TabChanging); break;
        case TCN_SELCHANGE: dialog_->OnEvent(id, Event::TabChanged); break;
        case LVN_ENDSCROLL: dialog_->OnEvent(id, Event::ScrollEnded); break;
        case NM_RCLICK:
            if (IsOfClass(id, WC_TABCONTROLW))
                dialog_->OnEvent(id, Event::RightClicked, TabUnderCursor(notice.hwndFrom));
            break;
        case UDN_DELTAPOS:
            // A spin's default range runs downwards: its upper arrow gives a negative delta.
            if (const int delta = reinterpret_cast<const NMUPDOWN&>(notice).iDelta) {
                dialog_->OnEvent(id, Event::Spun, delta < 0 ? 1 : -1);
            }
            break;
        default: return FALSE;
    }
    SetWindowLongPtrW(handle_, DWLP_MSGRESULT, refused);
    return TRUE;
}

INT_PTR CDialogWindow::OnColour(HDC context, HWND control) const {
    if (!dialog_->FollowsEnabledColour(GetDlgCtrlID(control))) return FALSE;
    const int background = IsWindowEnabled(control) ? COLOR_WINDOW : COLOR_BTNFACE;
    SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(context, GetSysColor(background));
    return reinterpret_cast<INT_PTR>(GetSysColorBrush(background));
}

void CDialogWindow::OnDestroyed() {
    platform_.Forget(*this);
    handle_ = nullptr;
    decoration_.reset();
    std::exchange(dialog_, nullptr)->OnWindowDestroyed();
    owned_.reset();
}

}  // namespace tarvic::win32
