#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "ui/Controls.h"

namespace tarvic::tmo {

class CTmoMachine;
struct Output;

// Puts the ECU into test mode, waits for it to come back, fires one output at a time, and returns it to normal mode.
// The warning picture is attached in win32/WarningPicture.cpp.
class COrnCalTmoDialog final : public CDialog {
public:
    COrnCalTmoDialog(CTmoMachine& machine, std::wstring title, bool inTestMode, uint16_t ignitionDuration);

    // The ECU is there, in test mode.
    void LeaveWaitingState();
    void OnMachineDisconnected();
    // However the dialog is ended, other than by Exit tests, the ECU is returned to normal mode first. Once only.
    void LeaveTestMode();

private:
    void OnInitDialog() override;
    void OnOK() override;
    // Escape must not leave the ECU in test mode.
    void OnCancel() override {}
    // For whoever has ended the dialog without a word to the context.
    void OnCancelled() override { LeaveTestMode(); }

    void OnSelectCommand(const Output& output);
    void OnRunStop();
    void ToggleRunning();
    void ShowOutputs();
    bool ConfirmEarlyExit();
    void EndTests();

    CTmoMachine& machine_;
    uint16_t ignitionDuration_;
    bool restartExpected_;  // the one disconnection that the change of mode causes is still to come
    bool ready_ = false;
    bool testsLeft_ = false;
    bool running_ = false;
    const Output* selected_ = nullptr;

    CControl waiting_;
    std::deque<CButton> outputs_;
    CButton runStop_;
};

}  // namespace tarvic::tmo
