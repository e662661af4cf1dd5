#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

#include "win32/Handles.h"

namespace tarvic::tmo {

// Makes a hyperlink of a dialog's static control, until either is destroyed. To be owned by a shared_ptr.
class CStaticLink : public std::enable_shared_from_this<CStaticLink> {
public:
    explicit CStaticLink(HWND control);
    CStaticLink(const CStaticLink&) = delete;
    CStaticLink& operator=(const CStaticLink&) = delete;
    virtual ~CStaticLink() { Detach(); }

protected:
    // Nothing leaves the message to the static control.
    virtual std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam);

    HWND Handle() const { return control_; }
    // The string whose id is the control's, if there is one.
    std::wstring ResourceTarget() const;
    void DisableLink() { disabled_ = true; }

private:
    static constexpr COLORREF kUnvisited = RGB(0, 0, 255);
    static constexpr COLORREF kVisited = RGB(128, 0, 128);

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR link,
                                      DWORD_PTR);
    std::optional<LRESULT> OnParentMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Detach();

    HBRUSH CtlColor(HDC context);
    bool OnSetCursor() const;
    void OnLButtonDown();
    // A target that opens is tried first at the next click.
    bool OpenLink(std::wstring target);

    HWND control_;
    std::wstring target_;
    COLORREF colour_ = kUnvisited;
    win32::UniqueFont font_;
    bool disabled_ = false;
};

}  // namespace tarvic::tmo
