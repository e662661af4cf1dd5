#include "VlxGea/GeaMachine.h"

#include <algorithm>
#include <utility>

#include "VlxGea/GearCheck.h"
#include "VlxGea/GearRepair.h"
#include "VlxGea/dialogs/OrnCalGeaDialog.h"
#include "VlxGea/dialogs/OrnCalRecDialog.h"
#include "VlxGea/dialogs/OrnCliGeaDialog.h"
#include "base/ScopeExit.h"
#include "dialogs/OrnCalMapDialog.h"

namespace tarvic::gea {
namespace {

enum DescriptorInt : size_t {
    kDefinitionText = 1,
    kGearTable,
    kSensorList,
    kCommandList,
    kPositionInput,
    kSwitchInput,
    kGearLevel,
    kFirstMap,
    kMaximumGears = size_t{kFirstMap} + kMapCount,
    kFeatures,
    kDescriptorInts
};

constexpr uint32_t kSettingRightsLevel = 5;
constexpr std::initializer_list<uint16_t> kThrottleMotorCommands{10248, 10249};

constexpr ReportForm kReport{.layout = IDD_REPORT, .list = IDC_REPORT_LIST, .title = IDS_REPORT_TITLE};
constexpr MapDialogForm kMapDialog{.layout = IDD_MAP, .vertical = IDC_MAP_VERTICAL, .horizontal = IDC_MAP_HORIZONTAL};

// Gives a calculated switch input the switch type that it needs, when the table has none. True when it did.
bool CompleteSwitchType(GearTable& gears, bool calculatedSwitch) {
    if (!calculatedSwitch || gears.HasAny(kSwitchTypes)) return false;
    gears.Set(kAnalogSwitch, true);
    return true;
}

// What the check makes of a document's table before it checks it: an older table is converted, and the switch type
// completed.
std::optional<GearTable> UpdatedGearTable(const Table& table, bool calculatedSwitch) {
    auto gears = GearTable::From(table);
    if (!gears) gears = GearTable::FromOlderFormat(table);
    if (gears) CompleteSwitchType(*gears, calculatedSwitch);
    return gears;
}

}  // namespace

CGeaMachine::CGeaMachine(const MachineSite& site) : CTableMachine(site, kReport) {}

// --- The document

bool CGeaMachine::ReadUserLists() {
    settingRights_ = HasAccessLevel(host_, kSettingRightsLevel);
    return rules_.ReadStandard(host_, IDS_NO_DATA);
}

bool CGeaMachine::ReadConfiguration(const std::string& descriptor) {
    const auto read = ReadDescriptor(host_, descriptor, kDescriptorInts);
    if (!read) return false;
    const std::span ints(*read);
    positionId_ = ints[kPositionInput];
    switchId_ = ints[kSwitchInput];

    const bool complete = ReadCapabilities(ints[kMaximumGears], ints[kFeatures]) &&
                          config_.Open(host_, ints[kGearTable]) && ResolveName(host_, positionId_, positionName_) &&
                          host_.GetVariableName(switchId_) && ResolveName(host_, ints[kGearLevel], levelName_) &&
                          ReadMapNames(ints.subspan(kFirstMap, kMapCount)) && sensors_.Open(host_, ints[kSensorList]) &&
                          commands_.Open(host_, ints[kCommandList]);
    auto definitions = complete ? ReadDefinitions(host_, ints[kDefinitionText]) : std::nullopt;
    if (definitions) definitions_ = std::move(*definitions);
    return definitions.has_value();
}

bool CGeaMachine::ReadCapabilities(int32_t maximumGears, int32_t features) {
    if (maximumGears < 1 || (features & ~kKnownFlags) || !(features & kSwitchTypes)) return false;
    gearbox_ = {.maximumGears = std::min(static_cast<size_t>(maximumGears), GearTable::kMostGears),
                .allowedFlags = static_cast<uint16_t>(features)};
    return true;
}

bool CGeaMachine::ReadMapNames(std::span<const VariableId> ids) {
    for (size_t map = 0; map < kMapCount; ++map) {
        const auto name = host_.GetVariableName(ids[map]);
        if (!name && kMaps[map].MustExist(gearbox_)) return false;
        mapNames_[map] = name && settingRights_ ? *name : "";
    }
    return true;
}

void CGeaMachine::OnOpened() {
    AnalyseSensors();
    AnalyseCommands();
    Check();
}

void CGeaMachine::OnClosed() {
    definitions_.clear();
    mapNames_ = {};
    config_.words = sensors_.words = commands_.words = {};
}

void CGeaMachine::OnValueChanged(const std::string& variable) {
    if (IsOpen() && config_.ReloadIfChanged(host_, variable) && !ownWrite_.TakeEcho()) CheckOrDefer();
}

void CGeaMachine::OnSensorTableChanged(const std::string& variable) {
    if (!IsOpen() || !sensors_.ReloadIfChanged(host_, variable)) return;
    AnalyseSensors();
    CheckOrDefer();
}

void CGeaMachine::OnCommandTableChanged(const std::string& variable) {
    if (!IsOpen() || !commands_.ReloadIfChanged(host_, variable)) return;
    AnalyseCommands();
    CheckOrDefer();
}

// --- What is wired to the ECU

void CGeaMachine::AnalyseSensors() {
    sensorAnalysis_.Run([this] {
        gearbox_.position = gearbox_.shiftSwitch = {};
        if (!host_.IsSound(sensors_.name)) return;
        for (const SensorRecord& sensor : SensorRecords(sensors_.words)) {
            if (sensor.id == positionId_) {
                gearbox_.position = DescribeInput(sensor);
            } else if (sensor.id == switchId_) {
                gearbox_.shiftSwitch = DescribeInput(sensor);
            }
        }
    });
}

Input CGeaMachine::DescribeInput(const SensorRecord& sensor) {
    Input input{.kind = sensor.kind};
    if (input.IsCalculated()) input.measure = host_.GetVariableName(sensor.measure).value_or("");
    return input;
}

void CGeaMachine::AnalyseCommands() {
    gearbox_.motorisedThrottle =
        host_.IsSound(commands_.name) && HasAnyCommand(commands_.words, kThrottleMotorCommands);
}

// --- The check

void CGeaMachine::CheckConfiguration() {
    Findings findings;
    if (const auto gears = CheckTable(findings)) {
        SetMapInputs(*gears, findings);
    } else {
        ResetMapInputs();
    }
    if (!IsOpen()) return;
    if (state_ == ConfigState::Usable) MarkUsable(host_, config_.name);
    MarkIfFaulty(host_, config_.name, state_);
    SwitchDefinitionItems();
    SetReport(findings.Text(Ui()));
}

// Answers the table if there is one to check and nothing is wrong with it.
std::optional<GearTable> CGeaMachine::CheckTable(Findings& findings) {
    const bool known = host_.IsKnown(config_.name);
    if (!gearbox_.HasPositionInput()) {
        // The ECU then runs no gearbox, so nothing can be wrong with the table.
        if (known) MarkUsable(host_, config_.name);
        state_ = ConfigState::NotReceived;
        return std::nullopt;
    }
    if (!known) return std::nullopt;

    const auto gears = CurrentTable();
    if (gears) {
        findings = CheckGearTable(host_, Gearbox(gearbox_), *gears);
    } else {
        findings.AddUnknownFormat(IDS_UNKNOWN_CONFIGURATION);
    }
    state_ = findings.State();
    const bool clean = findings.IsClean();
    if (gears && config_.words != config_.held) {
        // The host has refused the conversion or the completion, which the check went by all the same.
        findings.AddNotice(GearTable::From(config_.held) ? IDS_NO_SWITCH_TYPE : IDS_UNKNOWN_CONFIGURATION);
    }
    return clean ? gears : std::nullopt;
}

// A document's table is brought up to date first, and written; an ECU's is taken as it is. The check goes by the
// table brought up to date, even if the host refuses to take it.
std::optional<GearTable> CGeaMachine::CurrentTable() {
    auto gears = GearTable::From(config_.words);
    if (IsLive()) return gears;
    if (!gears) {
        gears = GearTable::FromOlderFormat(config_.words);
        if (!gears || !WriteOwnTable(*gears)) return std::nullopt;
    }
    if (CompleteSwitchType(*gears, gearbox_.shiftSwitch.IsCalculated()) && !WriteOwnTable(*gears)) return std::nullopt;
    return gears;
}

// Whether the copy is the table now, written or refused: under the error box it may have been read again, or dropped.
bool CGeaMachine::WriteOwnTable(const GearTable& gears) {
    ReplaceConfigTable(gears.AsTable());
    // Only a notice from inside the write is known to be its echo. A later one is checked like any other.
    ownWrite_.TakeEcho();
    return config_.words == gears.AsTable();
}

TableRepair CGeaMachine::AsChecked() const {
    if (config_.words == config_.held) return {};
    return [calculated = gearbox_.shiftSwitch.IsCalculated()](const Table& table) -> std::optional<Table> {
        const auto gears = UpdatedGearTable(table, calculated);
        return gears ? std::optional(gears->AsTable()) : std::nullopt;
    };
}

void CGeaMachine::SetMapInputs(const GearTable& gears, Findings& findings) {
    const auto checkedInput = [&](const GearMap& map, size_t word) {
        const VariableId id = map.IsInUse(gearbox_, gears) ? gears.AsTable().Id(word) : kNoVariable;
        if (id == kNoVariable || NameIfListed(host_, id, rules_.offered)) return id;
        findings.AddError(map.badInput);
        state_ = findings.State();
        return kNoVariable;
    };
    for (const MapIndex index : kMapsInTableOrder) {
        const GearMap& map = kMaps[index];
        const std::string name = mapNames_[index];
        if (name.empty()) continue;
        const VariableId vertical = checkedInput(map, map.vertical);
        host_.SetMapVerticalInput(name, vertical);
        if (!map.horizontal) continue;
        const VariableId horizontal = checkedInput(map, *map.horizontal);
        host_.SetMapHorizontalInput(name, horizontal);
    }
}

void CGeaMachine::ResetMapInputs() {
    for (size_t index = 0; index < kMapCount; ++index) {
        const std::string name = mapNames_[index];
        if (name.empty()) continue;
        host_.SetMapVerticalInput(name, kNoVariable);
        if (kMaps[index].horizontal) host_.SetMapHorizontalInput(name, kNoVariable);
    }
}

// The items are those of the downshift, which only an analog switch can signal.
void CGeaMachine::SwitchDefinitionItems() {
    const auto gears = GearTable::From(config_.words);
    const bool on = state_ == ConfigState::Usable && gears && gears->HasAny(kAnalogSwitch);
    for (const DefinitionRecord& record : DefinitionRecords(definitions_)) SwitchItems(host_, record, on);
}

// --- The gearbox setting

template <class Dialog>
void CGeaMachine::OpenSettingDialog() {
    std::wstring title = Title(IDS_SETTING_TITLE);
    // The conversion or completion that the host refused, and the repair of a table that is not usable, are done
    // again at OK.
    const auto normalise = [this, gearbox = gearbox_, state = state_, checked = AsChecked()](const Table& table) {
        const Table updated = checked ? checked(table).value_or(table) : table;
        return NormaliseGearTable(host_, gearbox, updated, state);
    };
    Dialog dialog(*this, std::move(title), normalise(config_.held));
    const auto tracking = ScopedValue(settingDialog_, &dialog);
    Edit(dialog, [normalise](const Table& table) { return std::optional(normalise(table).AsTable()); });
}

void CGeaMachine::BeginSetting(const std::string& action) {
    if (BeginEditing(ActionKind::Setting, action)) PrepareSetting();
}

void CGeaMachine::PrepareSetting() {
    if (!host_.IsKnown(config_.name)) {
        Refuse(IDS_NOT_RECEIVED);
    } else if (settingRights_) {
        OpenSettingDialog<COrnCalGeaDialog>();
    } else if (state_ != ConfigState::FormatUnknown) {
        OpenSettingDialog<COrnCliGeaDialog>();
    } else {
        Refuse(IDS_MAJOR_ERROR);
    }
}

void CGeaMachine::OnLevelChanged(const std::string& variable) {
    if (IsRunning(ActionKind::Setting) && variable == levelName_) ReadGearPosition();
}

void CGeaMachine::ReadGearPosition() {
    if (const auto level = host_.ReadVariableValue(std::string(levelName_))) gearPosition_ = *level;
}

COrnCalRecDialog* CGeaMachine::OpenRecording(const std::string& action) const {
    return IsRunning(action) && settingDialog_ ? settingDialog_->OpenRecording() : nullptr;
}

void CGeaMachine::OnTimerTick(const std::string& action) {
    if (auto* const recording = OpenRecording(action)) recording->OnTimerTick();
}

void CGeaMachine::OnDisconnect(const std::string& action) {
    if (auto* const recording = OpenRecording(action)) recording->Abandon(IDS_CONNECTION_OFF);
}

// --- The scale inputs of a map

void CGeaMachine::BeginScaleSetting(const std::string& action) {
    if (!BeginAction(ActionKind::Scales, action)) return;
    const std::string name = FindActionVariable(host_, action).value_or("");
    const auto map = FindNameIndex(mapNames_, name);
    if (name.empty() || !map || !CanWrite()) return EndAction();
    DeferChecks();

    // The state may be that of an earlier table, since checks wait while an action runs.
    const auto gears = GearTable::From(config_.words);
    if (state_ == ConfigState::Usable && gears) {
        OpenScaleDialog(*map, *gears);
    } else {
        Refuse(state_ == ConfigState::NotReceived ? IDS_NOT_RECEIVED : IDS_CONFIGURE_FIRST);
    }
}

void CGeaMachine::OpenScaleDialog(size_t map, const GearTable& gears) {
    const std::string name = mapNames_[map];
    const std::wstring title = Title(Ui().Widen(host_.GetVariableLabel(name).value_or("")));
    const auto horizontal = kMaps[map].horizontal;
    Edit(COrnCalMapDialog(host_, kMapDialog, title, rules_, gears.AsTable(), ScaleInput::Stored(kMaps[map].vertical),
                          horizontal ? ScaleInput::Stored(*horizontal) : ScaleInput::Imposed(positionName_)),
         AsChecked());
}

StringId CGeaMachine::LayoutChangedMessage() const { return IDS_CONFIGURE_FIRST; }

}  // namespace tarvic::gea
