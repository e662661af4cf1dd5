#pragma once

#include <functional>

#include "VlxGea/dialogs/GeaSettingDialog.h"

namespace tarvic::gea {

// A check box for one bit of the flags word.
class CFlagBox {
public:
    CFlagBox(CDialog& page, ControlId id, GearTable& gears, uint16_t flag, std::function<void()> onChanged = {});

    // A box that is not available shows no mark, whatever its flag.
    void Refresh(bool available);

private:
    GearTable& gears_;
    uint16_t flag_;
    CButton box_;
};

// What the ECU does to the ignition during an upshift.
class COrnCalGeaPAll final : public CGeaPage {
public:
    explicit COrnCalGeaPAll(CGeaSettingDialog& owner);

private:
    void OnInitDialog() override { SetText(IDC_UPSHIFT_NOTE, IDS_UPSHIFT_NOTE); }
    // The blanking time may have changed on its own page.
    void OnSetActive() override { RefreshChecks(); }
    void RefreshChecks();

    CFlagBox cut_;
    CFlagBox advance_;
    CFlagBox wholeTime_;
};

// What the ECU does to the ignition and the throttle during a downshift.
class COrnCalGeaPThr final : public CGeaPage {
public:
    explicit COrnCalGeaPThr(CGeaSettingDialog& owner);

private:
    void OnInitDialog() override { SetText(IDC_DOWNSHIFT_NOTE, IDS_DOWNSHIFT_NOTE); }
    // The switch type may have changed on its own page.
    void OnSetActive() override { RefreshChecks(); }
    void RefreshChecks();

    CFlagBox cut_;
    CFlagBox blip_;
};

}  // namespace tarvic::gea
