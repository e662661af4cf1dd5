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
    // What the dialog opens on for a value, and OK writes again for one that the host changed under it.
    static int32_t TargetOf(int32_t value) { return value & kTargetBits; }

private:
    static constexpr int32_t kTargetBits = 3;

    void OnInitDialog() override;
    void FillTargetCombo();

    int32_t target_;
    CComboBox targets_;
};

}  // namespace tarvic::mis
