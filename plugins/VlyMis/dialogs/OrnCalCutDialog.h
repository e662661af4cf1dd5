#pragma once

#include <cstdint>
#include <string>

#include "ui/Controls.h"

namespace tarvic::mis {

// Chooses what the ECU cuts when the accelerator is released.
class COrnCalCutDialog final : public CDialog {
public:
    COrnCalCutDialog(CUi& ui, std::wstring title, int32_t value);

    // The target alone, without any other bit of the value: 1 for injection plus 2 for ignition.
    int32_t Edited() const { return target_; }

private:
    void OnInitDialog() override;
    void FillTargetCombo();

    int32_t target_;
    CComboBox targets_;
};

}  // namespace tarvic::mis
