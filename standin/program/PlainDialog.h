/*
 * Routes the messages of a Win32 dialog to a C++ object and offers short ways to reach its
 * controls. The creator passes the object's pointer as the dialog's init parameter; Procedure
 * stores it with the window, and later messages find the object there.
 */
#pragma once

#include <windows.h>

#include <exception>
#include <string>

#include "standin/win32/WindowDriver.h"
#include "win32/Handles.h"

namespace tarvic::standin {

// The base of the stand-in's own two windows. They keep clear of the plug-ins' dialog layer, as a real host would.
class CPlainDialog {
protected:
    virtual ~CPlainDialog() = default;
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    static INT_PTR CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) try {
        // The handle is set before OnMessage sees WM_INITDIALOG, so Item and Send already work
        // there. Messages that come earlier, such as WM_SETFONT, find no object and are answered
        // with FALSE.
        if (message == WM_INITDIALOG) {
            reinterpret_cast<CPlainDialog*>(lParam)->handle_ = handle;
            SetWindowLongPtrW(handle, DWLP_USER, lParam);
        }
        auto* const dialog = reinterpret_cast<CPlainDialog*>(GetWindowLongPtrW(handle, DWLP_USER));
        return dialog && dialog->OnMessage(message, wParam, lParam);
    } catch (const std::exception& fault) {
        MessageBoxA(handle, fault.what(), "Stand-in host", MB_ICONERROR);
        return FALSE;
    }

    HWND Item(int id) const { return GetDlgItem(handle_, id); }
    int Send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return static_cast<int>(SendMessageW(Item(id), message, wParam, lParam));
    }
    int Send(int id, UINT message, const std::string& text) const {
        // The converted text lives until SendMessageW returns, so this suits messages that use or
        // copy it at once.
        return Send(id, message, 0, reinterpret_cast<LPARAM>(FromUtf8(text).c_str()));
    }
    void FillCombo(int id, const NameList& entries) const {
        for (const std::string& entry : entries) Send(id, CB_ADDSTRING, entry);
        Send(id, CB_SETCURSEL, 0);
    }
    // The control borrows the font without owning it, so this object must outlive its window.
    void UseFixedFont(int id) const { Send(id, WM_SETFONT, reinterpret_cast<WPARAM>(fixedFont_.get())); }

    HWND handle_ = nullptr;

private:
    win32::UniqueFont fixedFont_{
        CreateFontW(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, FIXED_PITCH, L"Courier New")};
};

}  // namespace tarvic::standin
