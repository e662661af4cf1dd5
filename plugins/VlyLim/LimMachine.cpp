#include "VlyLim/LimMachine.h"

#include "VlyLim/dialogs/OrnCalLimDialog.h"
#include "VlyLim/resource.h"
#include "dialogs/OrnCalMapDialog.h"

namespace tarvic::lim {
namespace {

enum DescriptorInt : size_t { kTable = 1, kFirstMap, kRequiredVariable = 6, kAllowedTargets, kDescriptorInts };

constexpr ReportForm kReport{.layout = IDD_REPORT, .list = IDC_REPORT_LIST, .title = IDS_REPORT_TITLE};
constexpr MapDialogForm kMapDialog{.layout = IDD_MAP, .vertical = IDC_MAP_VERTICAL, .horizontal = IDC_MAP_HORIZONTAL};

ScaleInput ScaleInputOf(size_t map, Axis axis) {
    for (const MapInput& input : kMapInputs) {
        if (input.map == map && input.axis == axis) return ScaleInput::Stored(input.word);
    }
    return ScaleInput::Absent();
}

}  // namespace

CLimMachine::CLimMachine(const MachineSite& site) : CTableMachine(site, kReport) {}

// --- Opening

void CLimMachine::Reset() {
    CTableMachine::Reset();
    previous_.reset();
}

bool CLimMachine::ReadUserLists() { return rules_.ReadStandard(host_, IDS_NO_DATA); }

bool CLimMachine::ReadConfiguration(const std::string& descriptor) {
    const auto ints = ReadDescriptor(host_, descriptor, kDescriptorInts);
    if (!ints) return false;
    allowedTargets_ = LowHalf(static_cast<uint32_t>((*ints)[kAllowedTargets]));
    if (allowedTargets_ == 0 || allowedTargets_ > kBothTargets) return false;
    if (!host_.GetVariableName((*ints)[kRequiredVariable]) || !config_.Open(host_, (*ints)[kTable])) return false;
    for (size_t map = 0; map < kMapCount; ++map) {
        if (!ResolveName(host_, (*ints)[kFirstMap + map], maps_[map])) return false;
    }
    return true;
}

// --- The check

void CLimMachine::CheckConfiguration() {
    if (!host_.IsKnown(config_.name)) {
        SetReport({});
    } else if (const auto table = ConvertTableFormat()) {
        CheckContents(*table);
    } else {
        state_ = ConfigState::FormatUnknown;
        SetReport(Ui().LoadResString(IDS_UNKNOWN_CONFIGURATION));
    }
}

// The table in the present format, if it can be had. A document that has held such a table shows that its ECU takes
// that format: an older table that arrives later is converted, and any other is turned away.
std::optional<Table> CLimMachine::ConvertTableFormat() {
    if (config_.words.HasWords(LimiterTable::kWords)) {
        previous_ = config_.words;
        return previous_;
    }
    if (!previous_ || IsLive()) return std::nullopt;

    const Table replacement = InPresentFormat(config_.words, *previous_);
    previous_ = replacement;
    // After a failed write this is still the configuration, which the check goes on with.
    ReplaceConfigTable(replacement);
    return replacement;
}

void CLimMachine::CheckContents(const Table& table) {
    const auto isKnownVariable = [this](VariableId id) { return host_.GetVariableName(id).has_value(); };
    Findings findings;
    // The host has refused the conversion, and holds a table that the ECU does not know. The dialogs open on the
    // conversion all the same, and the document is saved once the host has taken it.
    if (table != config_.held) findings.AddError(IDS_UNKNOWN_CONFIGURATION);
    const Findings contents = CheckLimiterTable(table, allowedTargets_, isKnownVariable);
    for (const StringId line : contents.Lines()) findings.AddError(line);
    if (!IsOpen()) return;
    state_ = findings.State();
    if (findings.IsClean()) {
        MarkUsable(host_, config_.name);
        SetMapInputs(table);
    } else {
        MarkIfFaulty(host_, config_.name, state_);
    }
    SetReport(findings.Text(Ui()));
}

// The host takes the two words as they are stored, also those of no input.
void CLimMachine::SetMapInputs(const Table& table) {
    for (const MapInput& input : kMapInputs) {
        host_.SetMapInput(maps_[input.map], input.axis, table.StoredId(input.word));
    }
}

// --- The two actions

// Both dialogs open on the table in the present format, as the check converted it, with its header put right. The
// setting dialog offers an allowed target only.
TableRepair CLimMachine::DialogRepair(bool allowedTarget) const {
    return [converted = config_.words, allowed = allowedTarget ? allowedTargets_ : uint16_t{0}](const Table& table) {
        Table repaired = InPresentFormat(table, converted);
        repaired.SetHeader(LimiterTable::kHeader);
        if (allowed) repaired[LimiterTable::kTarget] = AllowedTarget(repaired[LimiterTable::kTarget], allowed);
        return std::optional(repaired);
    };
}

void CLimMachine::BeginSetting(const std::string& action) {
    if (BeginEditing(ActionKind::Setting, action)) PrepareSetting();
}

void CLimMachine::PrepareSetting() {
    if (AdmitEditing(LimiterTable::kWords, IDS_NOT_RECEIVED)) OpenSettingDialog();
}

void CLimMachine::OpenSettingDialog() {
    TableRepair repair = DialogRepair(/*allowedTarget=*/true);
    const Table table = *repair(config_.held);
    Edit(COrnCalLimDialog(Ui(), Title(IDS_SETTING_TITLE), table, allowedTargets_), std::move(repair));
}

void CLimMachine::BeginMapEdit(const std::string& action) {
    if (const auto setting = PrepareScaleSetting(action, maps_, LimiterTable::kWords, IDS_NOT_RECEIVED)) {
        OpenScaleDialog(*setting);
    }
}

void CLimMachine::OpenScaleDialog(const ScaleSetting& setting) {
    TableRepair repair = DialogRepair(/*allowedTarget=*/false);
    const Table table = *repair(config_.held);
    Edit(COrnCalMapDialog(host_, kMapDialog, setting.title, rules_, table, ScaleInputOf(setting.map, Axis::Vertical),
                          ScaleInputOf(setting.map, Axis::Horizontal)),
         std::move(repair));
}

}  // namespace tarvic::lim
