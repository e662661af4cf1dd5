#pragma once

#include <optional>
#include <string>

#include "VldMds/ModificationGroupsTable.h"
#include "dialogs/VariableCombo.h"
#include "ui/ValueField.h"

namespace tarvic::mds {

// Sets each group's activation variable and limits. The tabs share one set of controls.
class COrnCalMdsDialog final : public CDialog {
public:
    COrnCalMdsDialog(CHost& host, std::wstring title, const VariableRules& rules, ModificationGroupsTable groups);

    const Table& Edited() const { return groups_.AsTable(); }

private:
    void OnInitDialog() override;
    void OnOK() override;
    std::span<const HelpTopic> HelpTopics() const override;

    CValueField LimitField(CValueField::Ids ids, uint16_t Limits::*limit);
    void FillGroupTabs();
    void RefreshGroup();
    void FillActivationCombo();
    void ShowLimits();
    std::wstring FormatLimit(uint16_t value);

    bool OnSelchangingGroupTab();
    void OnSelchangeGroupTab(int index);
    void OnSelendokActivation(VariableId id, const std::string& name);
    void OnSameVariable();
    void ActivateAll(VariableId id, std::optional<Range> range);
    bool IsLocked(size_t group);

    CHost& host_;
    VariableRules rules_;
    ModificationGroupsTable groups_;
    NameList candidates_;

    // The group on show.
    size_t group_ = 0;
    std::string variable_;  // empty when it has none that the host knows
    std::optional<Range> range_;

    CTabCtrl tabs_;
    CVariableCombo activation_;
    CButton sameVariable_;
    CValueField minimum_;
    CValueField maximum_;
};

}  // namespace tarvic::mds
