/*
 * Runs the bench test of an ECU's outputs through records that the machine sends. Opening the
 * dialog sends an idle record; an ECU that was in normal mode drops its connection once and has to
 * come back before LeaveWaitingState shows the outputs. After that the run button alternates
 * between a firing record for the selected output and an idle one. However the dialog ends,
 * testsLeft_ sees to it that the return to normal mode is asked for once.
 */
#include "VlyTmo/dialogs/OrnCalTmoDialog.h"

#include <array>
#include <utility>

#include "VlyTmo/TestCommandRecord.h"
#include "VlyTmo/TmoMachine.h"
#include "VlyTmo/resource.h"

namespace tarvic::tmo {

// Declared outside the unnamed namespace because the header forward-declares it for selected_ and
// OnSelectCommand.
struct Output {
    ControlId radio;
    uint16_t code;
    StringId runText;
    StringId stopText;
};

namespace {

constexpr uint16_t kInjection = TestCommandRecord::kInjection;
constexpr uint16_t kIgnition = TestCommandRecord::kIgnition;

// The position matters: outputs_ is filled in this order, so outputs_[i] is the radio button of
// kOutputs[i]. selected_ points into this array.
constexpr std::array kOutputs{
    Output{IDC_INJECTION_A, kInjection + 0, IDS_RUN_INJECTION_A, IDS_STOP_INJECTION_A},
    Output{IDC_INJECTION_B, kInjection + 1, IDS_RUN_INJECTION_B, IDS_STOP_INJECTION_B},
    Output{IDC_INJECTION_C, kInjection + 2, IDS_RUN_INJECTION_C, IDS_STOP_INJECTION_C},
    Output{IDC_INJECTION_D, kInjection + 3, IDS_RUN_INJECTION_D, IDS_STOP_INJECTION_D},
    Output{IDC_IGNITION_A, kIgnition + 0, IDS_RUN_IGNITION_A, IDS_STOP_IGNITION_A},
    Output{IDC_IGNITION_B, kIgnition + 1, IDS_RUN_IGNITION_B, IDS_STOP_IGNITION_B},
    Output{IDC_IGNITION_C, kIgnition + 2, IDS_RUN_IGNITION_C, IDS_STOP_IGNITION_C},
    Output{IDC_IGNITION_D, kIgnition + 3, IDS_RUN_IGNITION_D, IDS_STOP_IGNITION_D},
};

// 10,000 microseconds are 10 ms.
constexpr uint16_t kInjectionMicroseconds = 10'000;

}  // namespace

COrnCalTmoDialog::COrnCalTmoDialog(CTmoMachine& machine, std::wstring title, bool inTestMode, uint16_t ignitionDuration)
    : CDialog(machine.Ui(), IDD_TEST, std::move(title)),
      machine_(machine),
      ignitionDuration_(ignitionDuration),
      restartExpected_(!inTestMode),
      waiting_(*this, IDC_WAITING),
      runStop_(*this, IDC_RUN_STOP, [this] { OnRunStop(); }) {
    // Capturing a reference is sound because kOutputs has static storage and outlives the buttons.
    for (const Output& output : kOutputs) {
        outputs_.emplace_back(*this, output.radio, [this, &output] { OnSelectCommand(output); });
    }
}

void COrnCalTmoDialog::OnInitDialog() {
    SetText(IDC_WARNING, IDS_WARNING);
    SetText(IDC_NOTE, IDS_NOTE);
    // An ECU already in test mode does not restart, so there is nothing to wait for.
    if (!restartExpected_) LeaveWaitingState();
    machine_.SendTestCommand(IdleRecord());
}

void COrnCalTmoDialog::LeaveWaitingState() {
    if (!IsOpen()) return;
    ready_ = true;
    waiting_.Show(false);
    runStop_.Show(true);
    for (CButton& output : outputs_) output.Show(true);
    ShowOutputs();
}

void COrnCalTmoDialog::OnMachineDisconnected() {
    // Opened from normal mode, the first disconnection just clears restartExpected_ and the second
    // ends the tests; opened in test mode, the first one ends them.
    if (IsOpen() && !std::exchange(restartExpected_, false)) EndTests();
}

void COrnCalTmoDialog::OnSelectCommand(const Output& output) {
    selected_ = &output;
    ShowOutputs();
}

void COrnCalTmoDialog::OnRunStop() {
    if (!selected_) return;
    // Toggled before sending, since the record is chosen by the new state, and toggled back if the
    // record is refused.
    ToggleRunning();
    // Relies on injection codes having no bit in common with kIgnition.
    const uint16_t duration = selected_->code & kIgnition ? ignitionDuration_ : kInjectionMicroseconds;
    // The button must not show an output as stopped that still fires.
    if (!machine_.SendTestCommand(running_ ? FiringRecord(selected_->code, duration) : IdleRecord())) ToggleRunning();
}

void COrnCalTmoDialog::ToggleRunning() {
    running_ = !running_;
    ShowOutputs();
}

void COrnCalTmoDialog::ShowOutputs() {
    for (size_t i = 0; i < kOutputs.size(); ++i) {
        // A radio button that is reached with Tab reports a click without checking itself.
        outputs_[i].SetChecked(&kOutputs[i] == selected_);
        // While an output fires the choice is locked, so the stop text and the selection stay
        // those of the firing output.
        outputs_[i].Enable(!running_);
    }
    if (!selected_) return;
    runStop_.SetText(running_ ? selected_->stopText : selected_->runText);
    runStop_.Enable(true);
}

void COrnCalTmoDialog::OnOK() {
    // IsOpen is asked after the question, because the dialog may have been ended while the
    // question was up.
    if ((ready_ || ConfirmEarlyExit()) && IsOpen()) EndTests();
}

bool COrnCalTmoDialog::ConfirmEarlyExit() {
    const std::wstring name = machine_.Host().GetMachineName();
    return Ui().AskYesNo(name + L"\n\n" + Ui().LoadResString(IDS_LEAVE_WHILE_WAITING), Icon::Warning,
                         DefaultAnswer::Yes);
}

void COrnCalTmoDialog::LeaveTestMode() {
    if (!std::exchange(testsLeft_, true)) machine_.LeaveTestMode();
}

void COrnCalTmoDialog::EndTests() {
    // Set before the write and EndDialog, so that a LeaveTestMode reached through either finds the
    // work done and writes no second record.
    testsLeft_ = true;
    machine_.WriteConfigTable(NormalModeRecord());
    EndDialog(DialogResult::Ok);
}

}  // namespace tarvic::tmo
