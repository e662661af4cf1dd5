// The check of one regulator, and what the host is told about the outcome.
#include <algorithm>
#include <utility>

#include "VldPid/PidMachine.h"
#include "VldPid/resource.h"
#include "tables/CalMapImage.h"

namespace tarvic::pid {

using enum PidConfigurationRecord::Word;

void CPidMachine::CheckPid(Pid& pid) {
    // A notice may replace the record during any host call. These steps all go by the one that was checked.
    const Table record = pid.config.words;
    CheckRecord(pid, record);
    CheckTargetMap(pid);
    SetMapScaleInputs(pid, record);
    WritePidState(pid, record);
    if (connectionPending_ && IsListed(pid)) OnConnect();
    ReportFindings(pid);
}

// A record that the host has not received keeps its state, but activates nothing.
void CPidMachine::CheckRecord(Pid& pid, const Table& record) {
    Findings findings;
    std::optional<NamedVariable> target;
    const bool known = host_.IsKnown(pid.config.name);
    if (known) {
        findings = CheckRecordFormat(record);
        if (findings.IsClean() && NamesLoopingTarget(record)) target = CheckVariables(record, findings);
        pid.state = findings.State();
    }
    pid.recordFindings = findings;
    pid.loopingTarget = std::move(target);
    if (known && findings.IsClean()) MarkUsable(host_, pid.config.name);
    MarkIfFaulty(host_, pid.config.name, pid.state);
}

// Answers the looping target if it is usable. Without it the scale inputs do not matter.
std::optional<NamedVariable> CPidMachine::CheckVariables(const Table& record, Findings& findings) {
    const VariableId id = record.Id(kLoopingTarget);
    const auto name = NameIfListed(host_, id, lists_.sel);
    if (!name) {
        findings.AddError(IDS_UNKNOWN_LOOPING_TARGET);
        return std::nullopt;
    }
    for (const MapInput& input : MapInputs()) {
        if (record.HasId(input.word) && UsableInput(record, input) == kNoVariable) findings.AddError(input.unknown);
    }
    return NamedVariable{id, *name};
}

VariableId CPidMachine::UsableInput(const Table& record, const MapInput& input) {
    const VariableId id = record.Id(input.word);
    return record.HasId(input.word) && NameIfListed(host_, id, input.AllowedLists(lists_)) ? id : kNoVariable;
}

void CPidMachine::CheckTargetMap(Pid& pid) {
    pid.mapChecks.Run([&] {
        if (pid.state == ConfigState::FormatUnknown) return;
        const bool known = host_.IsKnown(pid.targetMap.name);
        pid.mapFindings = known ? CheckSetPoints(pid) : Findings();
        if (known) pid.mapState = pid.mapFindings.State();
        if (known && pid.mapFindings.IsClean()) MarkUsable(host_, pid.targetMap.name);
        MarkIfFaulty(host_, pid.targetMap.name, pid.mapState);
    });
}

Findings CPidMachine::CheckSetPoints(const Pid& pid) {
    Findings findings;
    const auto map = CalMapImage::From(pid.targetMap.words);
    if (!map) {
        findings.AddUnknownFormat(IDS_UNKNOWN_MAP_STRUCTURE);
    } else if (const auto target = pid.loopingTarget) {
        const Range range = host_.GetVariableRange(target->name).value_or(kWordRange);
        if (!std::ranges::all_of(map->Cells(), [range](uint16_t cell) { return range.Contains(cell); })) {
            findings.AddError(IDS_TARGET_OUT_OF_LIMITS);
        }
    }
    return findings;
}

// Brings the host's items, map scales and dialogs into line with whether the regulator is activated, and on what.
void CPidMachine::SetMapScaleInputs(Pid& pid, const Table& record) {
    const bool active = pid.loopingTarget.has_value();
    if (IsReadable(pid.state)) SwitchItems(host_, pid.hostItems, active);
    for (const MapInput& input : MapInputs()) {
        const VariableId id = active ? UsableInput(record, input) : kNoVariable;
        host_.SetMapInput(pid.maps[input.map].name, input.axis, id);
    }
    BindDialogItems(pid);

    // These are shown in the looping target's unit, which may have changed.
    host_.RefreshVariable39(pid.targetMap.name);
    for (const Operation operation : {kSetPoint, kDelta}) host_.RefreshVariable39(pid.operations[operation].name);
    for (const Operation operation : {kSetPoint, kDelta}) host_.RefreshVariable3A(pid.operations[operation].name);
}

void CPidMachine::BindDialogItems(Pid& pid) {
    constexpr int32_t kBound = 0;
    constexpr int32_t kNotBound = -1;
    const NameList& items = pid.dialogItems.dlgItems;
    const auto target = pid.loopingTarget ? std::optional(pid.loopingTarget->id) : std::nullopt;

    if (const auto former = std::exchange(pid.boundTarget, target); former && former != target) {
        for (const std::string& item : items) {
            if (host_.QueryDlgBinding(item, *former) == kBound) host_.ReleaseDlgItem(item, *former);
        }
    }
    for (size_t i = 0; target && i < items.size(); ++i) {
        if (host_.QueryDlgBinding(items[i], *target).value_or(kNotBound) == kNotBound) {
            host_.BindDlgItem(items[i], *target, pid.dialogItems.values[i]);
        }
    }
}

void CPidMachine::WritePidState(const Pid& pid, const Table& record) {
    host_.WriteVariableText(pid.stateVariable, StateText(pid, record));
}

std::string CPidMachine::StateText(const Pid& pid, const Table& record) {
    const auto line = [this](StringId id) { return Ui().LoadResStringA(id) + '\n'; };
    if (pid.state == ConfigState::NotReceived) return " \n";
    if (pid.state == ConfigState::FormatUnknown) return line(IDS_STATE_UNKNOWN);
    const auto label = pid.loopingTarget ? host_.GetVariableLabelEx(pid.loopingTarget->name) : std::nullopt;
    if (label) return line(IDS_STATE_ACTIVATED) + *label;
    return line(NamesLoopingTarget(record) ? IDS_STATE_TARGET_ERROR : IDS_STATE_NOT_ACTIVATED);
}

// The record's lines come first, as the map is judged by the record. Without any, the map's say why a save is refused.
void CPidMachine::ReportFindings(const Pid& pid) {
    ReportItem(pid, pid.recordFindings.IsClean() ? pid.mapFindings : pid.recordFindings);
}

}  // namespace tarvic::pid
