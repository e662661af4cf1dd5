#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "VlyLim/LimiterTable.h"
#include "dialogs/VariableCombo.h"
#include "machine/TableMachine.h"

namespace tarvic::lim {

// One table holds the RPM limiter's target, its race and launch limits, and the scale inputs of its four maps.
class CLimMachine final : public CTableMachine {
public:
    explicit CLimMachine(const MachineSite& site);

    void BeginSetting(const std::string& action);
    void BeginMapEdit(const std::string& action);

private:
    void Reset() override;
    bool ReadUserLists() override;
    bool ReadConfiguration(const std::string& descriptor) override;
    void CheckConfiguration() override;

    std::optional<Table> ConvertTableFormat();
    void CheckContents(const Table& table);
    void SetMapInputs(const Table& table);

    TableRepair DialogRepair(bool allowedTarget) const;
    void PrepareSetting();
    void OpenSettingDialog();
    void OpenScaleDialog(const ScaleSetting& setting);

    VariableRules rules_;
    uint16_t allowedTargets_ = kBothTargets;
    NameList maps_ = NameList(kMapCount);
    std::optional<Table> previous_;  // the last table of the right length since the opening
};

}  // namespace tarvic::lim
