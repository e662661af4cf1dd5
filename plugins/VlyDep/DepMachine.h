#pragma once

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
    void EndWrite(const std::string& variable) override;
    void OnWriteError(const std::string& variable) override;

    // Takes back what a setting has done to pilot maps without its user confirming it.
    void RestorePilotMaps();

private:
    bool ReadUserLists() override;
    bool ReadConfiguration(const std::string& descriptor) override;
    void CheckItem(Channel& channel) override;
    bool AwaitsTransmission(const std::string& variable) const override;
    void RunDeferredChecks() override;

    std::optional<Channel> ReadChannel(const Ints& entry);
    void ApplyScaleInputs(const Channel& channel, ScaleInputs inputs);
    bool PrepareSettingEdit();
    void OpenSettingDialog();
    NameList WriteChangedChannels(std::span<const CChannelDraft> drafts);
    bool WriteRecord(const CChannelDraft& draft, NameList& written);
    void RequestTransmissions(const NameList& variables);

    VariableRules rules_;
    NameList unconfirmed_;  // the tables and maps whose transmission has not ended yet
};

}  // namespace tarvic::dep
