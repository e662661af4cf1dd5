// What a dialog asks of its controls, as window messages.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <array>

#include "win32/DialogWindow.h"
#include "win32/Geometry.h"
#include "win32/Win32Platform.h"
#include "win32/WindowText.h"

namespace tarvic::win32 {
namespace {

// The item structures serve for reading too, hence their mutable text pointers.
wchar_t* ItemText(const std::wstring& text) { return const_cast<wchar_t*>(text.c_str()); }

void FillCombo(HWND combo, std::span<const std::wstring> items) {
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    // Inserted at the end, not added, so that no template can sort them out of step with the caller's list.
    for (const std::wstring& item : items) {
        SendMessageW(combo, CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(item.c_str()));
    }
}

// Tabs that stay are renamed in place, which keeps a long row scrolled where it is.
void FillTabs(HWND tabs, std::span<const std::wstring> items) {
    const int wanted = static_cast<int>(items.size());
    for (int count = TabCtrl_GetItemCount(tabs); count > wanted; --count) TabCtrl_DeleteItem(tabs, count - 1);
    const int kept = TabCtrl_GetItemCount(tabs);
    for (int i = 0; i < wanted; ++i) {
        const TCITEMW tab{.mask = TCIF_TEXT, .pszText = ItemText(items[i])};
        SendMessageW(tabs, i < kept ? TCM_SETITEMW : TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&tab));
    }
}

void FillList(HWND list, std::span<const std::wstring> items) {
    if (LVCOLUMNW column{.mask = LVCF_WIDTH}; !ListView_GetColumn(list, 0, &column)) {
        ListView_SetExtendedListViewStyle(list, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE);
        column = {.mask = LVCF_FMT | LVCF_WIDTH, .fmt = LVCFMT_LEFT, .cx = 1000};
        ListView_InsertColumn(list, 0, &column);
    }
    ListView_DeleteAllItems(list);
    for (int row = 0; const std::wstring& item : items) {
        const LVITEMW line{.mask = LVIF_TEXT, .iItem = row++, .pszText = ItemText(item)};
        ListView_InsertItem(list, &line);
    }
}

}  // namespace

HWND CDialogWindow::Item(ControlId id) const {
    return !handle_ || id == kWholeWindow ? handle_ : GetDlgItem(handle_, id);
}

LRESULT CDialogWindow::Send(ControlId id, UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendMessageW(Item(id), message, wParam, lParam);
}

bool CDialogWindow::IsOfClass(ControlId id, const wchar_t* windowClass) const {
    std::array<wchar_t, 32> name{};
    return GetClassNameW(Item(id), name.data(), name.size()) && lstrcmpiW(name.data(), windowClass) == 0;
}

void CDialogWindow::SetText(ControlId id, const std::wstring& text) { SetWindowTextW(Item(id), text.c_str()); }

std::wstring CDialogWindow::Text(ControlId id) const { return TextOf(Item(id)); }

void CDialogWindow::Enable(ControlId id, bool enabled) {
    const HWND item = Item(id);
    // The keyboard would be stranded on a disabled control.
    if (item && !enabled && GetFocus() == item) SendMessageW(GetAncestor(item, GA_ROOT), WM_NEXTDLGCTL, 0, FALSE);
    EnableWindow(item, enabled);
}

void CDialogWindow::Show(ControlId id, bool shown) {
    const HWND item = Item(id);
    const bool isTopLevel = id == kWholeWindow && mode_ != Mode::Page;
    const bool hadFocus = item && (GetFocus() == item || IsChild(item, GetFocus()));
    ShowWindow(item, shown ? SW_SHOWNORMAL : SW_HIDE);

    // The system leaves the focus on no control when it hides the one that has it, or first shows a modeless window.
    const HWND top = GetAncestor(item, GA_ROOT);
    if (top && (isTopLevel ? shown && GetFocus() == top : !shown && hadFocus)) {
        SendMessageW(top, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetNextDlgTabItem(top, nullptr, FALSE)), TRUE);
    }
}

