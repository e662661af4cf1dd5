#pragma once

#include <array>

#include "VlxGea/dialogs/GeaSettingDialog.h"

namespace tarvic::gea {

// The blanking time and the three thresholds. They reach the table together, when the page is left.
class COrnCalGeaPShift final : public CGeaPage {
public:
    explicit COrnCalGeaPShift(CGeaSettingDialog& owner);

private:
    struct Field {
        CEdit edit;
        ShiftLimit limit;
        StringId tooHigh;
        int32_t value = 0;
    };

    void OnInitDialog() override;
    bool OnKillActive() override;
    void ReadFields();
    bool StoreShiftValues();

    std::array<Field, 4> fields_;  // in the order in which they are checked
};

}  // namespace tarvic::gea
