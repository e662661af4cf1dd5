#pragma once

#include "VlxGea/dialogs/GearPages.h"
#include "VlxGea/dialogs/SwitchPages.h"

namespace tarvic::gea {

// The setting for a user with restricted rights: only the gears' limits and the switch's levels.
class COrnCliGeaDialog final : public CGeaSettingDialog {
public:
    using CGeaSettingDialog::CGeaSettingDialog;

private:
    CPropertySheet& Sheet() override { return sheet_; }
    std::span<const HelpTopic> HelpTopics() const override;

    COrnCliGeaPGear gearPage_{*this};
    COrnCliGeaPSwitch switchPage_{*this};
    CPropertySheet sheet_{*this, {&gearPage_, &switchPage_}};
};

}  // namespace tarvic::gea
