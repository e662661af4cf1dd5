#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "VlxGea/GearMaps.h"
#include "dialogs/VariableCombo.h"
#include "machine/TableMachine.h"
#include "tables/DefinitionText.h"

namespace tarvic::gea {

class CGeaSettingDialog;
class COrnCalRecDialog;

// A sequential gearbox: the ECU tells the gear from a position input, and acts on the ignition and the throttle while
// the shift switch is worked. There are two actions, the gearbox setting and the choice of one map's scale inputs.
class CGeaMachine final : public CTableMachine {
public:
    explicit CGeaMachine(const MachineSite& site);

    void OnValueChanged(const std::string& variable) override;
    void OnSensorTableChanged(const std::string& variable);
    void OnCommandTableChanged(const std::string& variable);

    void BeginSetting(const std::string& action);
    void BeginScaleSetting(const std::string& action);

    // For the recording of the gear positions.
    void ReadGearPosition();
    void OnLevelChanged(const std::string& variable);
    void OnTimerTick(const std::string& action);
    void OnDisconnect(const std::string& action);

    // These follow the host's changes, also while a dialog is open.
    const Gearbox& Hardware() const { return gearbox_; }
    int32_t GearPosition() const { return gearPosition_; }

private:
    StringId LayoutChangedMessage() const override;
    bool ReadUserLists() override;
    bool ReadConfiguration(const std::string& descriptor) override;
    bool ReadCapabilities(int32_t maximumGears, int32_t features);
    bool ReadMapNames(std::span<const VariableId> ids);
    void OnOpened() override;
    void OnClosed() override;

    void AnalyseSensors();
    Input DescribeInput(const SensorRecord& sensor);
    void AnalyseCommands();

    void CheckConfiguration() override;
    std::optional<GearTable> CheckTable(Findings& findings);
    std::optional<GearTable> CurrentTable();
    bool WriteOwnTable(const GearTable& gears);
    // The conversion or completion that the check went by, when the host refused to take it: the dialogs open on what
    // it makes of the table as the host holds it, and OK does it again to the table as the host holds it then.
    TableRepair AsChecked() const;
    void SetMapInputs(const GearTable& gears, Findings& findings);
    void ResetMapInputs();
    void SwitchDefinitionItems();

    void PrepareSetting();
    template <class Dialog>
    void OpenSettingDialog();
    COrnCalRecDialog* OpenRecording(const std::string& action) const;
    void OpenScaleDialog(size_t map, const GearTable& gears);

    bool settingRights_ = false;  // the whole setting dialog, and the maps
    VariableRules rules_;

    HostTable sensors_;
    HostTable commands_;
    VariableId positionId_ = kNoVariable;
    VariableId switchId_ = kNoVariable;
    std::string positionName_;
    std::string levelName_;
    std::array<std::string, kMapCount> mapNames_;  // empty for a map that the ECU lacks or the user may not set
    DefinitionRecords definitions_;

    Gearbox gearbox_;
    CheckSchedule sensorAnalysis_;
    int32_t gearPosition_ = 0;
    CGeaSettingDialog* settingDialog_ = nullptr;
};

}  // namespace tarvic::gea
