#pragma once

#include <string>
#include <vector>

#include "VldMds/ModificationGroupsTable.h"
#include "dialogs/VariableCombo.h"
#include "machine/TableMachine.h"

namespace tarvic::mds {

// Looks after what activates each group of supplementary modifications, and after the title text that says so.
class CMdsMachine final : public CTableMachine {
public:
    explicit CMdsMachine(const MachineSite& site);

    // A variable's label has changed.
    void UpdateGroupTitles(const std::string& variable);
    void BeginSetting(const std::string& action);

private:
    StringId LayoutChangedMessage() const override;
    struct GroupTitles {
        std::string text;    // a line for each group
        NameList variables;  // those whose labels it quotes
    };

    void Reset() override;
    bool ReadUserLists() override;
    bool ReadConfiguration(const std::string& descriptor) override;
    std::vector<std::wstring> ReportCaptions() override;
    void OnClosed() override { config_.words = {}; }
    void CheckConfiguration() override;

    void CheckTable();
    ConfigState CheckGroups(const ModificationGroupsTable& groups);
    GroupTitles BuildGroupTitles();
    void OpenSettingDialog();

    VariableRules rules_;
    std::string titleVariable_;
    NameList activationVariables_;  // as of the last check
};

}  // namespace tarvic::mds
