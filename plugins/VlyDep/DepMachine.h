#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "VlyDep/Channel.h"
#include "VlyDep/ChannelDraft.h"
#include "dialogs/VariableCombo.h"
#include "machine/ItemMachine.h"

namespace tarvic::dep {

// The ECU's overshoot recording channels. One setting covers them all, so it may have many tables and maps to transmit.
class CDepMachine final : public CItemMachine<Channel> {
public:
    explicit CDepMachine(const MachineSite& site);

    void OnValueChanged(const std::string& variable) override;
    void BeginSetting(const std::string& action);
    // For the dialog: an edit of a pilot map, written for the action.
    void WritePilotMap(const std::string& map, const Table& image);
    // Takes back what a setting has done to pilot maps without its user confirming it.
    void RestorePilotMaps();
    // Counts the settings that have got as far as their dialog. The pilot maps are in the hands of the last.
    uint32_t SettingNumber() const { return settingNumber_; }

private:
    std::optional<LabelForm> TransmissionLabel() const override { return LabelForm::Plain; }
    bool ReadUserLists() override;
    bool ReadConfiguration(const std::string& descriptor) override { return ReadChannelList(descriptor); }
    void CheckItem(Channel& channel) override { CheckChannel(channel); }
    void RunDeferredChecks() override;

    bool ReadChannelList(const std::string& descriptor);
    std::optional<Channel> ReadChannel(const Ints& entry);
    void CheckChannel(Channel& channel);
    void ApplyScaleInputs(const Channel& channel, ScaleInputs inputs);
    bool PrepareSettingEdit();
    void OpenSettingDialog();
    // What OK did with a channel's record.
    enum class RecordOutcome {
        Kept,     // the host holds what the user wants, without a write
        Written,  // for the action
        Relaid,   // under the dialog, so not written
        Unfit,    // made for a pilot map that a newer setting has put back or replaced, so not written
        Stopped,  // the action has been ended or reset, or the document closed: no record after it is looked at
    };
    NameList WriteChangedChannels(std::span<const CChannelDraft> drafts, bool ownsMaps);
    RecordOutcome WriteRecord(const CChannelDraft& draft, bool fitsMap);
    void TellNotWritten(const NameList& records, StringId message);
    void RequestTransmission(const NameList& variables);

    VariableRules rules_;
    uint32_t settingNumber_ = 0;
};

}  // namespace tarvic::dep
