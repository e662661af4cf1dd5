#pragma once

#include <array>
#include <string>

#include "VlyPmf/FuelPressureTable.h"
#include "host/Host.h"
#include "ui/Controls.h"

namespace tarvic::pmf {

// Chooses a map's horizontal input. Unlike the framework's chooser it offers two fixed variables, and always one of
// them.
class COrnCalMapDialog final : public CDialog {
public:
    // The table must hold the inputs.
    COrnCalMapDialog(CHost& host, std::wstring title, Table table, PidMap map, const FuelHardware& hardware);

    Table Edited() const;

private:
    void OnInitDialog() override { FillScaleCombo(); }

    void FillScaleCombo();
    void OnCbnSelendokHorizontal(int index);

    CHost& host_;
    Table table_;
    PidMap map_;
    VariableId engineSpeed_;
    VariableId chosen_;
    std::array<std::string, 2> candidates_;
    CComboBox horizontal_;
};

}  // namespace tarvic::pmf
