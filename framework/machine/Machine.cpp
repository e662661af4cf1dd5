#include "machine/Machine.h"

#include <utility>

#include "base/ScopeExit.h"

namespace tarvic {

CMachine::CMachine(const MachineSite& site) : host_(site.link, site.index, site.ui), index_(site.index) {}

CMachine::~CMachine() { CloseDialogs(); }

void CMachine::CancelSetting(const std::string& action) {
    if (!IsRunning(action)) return;
    CloseDialogs();
    RunDeferredChecks();
    ClearAction();
}

void CMachine::EndWrite(const std::string& variable) {
    if (IsRunning() && AwaitsTransmission(variable)) EndAction();
}

void CMachine::OnWriteError(const std::string& variable) {
    if (IsRunning() && AwaitsTransmission(variable)) ReportWriteError(variable);
}

bool CMachine::IsConnected() { return host_.GetConnectionState().value_or(kNotConnected) != kNotConnected; }

std::wstring CMachine::Title(const std::wstring& text, const wchar_t* separator) {
    return text + separator + host_.GetMachineName();
}

std::wstring CMachine::Title(StringId text, const wchar_t* separator) {
    return Title(Ui().LoadResString(text), separator);
}

bool CMachine::BeginAction(ActionKind kind, const std::string& action) {
    if (!HasDocument() || IsRunning()) {
        const bool busy = HasDocument();
        host_.ShowMachineMessage(Ui().LoadResString(busy ? IDS_OTHER_ACTION_RUNNING : IDS_MAJOR_ERROR));
        // Whether there is an action to take over is only known once the box has closed.
        if (!busy || !HasDocument() || !IsRunning(kind)) {
            host_.EndAction(action);
            return false;
        }
    }
    running_ = kind;
    actionName_ = action;
    return true;
}

void CMachine::ClearAction() {
    running_.reset();
    written_.reset();
}

std::wstring CMachine::LabelLine(const std::optional<Subject>& subject) {
    const auto label = subject ? host_.GetVariableLabel(subject->variable, subject->form) : std::nullopt;
    return label ? Ui().Widen(*label) + L'\n' : L"";
}

void CMachine::Refuse(StringId message, const std::optional<Subject>& subject) {
    host_.ShowMachineMessage(LabelLine(subject) + Ui().LoadResString(message));
    EndAction();
}

bool CMachine::AdmitSetting(ConfigState state, StringId notReceived, const std::optional<Subject>& subject) {
    if (IsReadable(state)) return true;
    Refuse(state == ConfigState::NotReceived ? notReceived : IDS_FORMAT_UNKNOWN, subject);
    return false;
}

bool CMachine::CheckConnected() {
    if (IsConnected()) return true;
    Refuse(IDS_CONNECTION_OFF);
    return false;
}

bool CMachine::RunDialog(CDialog& dialog) {
    // The reset may have come during the host calls that prepared the dialog.
    if (!CanWrite()) dialog.EndDialog(DialogResult::Cancel);

    modalDialogs_.push_back(&dialog);
    const ScopeExit forget([&] { std::erase(modalDialogs_, &dialog); });
    if (dialog.DoModal() == DialogResult::Ok) return CanWrite();
    EndAction();
    return false;
}

bool CMachine::ShowModeless(const std::shared_ptr<CDialog>& dialog) {
    CloseDialogs();
    if (CanWrite()) {
        modelessDialog_ = dialog;
        if (Ui().CreateModeless(dialog) && dialog->IsOpen()) {
            dialog->Window().Show(kWholeWindow, true);
            return true;
        }
    }
    EndAction();
    return false;
}

void CMachine::CloseDialogs() {
    for (CDialog* dialog : std::vector(modalDialogs_)) dialog->EndDialog(DialogResult::Cancel);
    if (const auto dialog = std::exchange(modelessDialog_, nullptr)) dialog->EndDialog(DialogResult::Cancel);
}

bool CMachine::WriteForAction(const std::string& name, const Table& table) {
    if (!CanWrite()) return false;
    if (!host_.WriteVariableTable(name, table)) {
        EndAction();
        return false;
    }
    if (IsRunning()) written_ = name;
    return true;
}

void CMachine::RequestTransmission(const std::string& variable) {
    if (written_ && IsLive() && IsConnected()) {
        Transmit(variable);
    } else {
        EndAction();
    }
}

bool CMachine::Transmit(const std::string& variable) {
    if (host_.SendVariable(variable)) return true;
    EndAction();
    return false;
}

void CMachine::ReportWriteError(const std::string& variable, std::optional<LabelForm> label) {
    const auto code = host_.GetTransmissionError(variable);
    if (code == 0) return;
    if (code) {
        std::wstring text = label ? LabelLine(Subject{variable, *label}) : L"";
        text += Ui().LoadResString(IDS_TRANSMISSION_ERROR) + L'\n';
        if (const auto error = host_.GetTransmissionErrorText(variable)) text += *error + L'\n';
        host_.ShowMachineMessage(text + Ui().LoadResString(IDS_ACTION_ABORTED));
    }
    EndAction();
}

}  // namespace tarvic
