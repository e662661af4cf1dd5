#pragma once

#include <cstddef>
#include <optional>

#include "VlxGea/dialogs/GeaSettingDialog.h"
#include "ui/ValueField.h"

namespace tarvic::gea {

// A tab for each gear, with its two limits, and the button that records them.
class CGearLimitsPage : public CGeaPage {
protected:
    struct Form {
        TemplateId layout;
        ControlId tabs;
        CValueField::Ids low;
        CValueField::Ids high;
        ControlId record;
        ControlId note;
        StringId noteText;
    };

    CGearLimitsPage(CGeaSettingDialog& owner, const Form& form);

    void OnInitDialog() override;
    virtual void ShowCurrentGear();
    void FillGearTabs();

    Gear CurrentGear() const { return gears_.GearAt(current_); }
    void SetInCurrentGear(uint16_t Gear::*field, uint16_t value);
    // False, with a message, while the gear's limits are the wrong way round.
    bool MayLeaveGear();

    std::optional<Range> positions_;  // none while the host refuses them
    size_t current_ = 0;

private:
    bool OnKillActive() final { return MayLeaveGear(); }
    void OnSelchangeGearTab(int index);
    void OnRecordGears();
    CValueField LimitField(CValueField::Ids ids, uint16_t Gear::*limit);

    CGeaSettingDialog& owner_;
    Form form_;
    CTabCtrl tabs_;
    CValueField low_;
    CValueField high_;
    CButton record_;
};

class COrnCliGeaPGear final : public CGearLimitsPage {
public:
    explicit COrnCliGeaPGear(CGeaSettingDialog& owner);
};

// With full rights, the number of gears and their names can be set too.
class COrnCalGeaPGear final : public CGearLimitsPage {
public:
    explicit COrnCalGeaPGear(CGeaSettingDialog& owner);

private:
    void OnInitDialog() override;
    void ShowCurrentGear() override;

    void FillGearCountCombo();
    void FillGearNameCombo();
    int GearCountEntry() const { return static_cast<int>(gears_.GearCount()) - 1; }
    void OnSelendokGearCount(int index);
    void ApplyGearCount(size_t count);
    void OnSelendokGearName(int index);

    const size_t maximumGears_;
    CComboBox count_;
    CComboBox name_;
};

}  // namespace tarvic::gea
