/*
 * Holds one channel's settings while they are edited and keeps the pilot map in the host in step
 * with the chosen inputs. RememberPilotMap must come before Repair, which judges the record by the
 * saved map and sets the baseline for later changes. The initial record is kept as it was read,
 * because ChangedRecord compares against it. When the inputs change, flags tell RebuiltMap whether
 * to blank the map or narrow it, and they stay up until the host's map edit succeeds or the old
 * map is put back.
 */
#include "VlyDep/ChannelDraft.h"

#include <utility>

namespace tarvic::dep {

using enum OvershootChannelRecord::Word;

namespace {

// An id that the host cannot name is replaced in place by kNoVariable, so the caller's inputs lose
// it.
std::string NameOrDrop(CHost& host, VariableId& id) {
    const auto name = host.GetVariableName(id);
    if (!name) id = kNoVariable;
    return name.value_or("");
}

// What a setting does to a record before it shows it. The record keeps its stored ids; the inputs that stay, and their
// names, come beside it.
struct RepairedRecord {
    Table record;
    ScaleInputs inputs;
    std::string dataName;
    std::string conditionName;
    bool changed = false;  // its mode, its alarms or its inputs; a header alone does not count
};

RepairedRecord RepairRecord(CHost& host, Table record, const Table& pilotMap, uint16_t allowedAlarms) {
    RepairedRecord repaired{.record = std::move(record)};
    repaired.record.SetHeader(OvershootChannelRecord::kHeader);
    // Copied before NameOrDrop, so that an input lost there still counts as a change.
    const ScaleInputs stored = repaired.inputs = StoredInputs(repaired.record);
    repaired.dataName = NameOrDrop(host, repaired.inputs.data);
    repaired.conditionName = NameOrDrop(host, repaired.inputs.condition);
    // Both repairs run before their results are joined: calling them inside the || would skip the
    // alarms once the mode was repaired.
    const bool modeRepaired = RepairRecording(repaired.record, repaired.inputs, pilotMap);
    const bool alarmsRepaired = RepairAlarms(repaired.record, allowedAlarms);
    repaired.changed = modeRepaired || alarmsRepaired || repaired.inputs != stored;
    return repaired;
}

Table WithInputs(Table record, ScaleInputs inputs) {
    record.SetId(kData, inputs.data);
    record.SetId(kCondition, inputs.condition);
    return record;
}

}  // namespace

CChannelDraft::CChannelDraft(CHost& host, std::shared_ptr<Channel> channel, std::function<bool()> mayWrite,
                             MapWriter writeMap)
    : host_(host),
      channel_(std::move(channel)),
      mayWrite_(std::move(mayWrite)),
      writeMap_(std::move(writeMap)),
      initialRecord_(channel_->config.words),
      repairedRecord_(initialRecord_),
      record_(initialRecord_) {}

// The channel's copy is what RestorePilotMaps puts back. If the read fails it stays empty, and
// WriteMap then writes nothing.
void CChannelDraft::RememberPilotMap() { channel_->mapBeforeSetting = savedMap_ = ReadMap(); }

bool CChannelDraft::Repair() {
    // A map that could not be read becomes an empty table, which counts as inconsistent, so the
    // channel is switched off.
    mapFound_ = savedMap_.value_or(Table());
    RepairedRecord repaired = RepairRecord(host_, initialRecord_, mapFound_, channel_->allowedAlarms);
    const ScaleInputs stored = StoredInputs(initialRecord_);
    record_ = std::move(repaired.record);
    inputs_ = repaired.inputs;
    dataName_ = std::move(repaired.dataName);
    conditionName_ = std::move(repaired.conditionName);

    // Set for RewritePilotMap: a dropped data input blanks the map, a dropped condition alone
    // narrows it. The names are cleared after that call, since the new scale points are looked up
    // by name.
    dataChanged_ = inputs_.data != stored.data;
    conditionChanged_ = inputs_.condition != stored.condition;
    RewritePilotMap();
    // Read back, as the write may not have taken place; FitsMap later compares with what the host
    // really held.
    mapOpened_ = savedMap_ = ReadMap();

    // The user's changes count from here.
    if (!inputs_.HasData()) dataName_.clear();
    if (!inputs_.HasCondition()) conditionName_.clear();
    initialInputs_ = mapInputs_ = inputs_;
    dataChanged_ = conditionChanged_ = mapRewritten_ = mapChanged_ = false;
    // Unlike record_, this one carries the repaired input ids.
    repairedRecord_ = ChangedRecord().value_or(initialRecord_);
    return repaired.changed;
}

// The host is asked for the names again, as at the opening: a record read at OK may name other inputs.
TableRepair CChannelDraft::RecordRepair() const {
    // The map and the allowed alarms are copied, so a record read at OK is repaired against the
    // map first found, not the one edited since. The length is tested first because the repair
    // indexes words directly.
    return [&host = host_, map = mapFound_, allowed = channel_->allowedAlarms](const Table& record) {
        if (!record.HasWords(kWords)) return std::optional<Table>();
        const RepairedRecord repaired = RepairRecord(host, record, map, allowed);
        return std::optional(WithInputs(repaired.record, repaired.inputs));
    };
}

// A change is one against the map: going back to the initial input counts once the map has been made for another.
void CChannelDraft::ChooseData(VariableId id, std::string name) {
    inputs_.data = id;
    dataName_ = std::move(name);
    dataChanged_ = id != mapInputs_.data;
}

void CChannelDraft::ChooseCondition(VariableId id, std::string name) {
    inputs_.condition = id;
    conditionName_ = std::move(name);
    conditionChanged_ = id != mapInputs_.condition;
}

std::optional<Table> CChannelDraft::ReadMap() { return host_.ReadVariableTable16(channel_->pilotMap); }

void CChannelDraft::WriteMap(const Table& image) {
    // What could not be put back on Cancel is not overwritten.
    if (!mayWrite_() || !channel_->mapBeforeSetting) return;
    // The writer returns no result, so a write that fails counts as a change too.
    mapChanged_ = true;
    writeMap_(channel_->pilotMap, image);
}

// Inputs that differ from the initial ones get a rebuilt map. Back at the initial ones, the saved
// map returns if a rebuild had replaced it, and needs no new edit.
void CChannelDraft::PrepareMapEdit() {
    if (inputs_ != initialInputs_) {
        RewritePilotMap();
    } else if (std::exchange(mapRewritten_, false) && savedMap_) {
        mapInputs_ = initialInputs_;
        dataChanged_ = conditionChanged_ = false;
        WriteMap(*savedMap_);
    }
}

void CChannelDraft::RewritePilotMap() {
    const bool hostWantsIt = host_.GetVariableProperty25(channel_->pilotMap).value_or(0) != 0;
    const auto image = hostWantsIt ? ReadMap() : std::nullopt;
    if (!image) return;
    const auto rebuilt = RebuiltMap(*image);
    if (rebuilt) {
        // The change flags stay set: the rebuilt map has the right scales, but the user has yet to
        // fill it in.
        mapRewritten_ = true;
        mapInputs_ = inputs_;
    }
    WriteMap(rebuilt.value_or(*image));
}

// The points of a scale are values of its input, and mean nothing for another.
std::optional<Table> CChannelDraft::RebuiltMap(const Table& image) {
    // New data comes first: its blank map takes the condition's point as well, so a condition
    // changed at the same time needs no narrowing.
    if (dataChanged_) {
        const uint16_t dataPoint = AxisPoint(dataName_);
        return BlankPilotMap(image, dataPoint, AxisPoint(conditionName_));
    }
    return conditionChanged_ ? NarrowedPilotMap(image, AxisPoint(conditionName_)) : std::nullopt;
}

uint16_t CChannelDraft::AxisPoint(const std::string& variable) {
    if (!host_.VariableExists(variable)) return 0;
    return static_cast<uint16_t>(host_.GetVariableProperty27(variable).value_or(0));
}

// If the host refuses the edit, the flags stay and NeedsMapEdit remains true. An edit made for the
// initial inputs becomes the map that PrepareMapEdit puts back later.
void CChannelDraft::EditMapInHost() {
    if (!mayWrite_() || !host_.EditMapWithInputs(channel_->pilotMap, inputs_.data, inputs_.condition)) return;
    mapChanged_ = true;
    mapInputs_ = inputs_;
    dataChanged_ = conditionChanged_ = false;
    if (inputs_ == initialInputs_) savedMap_ = ReadMap();
}

std::optional<MapKind> CChannelDraft::ReadMapKind() {
    const auto image = ReadMap();
    return image ? std::optional(AnalysePilotMap(*image, inputs_.condition)) : std::nullopt;
}

// The recording kind must be set before this, as ClearResults picks the starting extreme from it.
void CChannelDraft::ResetRecording() {
    const auto range = host_.VariableExists(dataName_) ? host_.GetVariableRange(dataName_) : std::nullopt;
    ClearResults(record_, range.value_or(kWordRange));
    resetFor_ = RecordingKind(record_);
}

// After a reset for Minimum the extreme stands at the top of the range, where no maximum could
// beat it; a switch to Maximum therefore makes the results stale.
bool CChannelDraft::HasStaleResults() const {
    return inputs_ != initialInputs_ || (resetFor_ && resetFor_ != RecordingKind(record_));
}

// Compared with the record as read, so a repair alone also yields a record to write.
std::optional<Table> CChannelDraft::ChangedRecord() const {
    Table record = WithInputs(record_, inputs_);
    if (record == initialRecord_) return std::nullopt;
    return record;
}

}  // namespace tarvic::dep
