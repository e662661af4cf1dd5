#include "VlxApr/AprMachine.h"

#include <algorithm>
#include <utility>

#include "VlxApr/dialogs/OrnCalAprDialog.h"
#include "VlxApr/resource.h"
#include "tables/Hardware.h"

namespace tarvic::apr {
namespace {

enum DescriptorInt : size_t {
    kDefinitionText = 1,
    kSensorList,
    kCommand,
    kState,
    kLearningData,
    kTimeMap,
    kQualityMap,
    kDescriptorInts,
};

constexpr ReportForm kReport{.layout = IDD_REPORT, .list = IDC_REPORT_LIST, .title = IDS_REPORT_TITLE};

constexpr const char* kLambdaSensor = "LAMBDA_0";

}  // namespace

CAprMachine::CAprMachine(const MachineSite& site) : CDocumentMachine(site, kReport) {}

// --- Opening a document

void CAprMachine::Reset() {
    state_ = ConfigState::NotReceived;
    ecuState_ = EcuState::Off;
    learningStarted_ = false;
    timeMap_.ownWrite = qualityMap_.ownWrite = ownCommand_ = {};
}

bool CAprMachine::ReadConfiguration(const std::string& descriptor) {
    const auto ids = ReadDescriptor(host_, descriptor, kDescriptorInts);
    if (!ids || !ReadVariables(*ids)) return false;
    auto definitions = ReadDefinitions(host_, (*ids)[kDefinitionText]);
    if (!definitions) return false;
    definitions_ = std::move(*definitions);

    // The ECU may have been left learning. No mark is set: a notice during the opening would not take it off.
    WriteValueUnowned(commandName_, kStop);
    if (IsLive()) SendUnowned(commandName_);
    return true;
}

bool CAprMachine::ReadVariables(const Ints& ids) {
    if (!ResolveName(host_, ids[kSensorList], sensors_.name) || !ReadSensorList()) return false;
    if (!ResolveName(host_, ids[kCommand], commandName_) || !host_.ReadVariableValue(commandName_)) return false;
    if (!ResolveName(host_, ids[kState], stateName_) || !ReadEcuState()) return false;
    return record_.Open(host_, ids[kLearningData]) && timeMap_.Open(host_, ids[kTimeMap]) &&
           qualityMap_.Open(host_, ids[kQualityMap]);
}

bool CAprMachine::ReadSensorList() {
    const bool read = sensors_.Reload(host_);
    const bool reliable = read && host_.IsSound(sensors_.name);
    sensorIds_.clear();
    if (!reliable) return read;
    for (const SensorRecord& sensor : SensorRecords(sensors_.words)) {
        if (sensor.kind & kFittedInput) sensorIds_.insert(sensor.id);
    }
    return true;
}

bool CAprMachine::ReadEcuState() {
    const auto value = host_.ReadVariableValue(stateName_);
    if (value) ecuState_ = EcuState{*value};
    return value.has_value();
}

// --- Closing

// A learning does not outlive its document: nothing would be left to stop it. The reset stops it once more.
void CAprMachine::OnClosing() {
    if (IsRunning()) StopEcuLearning();
}

// --- Checks

void CAprMachine::Validate() {
    if (!IsOpen()) return;
    if (IsRunning()) {
        CheckRunningAction();
    } else {
        checks_.Run([this] { CheckDocument(); });
    }
}

void CAprMachine::CheckRunningAction() {
    const Findings findings = CheckMapsInUse(timeMap_.words, qualityMap_.words, learningStarted_);
    if (!findings.IsClean()) EndAction();
    Report(IDS_LEARNING_STOPPED, findings);
}

void CAprMachine::CheckDocument() {
    const auto handling = host_.EnterHandler();
    if (!IsOpen()) return;
    const bool received =
        host_.IsKnown(timeMap_.name) && host_.IsKnown(qualityMap_.name) && host_.IsKnown(record_.name);
    const Findings findings = received && IsOpen() ? CheckTables() : Findings();
    ApplyItemStates();
    Report(IDS_LEARNING_IMPOSSIBLE, findings);
}

Findings CAprMachine::CheckTables() {
    Findings findings = CheckLearningTables(record_.words, timeMap_.words, qualityMap_.words);
    state_ = findings.State();
    // An error in a map leaves the learning data's mark as it is.
    if (state_ == ConfigState::FormatUnknown) MarkIfFaulty(host_, record_.name, state_);
    if (findings.IsClean()) MarkUsable(host_, record_.name);
    return findings;
}

// Each record's items need its own sensor and those of all the records before it.
void CAprMachine::ApplyItemStates() {
    const DefinitionRecords records = definitions_;
    bool on = std::ranges::any_of(records, [](const DefinitionRecord& record) { return !record.fncItems.empty(); });
    for (const DefinitionRecord& record : records) {
        on = on && state_ != ConfigState::FormatUnknown && sensorIds_.contains(record.condition);
        SwitchItems(host_, record, on);
    }
}

void CAprMachine::Report(StringId heading, const Findings& findings) {
    SetReport(findings.IsClean() ? L"" : Ui().LoadResString(heading) + L'\n' + findings.Text(Ui()));
}

// --- Notices

void CAprMachine::OnSensorTableChanged(const std::string& variable) {
    if (IsOpen() && variable == sensors_.name && host_.HasChanged(variable) && ReadSensorList()) Validate();
}

void CAprMachine::OnMapChanged(HostMap& map, const std::string& variable) {
    if (!IsOpen() || variable != map.name || map.ownWrite.TakeEcho()) return;
    if (map.ReloadIfChanged(host_, variable)) Validate();
}

void CAprMachine::OnStateChanged(const std::string& variable) {
    if (!IsOpen() || variable != stateName_ || !ReadEcuState()) return;
    if (const auto dialog = Dialog()) {
        dialog->ShowState();
    } else if (!IsRunning() && ecuState_ != EcuState::Off) {
        StopEcuLearning();
    }
}

// Only the dialog may start the ECU.
void CAprMachine::OnCommandChanged(const std::string& variable) {
    if (!IsOpen() || variable != commandName_ || ownCommand_.TakeEcho()) return;
    if (host_.ReadVariableValue(variable).value_or(kStop) != kStop) StopEcuLearning();
}

void CAprMachine::OnLearningDataChanged(const std::string& variable) {
    if (!CanWrite() || variable != record_.name) return;
    auto words = host_.ReadVariableTable16(variable);
    const auto record = words ? LearningRecord::From(std::move(*words)) : std::nullopt;
    const auto dialog = Dialog();
    if (record && dialog) dialog->OnLearningData(*record);
}

// The ECU may have come back with other sensors, and cannot learn without a lambda probe.
void CAprMachine::OnConnect() {
    if (!IsRunning()) return;
    const auto lambda = host_.GetVariableId(kLambdaSensor);
    if (!lambda || !sensorIds_.contains(*lambda)) {
        EndAction();
    } else if (const auto dialog = Dialog()) {
        dialog->OnReconnected();
    }
}

// --- The learning action

void CAprMachine::BeginSetting(const std::string& action) {
    if (!BeginAction(ActionKind::Setting, action)) return;
    CloseDialogs();  // of an action that has been taken over
    if (CheckConnected()) PrepareSetting();
}

void CAprMachine::PrepareSetting() {
    if (AdmitSetting(state_, IDS_NOT_RECEIVED)) OpenLearningDialog();
}

void CAprMachine::OpenLearningDialog() {
    const auto dialog = std::make_shared<COrnCalAprDialog>(*this, Title(IDS_LEARNING_TITLE, L" - "));
    dialog_ = dialog;
    ShowModeless(dialog);
}

std::shared_ptr<COrnCalAprDialog> CAprMachine::Dialog() const {
    auto dialog = dialog_.lock();
    return dialog && dialog->IsOpen() ? dialog : nullptr;
}

void CAprMachine::CancelSetting(const std::string& action) {
    if (!IsRunning(action)) return;
    CMachine::CancelSetting(action);
    learningStarted_ = false;
    StopEcuLearning();
    Validate();
}

void CAprMachine::EndWrite(const std::string& variable) {
    // The action's own transmissions end nothing: it runs until the reset.
    CDocumentMachine::EndWrite(variable);
    const auto dialog = Dialog();
    if (dialog && variable == commandName_) dialog->StartLearning();
}

void CAprMachine::OnLearningStarted() {
    learningStarted_ = true;
    WatchForAction(record_.name);
    WatchForAction(timeMap_.name);
}

void CAprMachine::OnActionEnded() {
    if (const auto dialog = Dialog()) dialog->Stop();
}

// Only for what the action has asked for, or has had from the ECU since the learning started: an error of a
// transmission that concerns neither ends nothing.
void CAprMachine::OnTransmissionError(const std::string& watched, const std::string& variable) {
    if (variable == watched && WatchesTransmission(variable)) ReportWriteError(variable, LabelForm::Ex);
}

// --- Writing

// Also once the document has closed, for an action that is still to be reset: not the action's own write, then.
void CAprMachine::StopEcuLearning() {
    WriteValueUnowned(commandName_, kStop, &ownCommand_);
    if (IsLive()) SendUnowned(commandName_);
}

// Each step of the learning starts only while it runs, and stops at the host call inside which it ends.
void CAprMachine::SendLearningCommand() {
    const Step step = BeginStep();
    if (HasEnded() || !CanWrite() || !WriteValueForAction(commandName_, kLearn, &ownCommand_)) return;
    if (StillInStep(step)) TransmitIfConnected(commandName_, step);
}

void CAprMachine::WriteQualityMap(const CalMapImage& qualities) {
    if (qualities.AsTable() != qualityMap_.words) WriteMap(qualityMap_, qualities.AsTable());
}

void CAprMachine::WriteMap(HostMap& map, const Table& words) {
    const Step step = BeginStep();
    if (HasEnded() || !CanWrite() || !WriteForAction(map, words, &map.ownWrite)) return;
    // A reset from inside the write has checked the map that is now gone.
    if (!IsRunning()) Validate();
    if (StillInStep(step)) TransmitIfConnected(map.name, step);
}

// A lost connection does not end the action: the learning goes on when the ECU is back.
void CAprMachine::TransmitIfConnected(const std::string& variable, const Step& step) {
    const auto connection = host_.GetConnectionState();
    if (!StillInStep(step)) return;
    if (!connection) {
        EndAction();
    } else if (*connection != kNotConnected) {
        Transmit(variable, OnArrival::GoOn);
    }
}

}  // namespace tarvic::apr