void CDialogWindow::Focus(ControlId id) {
    const HWND item = Item(id);
    if (!item) return;
    // Unlike SetFocus this selects an edit's text and moves the default button's frame.
    SendMessageW(GetAncestor(item, GA_ROOT), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item), TRUE);
    focusPlaced_ = true;
}

void CDialogWindow::Repaint(ControlId id) {
    if (const HWND item = Item(id)) RedrawWindow(item, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDialogWindow::SetChecked(ControlId id, bool checked) {
    Send(id, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

bool CDialogWindow::IsChecked(ControlId id) const { return Send(id, BM_GETCHECK) == BST_CHECKED; }

void CDialogWindow::SetItems(ControlId id, std::span<const std::wstring> items) {
    if (IsOfClass(id, WC_COMBOBOXW)) FillCombo(Item(id), items);
    if (IsOfClass(id, WC_TABCONTROLW)) FillTabs(Item(id), items);
    if (IsOfClass(id, WC_LISTVIEWW)) FillList(Item(id), items);
}

void CDialogWindow::Select(ControlId id, int index) {
    Send(id, IsOfClass(id, WC_COMBOBOXW) ? CB_SETCURSEL : TCM_SETCURSEL, index);
}

int CDialogWindow::Selection(ControlId id) const {
    if (!Item(id)) return -1;
    return static_cast<int>(Send(id, IsOfClass(id, WC_COMBOBOXW) ? CB_GETCURSEL : TCM_GETCURSEL));
}

void CDialogWindow::SetRange(ControlId id, Range range) {
    if (IsOfClass(id, PROGRESS_CLASSW)) {
        Send(id, PBM_SETRANGE32, range.minimum, range.maximum);
        return;
    }
    // TBM_SETRANGE packs both bounds into signed 16-bit halves.
    Send(id, TBM_SETRANGEMIN, FALSE, range.minimum);
    Send(id, TBM_SETRANGEMAX, TRUE, range.maximum);
    constexpr int32_t kPages = 20;
    Send(id, TBM_SETPAGESIZE, 0, std::max((range.maximum - range.minimum) / kPages, 1));
}

void CDialogWindow::SetPosition(ControlId id, int32_t position) {
    if (IsOfClass(id, PROGRESS_CLASSW)) {
        Send(id, PBM_SETPOS, position);
    } else {
        Send(id, TBM_SETPOS, TRUE, position);
    }
}

int32_t CDialogWindow::Position(ControlId id) const {
    return static_cast<int32_t>(Send(id, IsOfClass(id, PROGRESS_CLASSW) ? PBM_GETPOS : TBM_GETPOS));
}

bool CDialogWindow::CreateTabs(ControlId id, ControlId placeholder) {
    if (!Item(placeholder)) return false;
    const RECT box = ChildBox(Item(placeholder));
    const HWND tabs = CreateWindowExW(0, WC_TABCONTROLW, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS,
                                      box.left, box.top, Width(box), Height(box), handle_,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), platform_.Module(), nullptr);
    Send(id, WM_SETFONT, Send(kWholeWindow, WM_GETFONT));
    return tabs && SetWindowPos(tabs, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CDialogWindow::ShowHelp(const std::wstring& text) {
    if (handle_) platform_.ShowHelp(handle_, text, helpAt_);
}

std::optional<int> CDialogWindow::TrackMenu(std::span<const MenuItem> items) {
    if (!handle_ || items.empty()) return std::nullopt;
    const UniqueMenu menu(CreatePopupMenu());
    for (const MenuItem& item : items) AppendMenuW(menu.get(), MF_STRING, item.id, item.text.c_str());
    POINT cursor{};
    GetCursorPos(&cursor);
    // Owned by the dialog: the host's main window is disabled under it.
    const int chosen = platform_.WhileWaiting([&] {
        return TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, cursor.x, cursor.y, 0,
                              handle_, nullptr);
    });
    return chosen != 0 ? std::optional(chosen) : std::nullopt;
}

}  // namespace tarvic::win32
