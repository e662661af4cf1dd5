#include "VlxGea/dialogs/ShiftPage.h"

namespace tarvic::gea {

COrnCalGeaPShift::COrnCalGeaPShift(CGeaSettingDialog& owner)
    : CGeaPage(owner, IDD_SHIFT),
      fields_{{{{*this, IDC_BLANKING}, kBlankingLimit, IDS_BLANKING_TOO_LONG},
               {{*this, IDC_DOWNSHIFT_RPM}, kDownshiftRpmLimit, IDS_RPM_TOO_HIGH},
               {{*this, IDC_UPSHIFT_RPM}, kUpshiftRpmLimit, IDS_RPM_TOO_HIGH},
               {{*this, IDC_UPSHIFT_THROTTLE}, kUpshiftThrottleLimit, IDS_THROTTLE_TOO_HIGH}}} {}

void COrnCalGeaPShift::OnInitDialog() {
    SetText(IDC_SHIFT_NOTE, IDS_SHIFT_NOTE);
    for (Field& field : fields_) {
        field.value = gears_[field.limit.word];
        field.edit.SetInteger(field.value);
    }
}

bool COrnCalGeaPShift::OnKillActive() {
    ReadFields();
    return StoreShiftValues();
}

// A field that holds no number goes back to its last value, so that the page shows what will be stored.
void COrnCalGeaPShift::ReadFields() {
    for (Field& field : fields_) {
        if (const auto typed = field.edit.ReadInteger({0, field.limit.highest}, {0, INT32_MAX})) {
            field.value = *typed;
        } else {
            field.edit.SetInteger(field.value);
        }
    }
}

bool COrnCalGeaPShift::StoreShiftValues() {
    for (Field& field : fields_) {
        if (field.value <= field.limit.highest) continue;
        field.edit.Focus();
        Ui().ShowError(field.tooHigh);
        return false;
    }
    for (const Field& field : fields_) gears_[field.limit.word] = static_cast<uint16_t>(field.value);
    return true;
}

}  // namespace tarvic::gea
