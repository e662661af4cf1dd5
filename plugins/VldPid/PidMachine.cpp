/*
 * Reads the regulators when a document opens, follows changes of their target maps and runs the
 * setting actions. An action goes from BeginSetting, which finds the regulator and map by name,
 * through PrepareSetting, which supplies a copy of the record with its header set, to a dialog
 * handed to Edit. OnConnect shares connectionPending_ with the check of a regulator: while a
 * record is not usable the links wait, and CheckPid tries again.
 */
#include "VldPid/PidMachine.h"

#include <algorithm>
#include <utility>

#include "VldPid/dialogs/OrnCalPidDialog.h"
#include "VldPid/resource.h"
#include "dialogs/OrnCalMapDialog.h"

namespace tarvic::pid {
namespace {

using enum PidConfigurationRecord::Word;

constexpr ReportForm kReport{
    .layout = IDD_REPORT, .list = IDC_REPORT_LIST, .title = IDS_REPORT_TITLE, .kind = ReportForm::Kind::Items};
constexpr MapDialogForm kMapDialog{.layout = IDD_MAP, .vertical = IDC_MAP_VERTICAL, .horizontal = IDC_MAP_HORIZONTAL};

struct MapSetting {
    StringId title;  // for a map without a label
    ScaleInput vertical;
    ScaleInput horizontal;
};

// The record has no word for the vertical scale of the proportional, differential and increment
// maps. That input is tied to the set point or the delta, so only their horizontal one is stored.
MapSetting SettingOf(const Pid& pid, Map map) {
    const auto stored = ScaleInput::Stored;
    const auto fixed = [&](Operation operation) { return ScaleInput::Fixed(pid.operations[operation].name); };
    switch (map) {
        case kTargetMap: return {IDS_TARGET_MAP_TITLE, stored(kTargetVertical), stored(kTargetHorizontal)};
        case kProportionalMap: return {IDS_PROPORTIONAL_MAP_TITLE, fixed(kSetPoint), stored(kProportionalHorizontal)};
        case kDifferentialMap: return {IDS_DIFFERENTIAL_MAP_TITLE, fixed(kDelta), stored(kDifferentialHorizontal)};
        case kIncrementMap: return {IDS_INCREMENT_MAP_TITLE, fixed(kDelta), stored(kIncrementHorizontal)};
        default: return {IDS_RESET_MAP_TITLE, stored(kResetVertical), stored(kResetHorizontal)};
    }
}

VariableRules Offering(uint32_t lists) {
    return {.offered = lists, .noneText = IDS_NO_DATA, .labelForm = LabelForm::Ex};
}

}  // namespace

CPidMachine::CPidMachine(const MachineSite& site) : CItemMachine(site, kReport, LabelForm::Ex) {}

// --- The document

bool CPidMachine::ReadUserLists() {
    // The answer does not matter: every user may set the regulators.
    host_.GetAccessLevel();
    // A wait left over from an earlier document must not make CheckPid link variables for this
    // one.
    connectionPending_ = false;
    lists_.Read(host_, {UserLists::Sel, UserLists::Pid, UserLists::Rme, UserLists::Rxc});
    return lists_.sel != 0 && lists_.pid != 0;
}

bool CPidMachine::ReadConfiguration(const std::string& descriptor) {
    auto pids = ReadPids(host_, descriptor);
    if (!pids || !LabelPidVariables(host_, *pids)) return false;
    SetItems(std::move(*pids));
    return true;
}

// A target map has a state of its own beside its record's, so faulty set points have to be looked
// for here.
bool CPidMachine::BlocksSave() const {
    return CItemMachine::BlocksSave() ||
           std::ranges::any_of(Items(), [](const ItemPtr& pid) { return IsFaulty(pid->mapState); });
}

void CPidMachine::OnTargetMapChanged(const std::string& variable) {
    const ItemPtr pid = Find(variable, [](const Pid& p) -> const std::string& { return p.targetMap.name; });
    if (!pid || !pid->targetMap.ReloadIfChanged(host_, variable)) return;
    // A deferred check takes in the whole regulator, map included, so the map is not checked alone
    // ahead of its record.
    if (pid->checks.IsDeferring()) {
        CheckOrDefer(pid);
    } else {
        CheckTargetMap(*pid);
        // With findings in the record the report shows those alone, and a change of the map does
        // not alter them.
        if (pid->recordFindings.IsClean()) ReportFindings(*pid);
    }
}

void CPidMachine::OnConnect() {
    if (!IsOpen() || !IsLive()) return;
    const std::vector<ItemPtr> pids = Items();
    connectionPending_ = std::ranges::any_of(pids, [](const ItemPtr& p) { return p->state != ConfigState::Usable; });
    // All or nothing: with three regulators and one record not yet usable, none is linked.
    if (connectionPending_) return;
    for (const ItemPtr& pid : pids) {
        if (!NamesLoopingTarget(pid->config.words)) continue;
        for (const NamedVariable& operation : pid->operations) LinkVariable(host_, operation.name);
    }
}

// --- The setting action

void CPidMachine::BeginSetting(const std::string& action) {
    if (!BeginAction(ActionKind::Setting, action)) return;
    // On an empty name substr(1) would throw.
    const std::string variable = action.empty() ? "" : action.substr(1);
    ItemPtr pid = FindByTable(variable);
    std::optional<Map> map;
    for (size_t m = 0; m < kMapCount && !pid; ++m) {
        map = static_cast<Map>(m);
        pid = Find(variable, [m](const Pid& p) -> const std::string& { return p.maps[m].name; });
    }
    // When nothing matches, the loop leaves the map at kResetMap, so a null regulator has to be
    // turned away before the map is looked at. After a match by record the map is still empty,
    // which leads to the target dialog.
    if (!SelectItem(pid)) return;
    if (map) {
        OpenScaleDialog(pid, *map);
    } else {
        OpenTargetDialog(pid);
    }
}

// The record for a dialog to work on; nothing when the action has been refused.
std::optional<Table> CPidMachine::PrepareSetting(const Pid& pid) {
    if (!AdmitItem(pid, kWords, IDS_NOT_RECEIVED)) return std::nullopt;
    Table record = pid.config.words;
    record.SetHeader(PidConfigurationRecord::kHeader);
    return record;
}

void CPidMachine::OpenTargetDialog(const ItemPtr& pid) {
    const auto record = PrepareSetting(*pid);
    if (!record) return;
    const std::wstring title = Title(LabelOr(pid->config.name, IDS_SETTING_TITLE), L" - ");
    Edit(pid, COrnCalPidDialog(host_, title, Offering(lists_.sel), *record),
         HeaderRepair(PidConfigurationRecord::kHeader));
}

void CPidMachine::OpenScaleDialog(const ItemPtr& pid, Map map) {
    const MapSetting setting = SettingOf(*pid, map);
    const std::wstring label = LabelOr(pid->maps[map].name, setting.title);
    const auto record = PrepareSetting(*pid);
    if (!record) return;
    const std::wstring title = Title(label);
    // The lists offered are those that UsableInput accepts for this map, so that the choice agrees
    // with the later check.
    Edit(pid,
         COrnCalMapDialog(host_, kMapDialog, title, Offering(ScaleLists(lists_, map)), *record, setting.vertical,
                          setting.horizontal),
         HeaderRepair(PidConfigurationRecord::kHeader));
}

}  // namespace tarvic::pid
