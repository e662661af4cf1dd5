#include "win32/HelpPopup.h"

#include <commctrl.h>

#include "win32/Geometry.h"

namespace tarvic::win32 {
namespace {

constexpr int kMargin = 8;
constexpr int kWidthInDialogUnits = 380;

SIZE MeasureText(HWND owner, HFONT font, const std::wstring& text) {
    RECT box{.right = kWidthInDialogUnits};
    MapDialogRect(owner, &box);
    const HDC context = GetDC(owner);
    const HGDIOBJ earlierFont = SelectObject(context, font);
    DrawTextW(context, text.c_str(), -1, &box, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(context, earlierFont);
    ReleaseDC(owner, context);
    return {Width(box), Height(box)};
}

// Paints the pop-up, and the text inside it, in the colours of a tooltip.
LRESULT CALLBACK PopupProcedure(HWND popup, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_CTLCOLORSTATIC) {
        SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_INFOTEXT));
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_INFOBK));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_INFOBK));
    }
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        const HDC context = BeginPaint(popup, &paint);
        FillRect(context, &paint.rcPaint, GetSysColorBrush(COLOR_INFOBK));
        EndPaint(popup, &paint);
        return 0;
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(popup, PopupProcedure, 0);
    return DefSubclassProc(popup, message, wParam, lParam);
}

}  // namespace

HWND CreateHelpPopup(HWND owner, const std::wstring& text, POINT at) {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(owner, WM_GETFONT, 0, 0));
    const SIZE textSize = MeasureText(owner, font, text);
    const SIZE size{textSize.cx + 2 * kMargin, textSize.cy + 2 * kMargin};
    const POINT corner = KeepWithin(WorkAreaAt(at), at, size);

    // A static inside a static: the outer one gives the border and the margin.
    const HWND popup = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, L"STATIC", nullptr,
                                       WS_POPUP | WS_BORDER | WS_CLIPCHILDREN, corner.x, corner.y, size.cx, size.cy,
                                       owner, nullptr, nullptr, nullptr);
    SetWindowSubclass(popup, PopupProcedure, 0, 0);
    const HWND label = CreateWindowExW(0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | SS_NOPREFIX, kMargin - 1,
                                       kMargin - 1, textSize.cx, textSize.cy, popup, nullptr, nullptr, nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    ShowWindow(popup, SW_SHOWNOACTIVATE);
    return popup;
}

}  // namespace tarvic::win32
