#pragma once

#include <string>
#include <vector>

#include "VlyVit/SpeedChannel.h"
#include "dialogs/VariableCombo.h"
#include "host/Variables.h"
#include "machine/ItemMachine.h"

namespace tarvic::vit {

// Keeps each speed channel's record and its watched variables alike, and offers the tuner a channel's variables only
// while the ECU uses its sensor.
class CVitMachine final : public CItemMachine<SpeedChannel> {
public:
    explicit CVitMachine(const MachineSite& site);

    void OnValueChanged(const std::string& variable) override;
    void OnSensorTableChanged(const std::string& variable);
    void OnStatusChanged(const std::string& variable);
    void OnWatchedVariableChanged(Watched which, const std::string& variable);
    // Has the linked variables of the channels in use sent, as soon as every channel is usable.
    void OnConnect();

    void BeginScaleSetting(const std::string& action);

private:
    std::optional<LabelForm> TransmissionLabel() const override { return LabelForm::Plain; }
    bool ReadUserLists() override;
    bool ReadConfiguration(const std::string& descriptor) override { return ParseCommandTable(descriptor); }
    void CheckItem(SpeedChannel& channel) override { CheckChannel(channel); }
    // Records are transmitted for the watched variables too, which is nothing to the action.

    bool ParseCommandTable(const std::string& descriptor);
    bool ReadSensorTable();
    bool UsesSensorOf(const SpeedChannel& channel) const;

    void CheckChannel(SpeedChannel& channel);
    Findings CheckRecord(SpeedChannel& channel);
    void SendAllChannelStatus();
    void SendChannelStatus(const SpeedChannel& channel);
    void SendMapInputs(const SpeedChannel& channel, const std::string& map, LimitMapWords words);

    void MirrorRecord(SpeedChannel& channel, const Table& record);
    void WriteChannelRecord(SpeedChannel& channel);

    void PrepareScaleSetting(const ItemPtr& channel, LimitMapWords map);
    void OpenScaleDialog(const ItemPtr& channel, Table record, LimitMapWords map);

    VariableRules rules_;
    HostTable sensors_;
    std::vector<VariableId> usedSensors_;
    bool connectPending_ = false;
};

}  // namespace tarvic::vit
