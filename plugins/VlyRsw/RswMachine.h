#pragma once

#include <optional>
#include <string>

#include "machine/TableMachine.h"

namespace tarvic::rsw {

// The race switch is a calculated input: the ECU derives its state from a measured variable and two levels.
class CRswMachine final : public CTableMachine {
public:
    explicit CRswMachine(const MachineSite& site);

    void OnSensorTableChanged(const std::string& variable);
    void BeginSetting(const std::string& action);

private:
    StringId LayoutChangedMessage() const override;
    // The two levels follow the size word at once.
    LayoutTest ConfigLayout() const override { return SameLength; }
    bool ReadConfiguration(const std::string& descriptor) override;
    void OnOpened() override;
    void OnClosed() override;
    void CheckConfiguration() override;

    void FindMeasureVariable();
    Findings CheckLevels();
    void CheckSwitchInput();
    void OpenSettingDialog();

    HostTable sensors_;
    VariableId input_ = kNoVariable;
    std::optional<std::string> measure_;  // nothing unless the input is a calculated one
};

}  // namespace tarvic::rsw
