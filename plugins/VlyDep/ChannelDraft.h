#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "VlyDep/Channel.h"
#include "VlyDep/OvershootChannelRecord.h"

namespace tarvic::dep {

// A channel while it is being set: a copy of its record, the inputs chosen for it, and the steps that keep its pilot
// map, which stays in the host, in line with them.
class CChannelDraft {
public:
    // The channel's record must have the right length. Nothing goes to the host once `mayWrite` answers false.
    // The pilot map is written through `writeMap`, the action's.
    using MapWriter = std::function<void(const std::string& map, const Table& image)>;
    CChannelDraft(CHost& host, std::shared_ptr<Channel> channel, std::function<bool()> mayWrite, MapWriter writeMap);

    // --- At the start of the setting, in this order

    void RememberPilotMap();
    // True when the channel had to be changed.
    bool Repair();

    // --- The inputs

    ScaleInputs Inputs() const { return inputs_; }
    const std::string& DataName() const { return dataName_; }
    void ChooseData(VariableId id, std::string name);
    void ChooseCondition(VariableId id, std::string name);

    // --- The pilot map

    // The user has yet to accept a map for the inputs now chosen.
    bool NeedsMapEdit() const { return dataChanged_ || conditionChanged_; }
    // Rebuilds the map for changed inputs, or puts the old one back when the user has returned to its inputs.
    void PrepareMapEdit();
    void EditMapInHost();
    // Nothing when the map cannot be read.
    std::optional<MapKind> ReadMapKind();

    // --- The record

    // Its ids are the stored ones; those chosen are in Inputs().
    Table& Record() { return record_; }
    void SetRecordingKind(MapKind kind) { SetModeBits(record_, kRecordings, RecordingBit(kind)); }
    void ResetRecording();
    // The results were recorded from other inputs, or reset for the opposite kind of recording.
    bool HasStaleResults() const;

    // --- What the setting comes to

    Channel& Target() const { return *channel_; }
    // Nothing when the user has left the record as it was.
    std::optional<Table> ChangedRecord() const;
    // The record as the draft found it, as it stood once repaired, and that repair, for the record as it is at OK.
    DialogOrigin Origin() const { return {initialRecord_, repairedRecord_, SameSignature, RecordRepair()}; }
    // Whether the record still fits the map that the host holds now: the draft has kept the inputs and the map that it
    // opened on, and nobody else has changed that map either.
    bool FitsMap(const std::optional<Table>& mapNow) const {
        return inputs_ == initialInputs_ && !mapChanged_ && mapNow == mapOpened_;
    }

private:
    TableRepair RecordRepair() const;
    std::optional<Table> ReadMap();
    void WriteMap(const Table& image);
    void RewritePilotMap();
    std::optional<Table> RebuiltMap(const Table& image);
    uint16_t AxisPoint(const std::string& variable);

    CHost& host_;
    std::shared_ptr<Channel> channel_;
    std::function<bool()> mayWrite_;
    MapWriter writeMap_;

    Table initialRecord_;
    Table repairedRecord_;
    Table mapFound_;  // the pilot map that the record was repaired against
    Table record_;
    std::optional<MapKind> resetFor_;

    ScaleInputs inputs_;
    ScaleInputs initialInputs_;  // once repaired
    std::string dataName_;
    std::string conditionName_;
    bool dataChanged_ = false;
    bool conditionChanged_ = false;

    ScaleInputs mapInputs_;           // those that the map now in the host was made for
    std::optional<Table> savedMap_;   // the latest one made for the initial inputs
    std::optional<Table> mapOpened_;  // as the host held it once the record had been repaired
    bool mapRewritten_ = false;
    bool mapChanged_ = false;  // by this draft since then
};

}  // namespace tarvic::dep
