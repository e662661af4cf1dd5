#include "VlyPmf/PmfMachine.h"

#include <utility>

#include "VlyPmf/dialogs/OrnCalMapDialog.h"
#include "VlyPmf/resource.h"

namespace tarvic::pmf {
namespace {

enum DescriptorInt : size_t {
    kSensorList = 1,
    kCommandList,
    kTable,
    kFirstPidMap,
    kFirstPressureMap = 6,
    kDescriptorInts = 9,
};

constexpr ReportForm kReport{.layout = IDD_REPORT, .list = IDC_REPORT_LIST, .title = IDS_REPORT_TITLE};

}  // namespace

CPmfMachine::CPmfMachine(const MachineSite& site) : CTableMachine(site, kReport) {}

// --- Opening

void CPmfMachine::Reset() {
    CTableMachine::Reset();
    hardware_ = {};
    importation_.reset();
}

bool CPmfMachine::ReadConfiguration(const std::string& descriptor) {
    if (!ReadVariableIds()) return false;
    const auto ids = ReadDescriptor(host_, descriptor, kDescriptorInts);
    return ids && ResolveName(host_, (*ids)[kSensorList], sensorTable_) &&
           ResolveName(host_, (*ids)[kCommandList], commandTable_) && config_.Open(host_, (*ids)[kTable]) &&
           ReadMaps(*ids);
}

bool CPmfMachine::ReadVariableIds() {
    FuelVariables& all = hardware_.variables;
    const auto readId = [this](EcuVariable& variable) {
        const auto id = host_.GetVariableId(variable.name);
        if (id) variable.id = *id;
        return id.has_value();
    };
    return readId(all.engineSpeed) && readId(all.highPressure) && readId(all.lowPressure) &&
           readId(all.highDifference) && readId(all.lowDifference);
}

bool CPmfMachine::ReadMaps(const Ints& descriptor) {
    for (size_t place = kFirstPidMap; HostTable & map : pidMaps_) {
        if (!map.Open(host_, descriptor[place++])) return false;
    }
    // These only have to be readable.
    for (size_t place = kFirstPressureMap; std::string & name : pressureMaps_) {
        if (!ResolveName(host_, descriptor[place++], name) || !host_.ReadVariableTable16(name)) return false;
    }
    return true;
}

void CPmfMachine::OnOpened() {
    AnalyseSensors();
    AnalyseCommands();
    Check();
}

// --- Change notices

void CPmfMachine::OnValueChanged(const std::string& variable) {
    if (importation_ && variable == config_.name) importation_->tableNotified = true;
    CTableMachine::OnValueChanged(variable);
}

void CPmfMachine::OnMapChanged(const std::string& variable) {
    if (!IsOpen()) return;
    for (const PidMap map : kPidMaps) {
        if (!importation_) {
            pidMaps_[map].ReloadIfChanged(host_, variable);
        } else if (variable == pidMaps_[map].name) {
            importation_->mapsNotified[map] = true;
            return;
        }
    }
}

void CPmfMachine::OnSensorTableChanged(const std::string& variable) {
    if (!IsOpen() || variable != sensorTable_ || !host_.HasChanged(variable)) return;
    AnalyseSensors();
    CheckOrDefer();
}

void CPmfMachine::OnCommandTableChanged(const std::string& variable) {
    if (!IsOpen() || variable != commandTable_ || !host_.HasChanged(variable)) return;
    AnalyseCommands();
    CheckOrDefer();
}

// --- The hardware and the check

// Empty when the host's value is not to be relied on: nothing is found in it then.
Table CPmfMachine::ReadIfSound(const std::string& table) {
    return host_.IsSound(table) ? host_.ReadVariableTable16(table).value_or(Words()) : Words();
}

void CPmfMachine::AnalyseSensors() {
    hardware_.sensor = FindPressureSensor(ReadIfSound(sensorTable_), hardware_.variables);
}

void CPmfMachine::AnalyseCommands() { hardware_.hasCommand = HasRegulationCommand(ReadIfSound(commandTable_)); }

void CPmfMachine::CheckConfiguration() {
    const bool known = host_.IsKnown(config_.name);
    if (!IsOpen()) return;
    const Table table = config_.words;
    const Findings findings = known ? CheckFuelPressureTable(table, hardware_) : Findings();
    if (known) state_ = findings.State();

    const bool usable = known && findings.IsClean();
    if (usable) {
        MarkUsable(host_, config_.name);
    } else {
        MarkIfFaulty(host_, config_.name, state_);
    }
    SetReport(findings.Text(Ui()));
    SetMapInputs(table, usable && hardware_.IsUsable());
}

void CPmfMachine::SetMapInputs(const Table& table, bool regulating) {
    const auto set = [&](const std::string& map, const EcuVariable& input) {
        host_.SetMapHorizontalInput(map, regulating ? input.id : kNoVariable);
    };
    for (const PidMap map : kPidMaps) set(pidMaps_[map].name, InputOf(table, map, hardware_));
    for (const std::string& map : pressureMaps_) set(map, hardware_.Pressure());
}

// --- Importations

void CPmfMachine::BeginImportation() {
    if (!IsOpen()) return;
    // A start without an end before it goes on with the same importation: what that brought is still to be judged.
    if (!importation_) importation_ = Importation{.tableBefore = config_.words};
}

void CPmfMachine::EndImportation() {
    if (!IsOpen() || !importation_) return;
    // Over before anything is put back, so that the echoes of those writes count as ordinary changes.
    const Importation importation = *std::exchange(importation_, std::nullopt);
    const bool validated = hardware_.hasCommand;
    const PidMapSet withInputs = importation.MapsWithTheirInputs(config_.words);
    JudgeInputs(importation, validated);
    // Those stay, so they are what a later refusal has to put back.
    for (const PidMap map : kPidMaps) {
        if (withInputs[map] && IsOpen()) pidMaps_[map].Reload(host_);
    }
    // A map on its earlier input is judged, whatever else came in the same importation.
    JudgeMaps(importation.mapsNotified & ~withInputs, validated);
}

void CPmfMachine::JudgeInputs(const Importation& importation, bool validated) {
    const PidMapSet changed = importation.ChangedInputs(config_.words);
    const bool refused = changed.any() && !validated && RestoreInputs(importation);
    Warn(Imported::Inputs, /*kept=*/!refused, changed);
}

// False when the host keeps the imported table.
bool CPmfMachine::RestoreInputs(const Importation& importation) {
    config_.words = importation.WithInputsRestored(config_.words);
    if (WriteUnowned(config_.name, config_.words)) {
        config_.held = config_.words;
        return true;
    }
    if (IsOpen()) config_.Reload(host_);
    return false;
}

void CPmfMachine::JudgeMaps(PidMapSet notified, bool validated) {
    PidMapSet refused;
    PidMapSet kept;
    for (const PidMap map : kPidMaps) {
        if (!notified[map] || !IsOpen()) continue;
        const MapVerdict verdict = JudgeMap(map, validated);
        refused[map] = verdict == MapVerdict::Refused;
        kept[map] = verdict == MapVerdict::KeptWithWarning;
    }
    Warn(Imported::Maps, /*kept=*/false, refused);
    Warn(Imported::Maps, /*kept=*/true, kept);
}

// Keeps the imported map or puts the earlier one back. One that cannot be put back has not been refused.
CPmfMachine::MapVerdict CPmfMachine::JudgeMap(PidMap map, bool validated) {
    HostTable& stored = pidMaps_[map];
    const std::optional<Table> imported = host_.ReadVariableTable16(stored.name);
    if (!IsOpen() || imported == stored.words) return MapVerdict::NothingToTell;

    const bool hasExplicitInput = HasExplicitInput(config_.words, map);
    if (hasExplicitInput && !validated && WriteUnowned(stored.name, stored.words)) {
        return MapVerdict::Refused;
    }
    if (imported) stored.words = stored.held = *imported;
    return hasExplicitInput ? MapVerdict::KeptWithWarning : MapVerdict::NothingToTell;
}

void CPmfMachine::Warn(Imported what, bool kept, PidMapSet maps) {
    if (maps.any()) host_.ShowMachineMessage(L'\n' + ImportationWarning(Ui(), what, kept, maps), Icon::Warning);
}

// --- The choice of a map's input

void CPmfMachine::BeginSetting(const std::string& action) {
    const NameList maps{pidMaps_[kDifferential].name, pidMaps_[kIntegral].name};
    if (const auto setting = PrepareScaleSetting(action, maps, FuelPressureTable::kWords, IDS_NOT_RECEIVED)) {
        OpenScaleDialog(*setting);
    }
}

void CPmfMachine::OpenScaleDialog(const ScaleSetting& setting) {
    const PidMap map = kPidMaps[setting.map];
    // Whatever else the table held as the input is mended at OK too, should the host change the table meanwhile.
    Edit(COrnCalMapDialog(host_, setting.title, setting.table, map, hardware_),
         [map, engineSpeed = hardware_.variables.engineSpeed.id](const Table& table) {
             return WithStoredInput(table, map, engineSpeed);
         });
}

}  // namespace tarvic::pmf
