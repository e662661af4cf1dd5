/*
 * Makes a static control behave as a hyperlink by subclassing both the control and its parent.
 * Procedure receives the messages of both windows, finds the link by the subclass id and sends
 * them to OnMessage or OnParentMessage; an empty result passes the message on. A click tries up to
 * three targets, and the one that opens is remembered in target_ and changes the colour. Detach
 * undoes the subclassing when the control or the link goes, whichever is first.
 */
#include "VlyTmo/win32/StaticLink.h"

#include <commctrl.h>
#include <shellapi.h>
#include <windowsx.h>

#include <utility>

#include "win32/Win32Platform.h"
#include "win32/WindowText.h"

namespace tarvic::tmo {
namespace {

using win32::CWin32Platform;
using UniqueCursor = win32::Unique<HCURSOR, DestroyCursor>;

// Returns a copy, because the loaded cursor belongs to the library, which is released on return.
// Empty if the file or the cursor is not found.
UniqueCursor CopyHandCursor() {
    constexpr int kHand = 106;
    // As resources only: whichever file of that name is found, none of its code runs.
    const win32::UniqueLibrary viewer(LoadLibraryExW(L"winhlp32.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE));
    const HCURSOR hand = viewer ? LoadCursorW(viewer.get(), MAKEINTRESOURCEW(kHand)) : nullptr;
    return UniqueCursor(hand ? CopyIcon(hand) : nullptr);
}

win32::UniqueFont Underlined(HFONT font) {
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    description.lfUnderline = TRUE;
    return win32::UniqueFont(CreateFontIndirectW(&description));
}

// SS_LEFT, SS_CENTER and SS_RIGHT are 0, 1 and 2; SS_ICON, at 3, and higher values of the low byte
// do not count as text.
bool ShowsText(HWND control) { return LOBYTE(GetWindowLongW(control, GWL_STYLE)) <= SS_RIGHT; }

}  // namespace

// A static asks its parent for its colours, so the link listens to both windows.
CStaticLink::CStaticLink(HWND control) : control_(control) {
    for (const HWND window : {control_, GetParent(control_)}) {
        // The object's address is the subclass id, so several links can share one parent, and
        // Procedure gets its object back from it.
        SetWindowSubclass(window, Procedure, reinterpret_cast<UINT_PTR>(this), 0);
    }
}

// Runs from WM_NCDESTROY and again from the destructor; the cleared control_ makes the second call
// do nothing.
void CStaticLink::Detach() {
    if (!control_) return;
    for (const HWND window : {control_, GetParent(control_)}) {
        RemoveWindowSubclass(window, Procedure, reinterpret_cast<UINT_PTR>(this));
    }
    control_ = nullptr;
}

std::wstring CStaticLink::ResourceTarget() const {
    return CWin32Platform::Instance().LoadResString(GetDlgCtrlID(control_));
}

// --- Messages

LRESULT CALLBACK CStaticLink::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR link,
                                        DWORD_PTR) {
    std::optional<LRESULT> result;
    CWin32Platform::Instance().Guard([&] {
        // The dialog may go while the shell opens a target.
        const auto self = reinterpret_cast<CStaticLink*>(link)->weak_from_this().lock();
        // The lock keeps the link alive until its handler returns. It fails while the object is
        // still being constructed or already being destroyed, and the message then goes on
        // untouched.
        if (!self) return;
        result = window == self->control_ ? self->OnMessage(message, wParam)
                                          : self->OnParentMessage(message, wParam, lParam);
    });
    return result ? *result : DefSubclassProc(window, message, wParam, lParam);
}

std::optional<LRESULT> CStaticLink::OnMessage(UINT message, WPARAM) {
    switch (message) {
        // Left to itself, a static lets the mouse through to the dialog.
        case WM_NCHITTEST: return HTCLIENT;
        case WM_SETCURSOR: return OnSetCursor();
        case WM_LBUTTONDOWN: OnLButtonDown(); return 0;
        case WM_NCDESTROY: Detach(); return std::nullopt;
        default: return std::nullopt;
    }
}

std::optional<LRESULT> CStaticLink::OnParentMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The parent gets this message for its other statics too; lParam tells which one asks.
    if (message != WM_CTLCOLORSTATIC || reinterpret_cast<HWND>(lParam) != control_) return std::nullopt;
    const HBRUSH background = CtlColor(reinterpret_cast<HDC>(wParam));
    if (!background) return std::nullopt;
    return reinterpret_cast<LRESULT>(background);
}

HBRUSH CStaticLink::CtlColor(HDC context) {
    if (disabled_ || !ShowsText(control_)) return nullptr;
    // Kept in a member, since the font has to outlive this call: the control draws with it
    // afterwards.
    if (!font_) font_ = Underlined(GetWindowFont(control_));
    SelectObject(context, font_.get());
    SetTextColor(context, colour_);
    SetBkMode(context, TRANSPARENT);
    return GetStockBrush(NULL_BRUSH);
}

bool CStaticLink::OnSetCursor() const {
    if (disabled_) return false;
    // Loaded at the first need and shared by the links from then on.
    static const UniqueCursor hand = CopyHandCursor();
    if (hand) SetCursor(hand.get());
    return hand != nullptr;
}

void CStaticLink::OnLButtonDown() {
    // On the first click target_ is empty, so the control's text is tried, then the resource
    // string. If nothing opens, the link is dead from then on.
    if (disabled_ || OpenLink(target_) || OpenLink(win32::TextOf(control_)) || OpenLink(ResourceTarget())) return;
    MessageBeep(MB_OK);
    DisableLink();
}

bool CStaticLink::OpenLink(std::wstring target) {
    constexpr INT_PTR kLastShellError = 32;
    if (target.empty()) return false;
    const HINSTANCE outcome = ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // ShellExecuteW reports success by a value above 32.
    if (reinterpret_cast<INT_PTR>(outcome) <= kLastShellError) return false;
    target_ = std::move(target);
    colour_ = kVisited;
    // The control may have been destroyed during the call, and InvalidateRect with a null window
    // would repaint every window on the screen.
    if (control_) InvalidateRect(control_, nullptr, TRUE);
    return true;
}

}  // namespace tarvic::tmo
