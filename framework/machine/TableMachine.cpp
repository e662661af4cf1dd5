/*
 * Keeps the copy of one configuration table in step with the host and decides when it is checked.
 * A change notice reloads the copy, then checks it at once or puts the check off. BeginEditing and
 * PrepareScaleSetting defer checks while their action runs, and RunDeferredChecks catches up at
 * its reset. WriteConfigTable and Commit stop the deferring once an edit is settled. Whichever way
 * a check is started, it goes through CheckIfOpen.
 */
#include "machine/TableMachine.h"

#include <utility>

namespace tarvic {

void CTableMachine::OnValueChanged(const std::string& variable) {
    // TakeEcho is asked last, so a notice for another variable or a closed document does not reach
    // the mark that ReplaceConfigTable passes to its write.
    if (!IsOpen() || variable != config_.name || ownWrite_.TakeEcho()) return;
    if (config_.ReloadIfChanged(host_, variable)) CheckOrDefer();
}

// False means that nothing differed or that the write could not be done; only in the second case
// do checks stay deferred.
bool CTableMachine::WriteConfigTable(const Table& edited, bool evenIfUnchanged) {
    if (!CanWrite()) return false;
    const bool changed = evenIfUnchanged || edited != config_.words;
    if (changed && !WriteForAction(config_, edited)) return false;
    checks_.StopDeferring();
    return changed;
}

void CTableMachine::CheckIfOpen() {
    // A check that was put off may be that of a document opened since, and starts afresh.
    const auto handling = host_.EnterHandler();
    if (IsOpen()) CheckConfiguration();
}

void CTableMachine::Check() {
    checks_.Run([this] { CheckIfOpen(); });
}

void CTableMachine::CheckOrDefer() {
    checks_.RunOrDefer([this] { CheckIfOpen(); });
}

void CTableMachine::RunDeferredChecks() {
    checks_.RunDeferred([this] { CheckIfOpen(); });
}

void CTableMachine::DeferChecks() {
    // The reset may have come already, and no other would make up for a deferred check.
    if (IsRunning()) checks_.Defer();
}

bool CTableMachine::BeginEditing(ActionKind kind, const std::string& action) {
    if (!BeginAction(kind, action)) return false;
    DeferChecks();
    return true;
}

std::optional<Table> CTableMachine::AdmitEditing(size_t words, StringId notReceived,
                                                 const std::optional<Subject>& subject) {
    if (!AdmitSetting(StateForEditing(state_, config_.words, words), notReceived, subject)) return std::nullopt;
    return config_.words;
}

std::optional<CTableMachine::ScaleSetting> CTableMachine::PrepareScaleSetting(const std::string& action,
                                                                              const NameList& maps, size_t words,
                                                                              StringId notReceived) {
    if (!BeginAction(ActionKind::Scales, action)) return std::nullopt;
    const auto name = host_.GetFunctionVariableName(action);
    const auto map = name ? FindNameIndex(maps, *name) : std::nullopt;
    // The host calls above may have reset the action or closed the document.
    if (!map || !CanWrite()) {
        EndAction();
        return std::nullopt;
    }
    DeferChecks();
    // A refusal has already ended the action inside AdmitSetting.
    auto table = AdmitEditing(words, notReceived, Subject{*name});
    if (!table) return std::nullopt;
    const std::wstring label = Ui().Widen(host_.GetVariableLabel(*name).value_or(""));
    return ScaleSetting{*map, std::move(*table), Title(label)};
}

void CTableMachine::Commit(const DialogOrigin& origin, const Table& edited, bool evenIfUnchanged) {
    const auto written = WriteEdit(config_, origin, edited, evenIfUnchanged);
    // Nothing to write (false) stops the deferring too; only nullopt leaves it.
    if (written) checks_.StopDeferring();
    if (IsRunning()) FinishEdit(config_.name, written.value_or(false));
}

bool CTableMachine::ReplaceConfigTable(const Table& table) {
    if (!IsOpen()) return false;
    // After a failed write, words has the new table while held keeps the earlier one.
    config_.words = table;
    if (!WriteUnowned(config_.name, table, &ownWrite_)) return false;
    config_.held = table;
    return true;
}

void CTableMachine::Reset() {
    state_ = ConfigState::NotReceived;
    checks_.ForgetDeferred();
    ownWrite_ = {};
}

}  // namespace tarvic
