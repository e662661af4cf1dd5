#pragma once

#include <optional>
#include <string>
#include <vector>

#include "VlxGea/dialogs/GeaSettingDialog.h"
#include "ui/ValueField.h"

namespace tarvic::gea {

// The two levels beyond which an analog switch signals a shift. An on-off switch has none.
class CSwitchLevelsPage : public CGeaPage {
protected:
    struct Form {
        TemplateId layout;
        CValueField::Ids up;
        CValueField::Ids down;
        ControlId note;
        StringId noteText;
    };

    CSwitchLevelsPage(CGeaSettingDialog& owner, const Form& form);

    virtual void ShowSwitchType() {}
    void RefreshLevels();

private:
    void OnInitDialog() final;
    bool HasLevels() const { return !gears_.HasAny(kOnOffSwitch); }
    CValueField LevelField(CValueField::Ids ids, GearTable::Word word);
    void ShowLevel(CValueField& field, GearTable::Word word);

    Form form_;
    std::optional<Range> levels_;  // none while the host refuses them
    CValueField up_;
    CValueField down_;
};

class COrnCliGeaPSwitch final : public CSwitchLevelsPage {
public:
    explicit COrnCliGeaPSwitch(CGeaSettingDialog& owner);
};

// With full rights, the type of switch can be chosen among those that its input allows.
class COrnCalGeaPSwitch final : public CSwitchLevelsPage {
public:
    explicit COrnCalGeaPSwitch(CGeaSettingDialog& owner);

private:
    void ShowSwitchType() override;
    void FillSwitchTypeCombo();
    void OnSelendokSwitchType(int index);

    CComboBox type_;
    std::vector<uint16_t> types_;  // the flag behind each entry; none for a calculated input, which leaves no choice
};

}  // namespace tarvic::gea
