/*
 * Checks and edits the two levels of the race switch against the range of its measure variable.
 * Opening and a change of the sensor table both look up the measure first and check the levels
 * afterwards, because the check and the dialog both rely on measure_. The verdict of the check
 * stays in state_, which later decides whether the dialog opens on the stored levels or on
 * repaired ones.
 */
#include "VlyRsw/RswMachine.h"

#include "VlyRsw/RaceSwitchLevels.h"
#include "VlyRsw/dialogs/OrnCalRswDialog.h"
#include "VlyRsw/resource.h"
#include "tables/Hardware.h"

namespace tarvic::rsw {
namespace {

enum DescriptorInt : size_t { kLevels = 1, kSensorList, kInput, kDescriptorInts };

constexpr ReportForm kReport{.layout = IDD_REPORT, .list = IDC_REPORT_LIST, .title = IDS_REPORT_TITLE};

}  // namespace

CRswMachine::CRswMachine(const MachineSite& site) : CTableMachine(site, kReport) {}

bool CRswMachine::ReadConfiguration(const std::string& descriptor) {
    const auto ids = ReadDescriptor(host_, descriptor, kDescriptorInts);
    if (!ids) return false;
    input_ = (*ids)[kInput];
    return config_.Open(host_, (*ids)[kLevels]) && host_.GetVariableName(input_) &&
           sensors_.Open(host_, (*ids)[kSensorList]);
}

void CRswMachine::OnOpened() {
    FindMeasureVariable();
    Check();
}

void CRswMachine::OnClosed() {
    config_.words = {};
    sensors_.words = {};
}

void CRswMachine::OnSensorTableChanged(const std::string& variable) {
    if (!IsOpen() || !sensors_.ReloadIfChanged(host_, variable)) return;
    FindMeasureVariable();
    CheckOrDefer();
}

// Tells two failures apart: measure_ holds nothing if the sensor list is not sound or the input is
// not found or not calculated, but an empty name if the input is calculated and its measure has no
// name. In the second case CheckLevels still checks the levels.
void CRswMachine::FindMeasureVariable() {
    measure_.reset();
    if (!host_.IsSound(sensors_.name)) return;
    const auto sensor = FindSensor(sensors_.words, input_);
    if (sensor && (sensor->kind & kCalculatedInput)) measure_ = host_.GetVariableName(sensor->measure).value_or("");
}

void CRswMachine::CheckConfiguration() {
    const Findings findings = CheckLevels();
    MarkIfFaulty(host_, config_.name, state_);
    SetReport(findings.Text(Ui()));
}

Findings CRswMachine::CheckLevels() {
    const auto measure = measure_;
    // Levels without a measure mean nothing to the ECU, so nothing can be wrong with them.
    if (!measure) state_ = ConfigState::NotReceived;
    if (!host_.IsKnown(config_.name)) return {};

    Findings findings;
    if (measure) {
        const Table levels = config_.words;
        const bool hasFormat = levels.HasWords(RaceSwitchLevels::kWords);
        // The range is only asked for when the table has the right length; otherwise the format
        // error is the one finding.
        findings = CheckLevelsTable(levels, hasFormat ? host_.GetVariableRange(*measure) : std::nullopt);
        state_ = findings.State();
    }
    if (findings.IsClean()) MarkUsable(host_, config_.name);
    return findings;
}

void CRswMachine::BeginSetting(const std::string& action) {
    if (BeginEditing(ActionKind::Setting, action)) CheckSwitchInput();
}

// Goes by the levels table alone: a missing measure does not keep the dialog from opening.
void CRswMachine::CheckSwitchInput() {
    if (host_.IsKnown(config_.name)) {
        OpenSettingDialog();
    } else {
        Refuse(IDS_NOT_RECEIVED);
    }
}

void CRswMachine::OpenSettingDialog() {
    const std::wstring title = Title(IDS_SETTING_TITLE);
    const std::string measure = measure_.value_or("");
    // With no range to go by, the whole word is offered: that leaves the stored levels as they are.
    const Range range = host_.GetVariableRange(measure).value_or(kWordRange);
    // The repair is run here and also handed to Edit, so it captures copies: a later check that
    // changes state_ does not alter it. With a range of 100 to 900 and a state that is not Usable,
    // a stored level of 950 becomes 900.
    TableRepair repair = [state = state_, range](const Table& levels) {
        return std::optional(EditableLevels(levels, state, range));
    };
    const Table levels = *repair(config_.held);
    Edit(COrnCalRswDialog(host_, title, levels, measure, range), std::move(repair));
}

StringId CRswMachine::LayoutChangedMessage() const { return IDS_UNKNOWN_CONFIGURATION; }

}  // namespace tarvic::rsw
