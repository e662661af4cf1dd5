#pragma once

#include <windows.h>

#include "standin/user/Form.h"

namespace tarvic::standin {

// Works a real dialog window with the messages that mouse and keyboard would cause.
class CWindowDriver final : public CFormDriver {
public:
    explicit CWindowDriver(HWND dialog) : dialog_(dialog) {}

    HWND Handle() const { return dialog_; }
    HWND Item(ControlId id) const;

    bool IsOpen() const override { return IsWindowVisible(dialog_); }
    std::vector<ControlId> Controls() const override;
    std::optional<ControlState> Look(ControlId id) const override;
    ControlId Focused() const override { return GetDlgCtrlID(GetFocus()); }
    void Perform(Gesture gesture, ControlId id, int value, const std::string& text) override;
    std::string AskForHelp(ControlId id) override;
    NameList Inspect(const std::string& picture) override;
    void Dismiss() override { EndDialog(dialog_, IDCANCEL); }

private:
    HWND dialog_;
};

std::string WindowText(HWND window);
std::string ClassName(HWND window);
uint32_t StyleOf(HWND window);
ControlKind KindOf(HWND window);
// The controls of a dialog and of its page in front.
std::vector<HWND> ControlsOf(HWND dialog);
// The top-level windows of this thread.
std::vector<HWND> ThreadWindows();
// Handles the messages that wait now, as a host's plain message loop does; those that they post wait for the next.
void PumpMessages();

}  // namespace tarvic::standin
