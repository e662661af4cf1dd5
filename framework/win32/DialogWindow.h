#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "ui/Dialog.h"

namespace tarvic::win32 {

class CWin32Platform;

// Lets a plug-in give one of its dialogs controls of its own making. Define one at namespace scope. The function runs
// just before the dialog's OnInitDialog, and what it answers is kept until the window has been destroyed.
struct DialogDecorator {
    using Function = std::shared_ptr<void> (*)(HWND dialog);

    DialogDecorator(TemplateId layout, Function decorate);

    TemplateId layout;
    Function decorate;
};

// A Win32 dialog window: it turns messages into its CDialog's events, and that dialog's requests into messages.
class CDialogWindow final : public CWindow, public std::enable_shared_from_this<CDialogWindow> {
public:
    enum class Mode { Modal, Modeless, Page };

    CDialogWindow(CWin32Platform& platform, CDialog& dialog, Mode mode)
        : platform_(platform), dialog_(&dialog), mode_(mode) {}

    static void RunModal(CWin32Platform& platform, CDialog& dialog, HWND owner);
    static bool CreateModeless(CWin32Platform& platform, std::shared_ptr<CDialog> dialog, HWND owner);

    HWND Handle() const { return handle_; }
    bool IsModeless() const { return mode_ == Mode::Modeless; }
    bool IsOpenModal() const { return mode_ == Mode::Modal && dialog_->IsOpen(); }

    void SetText(ControlId id, const std::wstring& text) override;
    std::wstring Text(ControlId id) const override;
    void Enable(ControlId id, bool enabled) override;
    void Show(ControlId id, bool shown) override;
    void Focus(ControlId id) override;
    void Repaint(ControlId id) override;
    void SetChecked(ControlId id, bool checked) override;
    bool IsChecked(ControlId id) const override;
    void SetItems(ControlId id, std::span<const std::wstring> items) override;
    void Select(ControlId id, int index) override;
    int Selection(ControlId id) const override;
    void SetRange(ControlId id, Range range) override;
    void SetPosition(ControlId id, int32_t position) override;
    int32_t Position(ControlId id) const override;
    bool CreateTabs(ControlId id, ControlId placeholder) override;
    bool CreatePage(CDialog& page, ControlId tabs) override;
    void ShowHelp(const std::wstring& text) override;
    std::optional<int> TrackMenu(std::span<const MenuItem> items) override;
    void PlaceBehind(CWindow& other) override;
    void Close() override;

private:
    static INT_PTR CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

    const DLGTEMPLATE* Template() const;
    bool Create(HWND parent);
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR OnInit();
    INT_PTR OnCommand(ControlId id, UINT code);
    INT_PTR OnNotify(const NMHDR& notice);
    INT_PTR OnColour(HDC context, HWND control) const;
    void OnDestroyed();

    HWND Item(ControlId id) const;
    LRESULT Send(ControlId id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    bool IsOfClass(ControlId id, const wchar_t* windowClass) const;

    CWin32Platform& platform_;
    CDialog* dialog_;                 // valid while there is a window
    std::shared_ptr<CDialog> owned_;  // a modeless dialog, while there is a window
    std::shared_ptr<void> decoration_;
    Mode mode_;
    HWND handle_ = nullptr;
    bool focusPlaced_ = false;
    POINT helpAt_{};
};

}  // namespace tarvic::win32
