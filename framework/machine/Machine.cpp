#include "machine/Machine.h"

#include <utility>

#include "base/ScopeExit.h"

namespace tarvic {
namespace {

// A write, with the mark set around it if there is one.
template <class Write>
std::optional<ActionResult> Marked(OwnWriteMark* mark, Write write) {
    return mark ? mark->During(write) : write();
}

}  // namespace

CMachine::CMachine(const MachineSite& site) : host_(site.link, site.index, site.ui), index_(site.index) {}

CMachine::~CMachine() { CloseDialogs(); }

void CMachine::CancelSetting(const std::string& action) {
    if (!IsRunning(action)) return;
    CloseDialogs();
    RunDeferredChecks();
    ClearAction();
}

void CMachine::EndWrite(const std::string& variable) {
    if (IsRunning() && action_.Arrived(variable)) EndAction();
}

void CMachine::OnWriteError(const std::string& variable) {
    if (WatchesTransmission(variable)) ReportWriteError(variable, TransmissionLabel());
}

void CMachine::EndAction() {
    if (action_.End()) OnActionEnded();
}

bool CMachine::IsConnected() { return host_.GetConnectionState().value_or(kNotConnected) != kNotConnected; }

std::wstring CMachine::Title(const std::wstring& text, const wchar_t* separator) {
    return text + separator + host_.GetMachineName();
}

std::wstring CMachine::Title(StringId text, const wchar_t* separator) {
    return Title(Ui().LoadResString(text), separator);
}

bool CMachine::BeginAction(ActionKind kind, const std::string& action) {
    // The host counts one end for each start of a name. Should that name be ended while the box below is open, by a
    // start that came in under it or by the running action, this start has had its end.
    const uint32_t ends = action_.EndsOf(action);
    if (!HasDocument() || IsRunning()) {
        const bool busy = HasDocument();
        host_.ShowMachineMessage(Ui().LoadResString(busy ? IDS_OTHER_ACTION_RUNNING : IDS_MAJOR_ERROR));
        if (action_.EndsOf(action) != ends) return false;
        // Whether there is an action to take over is only known once the box has closed.
        if (!busy || !HasDocument() || !IsRunning(kind)) {
            const bool endsRunning = IsRunning(action) && !action_.HasEnded();
            action_.EndRefused(action);
            if (endsRunning) OnActionEnded();
            return false;
        }
    }
    if (IsRunning()) {
        action_.TakeOver(action);
    } else {
        action_.Begin(kind, action);
    }
    return true;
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

    const uint32_t serial = action_.Serial();
    modalDialogs_.push_back(&dialog);
    const ScopeExit forget([&] { std::erase(modalDialogs_, &dialog); });
    if (dialog.DoModal() == DialogResult::Ok) return CanWrite();
    // A dialog that has been taken over leaves the action to the newer one.
    if (action_.Serial() == serial) EndAction();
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

bool CMachine::WriteForAction(HostTable& table, const Table& words, OwnWriteMark* mark) {
    if (!WriteForAction(table.name, words, mark)) return false;
    // The host's change notice will say the same, unless it sends none.
    table.words = table.held = words;
    return true;
}

bool CMachine::WriteForAction(const std::string& name, std::span<const uint16_t> words, OwnWriteMark* mark) {
    if (!CanWrite()) return false;
    if (!WriteUnowned(name, words, mark)) {
        EndAction();
        return false;
    }
    if (IsRunning()) action_.OnWritten();
    return true;
}

bool CMachine::WriteValueForAction(const std::string& name, int32_t value, OwnWriteMark* mark) {
    if (!CanWrite()) return false;
    if (!WriteValueUnowned(name, value, mark)) {
        EndAction();
        return false;
    }
    return true;
}

std::optional<Table> CMachine::Merge(HostTable& table, const DialogOrigin& origin, const Table& edited,
                                     const std::optional<Subject>& subject) {
    auto [stopped, merged] = ReadAndRebase(table, origin, edited);
    if (stopped) return std::nullopt;
    if (!merged) Refuse(LayoutChangedMessage(), subject);
    return merged;
}

bool CMachine::ReadForMerge(HostTable& table, const DialogOrigin& origin, const std::optional<Subject>& subject) {
    if (!ReadAgain(table)) return false;
    if (origin.sameLayout(origin.found, table.words)) return true;
    Refuse(LayoutChangedMessage(), subject);
    return false;
}

CMachine::Rebased CMachine::ReadAndRebase(HostTable& table, const DialogOrigin& origin, const Table& edited) {
    if (!ReadAgain(table)) return {.stopped = true};
    const Table now = table.words;
    auto rebased = Rebase(origin, edited, now);
    // A repair may ask the host for ranges and names, which may have reset the action.
    if (!CanWrite()) return {.stopped = true};
    return {.table = std::move(rebased)};
}

bool CMachine::ReadAgain(HostTable& table) {
    if (!CanWrite()) return false;
    // The host may have changed the table without a notice yet, or from inside a call that the dialog made.
    if (!table.Reload(host_)) {
        EndAction();
        return false;
    }
    return CanWrite();
}

std::optional<bool> CMachine::WriteEdit(HostTable& table, const DialogOrigin& origin, const Table& edited,
                                        bool evenIfUnchanged, const std::optional<Subject>& subject) {
    if (!CanWrite()) return std::nullopt;
    // A dialog that changed nothing, and has no repair to do again to what the host holds now, has nothing to write.
    if (!evenIfUnchanged && !origin.repair && edited == origin.opened && edited == origin.found) return false;
    const auto merged = Merge(table, origin, edited, subject);
    if (!merged) return std::nullopt;
    if (!evenIfUnchanged && *merged == table.words) return false;
    if (!WriteForAction(table, *merged)) return std::nullopt;
    return true;
}

void CMachine::FinishEdit(const std::string& variable, bool written) {
    const Step step = BeginStep();
    const bool transmits = written && CanWrite() && IsLive() && IsConnected();
    // An end, a reset or a take-over from inside the query leaves this write nothing more to do. A document closed
    // meanwhile has nothing transmitted, and its action is ended here.
    if (Interrupted(step)) return;
    if (transmits && CanWrite()) {
        Transmit(variable);
    } else if (!action_.IsWaiting()) {
        // Else the end of what a newer dialog had transmitted ends the action.
        EndAction();
    }
}

bool CMachine::Transmit(const std::string& variable, OnArrival arrival) {
    return Transmit(NameList{variable}, arrival);
}

bool CMachine::Transmit(const NameList& variables, OnArrival arrival) {
    for (const std::string& variable : variables) action_.Await(variable, arrival);
    for (size_t sent = 0; sent < variables.size(); ++sent) {
        // The host may have reset the action, or closed the document, from inside the last request.
        if (sent > 0 && !CanWrite()) return false;
        if (!SendUnowned(variables[sent])) {
            EndAction();
            return false;
        }
    }
    return true;
}

bool CMachine::SendCommandForAction(const std::string& name, std::span<const uint16_t> words) {
    if (!CanWrite()) return false;
    const Step step = BeginStep();
    if (!WriteUnowned(name, words)) return false;
    if (!IsLive() || !StillInStep(step) || !IsConnected() || !StillInStep(step)) return true;
    action_.Await(name, OnArrival::GoOn);
    return SendUnowned(name);
}

bool CMachine::AskForAction(const std::string& name) {
    if (!CanWrite()) return false;
    action_.Watch(name);
    return host_.SendVariableMode1(name);
}

bool CMachine::WriteUnowned(const std::string& name, std::span<const uint16_t> words, OwnWriteMark* mark) {
    return host_.Settle(Marked(mark, [&] { return host_.TryWriteVariableTable({}, name, words); }));
}

bool CMachine::WriteValueUnowned(const std::string& name, int32_t value, OwnWriteMark* mark) {
    return host_.Settle(Marked(mark, [&] { return host_.TryWriteVariableValue({}, name, value); }));
}

bool CMachine::SendUnowned(const std::string& name) { return host_.SendVariable({}, name); }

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
