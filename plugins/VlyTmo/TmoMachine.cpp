#include "VlyTmo/TmoMachine.h"

#include <utility>

#include "VlyTmo/LoadingTime.h"
#include "VlyTmo/TestCommandRecord.h"
#include "VlyTmo/dialogs/OrnCalTmoDialog.h"
#include "VlyTmo/resource.h"
#include "base/ScopeExit.h"
#include "host/Variables.h"

namespace tarvic::tmo {
namespace {

enum DescriptorInt : size_t { kCommandVariable = 1, kCoilMap, kDescriptorInts };

constexpr const char* kSupplyVoltage = "ALIM_TENSION_0";

constexpr ReportForm kReport{.layout = IDD_REPORT, .list = IDC_REPORT_LIST, .title = IDS_REPORT_TITLE};

}  // namespace

CTmoMachine::CTmoMachine(const MachineSite& site) : CTableMachine(site, kReport) {}

// --- The document

bool CTmoMachine::ReadUserLists() {
    // Asked for as at any opening, although the test is the same at every level.
    host_.GetAccessLevel();
    return UserLists().Read(host_, {UserLists::Sel});
}

bool CTmoMachine::ReadConfiguration(const std::string& descriptor) {
    const auto ids = ReadDescriptor(host_, descriptor, kDescriptorInts);
    // The coil map only has to be readable: each test reads it anew.
    return ids && config_.Open(host_, (*ids)[kCommandVariable]) && ResolveName(host_, (*ids)[kCoilMap], coilMapName_) &&
           host_.ReadVariableTable16(coilMapName_);
}

void CTmoMachine::CheckConfiguration() {
    Findings findings;
    if (host_.IsKnown(config_.name)) {
        findings = CheckCommandRecord(config_.words);
        state_ = findings.State();
        if (findings.IsClean()) MarkUsable(host_, config_.name);
        MarkIfFaulty(host_, config_.name, findings.State());
    }
    SetReport(findings.Text(Ui()));
}

void CTmoMachine::OnClosing() {
    if (dialog_) dialog_->LeaveTestMode();
}

void CTmoMachine::CancelSetting(const std::string& action) {
    if (dialog_ && IsRunning(action)) dialog_->LeaveTestMode();
    CTableMachine::CancelSetting(action);
}

void CTmoMachine::OnValueChanged(const std::string& variable) {
    if (!IsOpen() || !config_.ReloadIfChanged(host_, variable)) return;
    if (dialog_ && checks_.IsDeferring() && IsNormalMode(config_.words)) dialog_->EndDialog(DialogResult::Ok);
    CheckOrDefer();
}

// --- The test

void CTmoMachine::BeginTest(const std::string& action) {
    if (!BeginAction(ActionKind::Setting, action) || !CheckConnected() || !IsRunning()) return;
    DeferChecks();
    PrepareTest();
}

void CTmoMachine::PrepareTest() {
    const auto coilTime = CoilLoadingTime();
    if (state_ == ConfigState::NotReceived || coilTime == 0) {
        Refuse(IDS_NOT_RECEIVED);
    } else if (state_ == ConfigState::FormatUnknown || !coilTime) {
        Refuse(IDS_FORMAT_UNKNOWN);
    } else {
        OpenTestDialog(*coilTime);
    }
}

std::optional<uint16_t> CTmoMachine::CoilLoadingTime() {
    if (!host_.IsKnown(coilMapName_)) return 0;
    const auto map = CheckMapLayout(host_.ReadVariableTable16(coilMapName_).value_or(Words()));
    if (!map) return std::nullopt;
    const auto millivolts = host_.ReadVariableValue(kSupplyVoltage);
    if (!millivolts) return std::nullopt;
    return InterpolateLoadingTime(*map, *millivolts);
}

void CTmoMachine::OpenTestDialog(uint16_t coilTime) {
    std::wstring title = Title(IDS_TEST_TITLE);
    COrnCalTmoDialog dialog(*this, std::move(title), IsTestMode(config_.words), coilTime);
    const auto tracking = ScopedValue(dialog_, &dialog);
    if (RunDialog(dialog)) RequestTransmission(config_.name);
}

bool CTmoMachine::SendTestCommand(const Table& record) {
    if (!CanWrite() || HasWritten() || (record == config_.words && !lastCommandFailed_)) return true;
    const bool accepted = SendCommandForAction(config_.name, record);
    lastCommandFailed_ = !accepted;
    return accepted;
}

void CTmoMachine::LeaveTestMode() {
    if (!IsOpen()) return;
    // The host may hold a record whose change notice has not come yet. A failed read leaves the copy as it was.
    config_.Reload(host_);
    if (!IsOpen() || !HoldsTheEcuInTest(config_.words)) return;
    // Not the action's write: the action may have been reset, and the end of this transmission must not end it.
    if (WriteUnowned(config_.name, NormalModeRecord()) && IsLive() && IsConnected()) SendUnowned(config_.name);
}

// --- The link to the ECU, which drops while it changes mode

void CTmoMachine::OnConnect() {
    if (IsOpen() && IsLive() && dialog_) dialog_->LeaveWaitingState();
}

void CTmoMachine::OnDisconnect() {
    if (!IsOpen() || !IsLive()) return;
    UnlinkVariable(host_, config_.name);
    if (dialog_) dialog_->OnMachineDisconnected();
}

}  // namespace tarvic::tmo
