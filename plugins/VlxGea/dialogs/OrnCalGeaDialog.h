#pragma once

#include "VlxGea/dialogs/GearPages.h"
#include "VlxGea/dialogs/InterventionPages.h"
#include "VlxGea/dialogs/ShiftPage.h"
#include "VlxGea/dialogs/SwitchPages.h"

namespace tarvic::gea {

// The whole gearbox setting.
class COrnCalGeaDialog final : public CGeaSettingDialog {
public:
    using CGeaSettingDialog::CGeaSettingDialog;

private:
    CPropertySheet& Sheet() override { return sheet_; }
    std::span<const HelpTopic> HelpTopics() const override;

    COrnCalGeaPGear gearPage_{*this};
    COrnCalGeaPShift shiftPage_{*this};
    COrnCalGeaPSwitch switchPage_{*this};
    COrnCalGeaPAll upshiftPage_{*this};
    COrnCalGeaPThr downshiftPage_{*this};
    CPropertySheet sheet_{*this, {&gearPage_, &shiftPage_, &switchPage_, &upshiftPage_, &downshiftPage_}};
};

}  // namespace tarvic::gea
