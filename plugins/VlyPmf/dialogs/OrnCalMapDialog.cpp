#include "VlyPmf/dialogs/OrnCalMapDialog.h"

#include <utility>
#include <vector>

#include "VlyPmf/resource.h"
#include "base/Text.h"

namespace tarvic::pmf {

COrnCalMapDialog::COrnCalMapDialog(CHost& host, std::wstring title, Table table, PidMap map,
                                   const FuelHardware& hardware)
    : CDialog(host.Ui(), IDD_MAP, std::move(title)),
      host_(host),
      table_(std::move(table)),
      map_(map),
      engineSpeed_(hardware.variables.engineSpeed.id),
      chosen_(InputOf(table_, map, hardware).id),
      candidates_{hardware.PressureDifference().name, hardware.variables.engineSpeed.name},
      horizontal_(*this, IDC_MAP_HORIZONTAL, [this](int index) { OnCbnSelendokHorizontal(index); }) {}

// The pressure difference is stored as no input, so that the map follows a change of sensor.
Table COrnCalMapDialog::Edited() const {
    Table table = table_;
    table.SetId(InputWord(map_), chosen_ == engineSpeed_ ? chosen_ : kNoVariable);
    return table;
}

void COrnCalMapDialog::FillScaleCombo() {
    const std::string current = host_.GetVariableName(chosen_).value_or("");
    std::vector<std::wstring> entries;
    for (const std::string& name : candidates_) {
        entries.push_back(Ui().Widen(host_.GetVariableLabel(name).value_or(name)));
    }
    horizontal_.Fill(entries, static_cast<int>(FindNameIndex(candidates_, current).value_or(0)));
}

void COrnCalMapDialog::OnCbnSelendokHorizontal(int index) {
    chosen_ = host_.VariableIdByName(GetNameAt(candidates_, static_cast<size_t>(index))).value_or(kNoVariable);
    // With no id it is the pressure difference that gets stored, and the list must not say otherwise.
    if (chosen_ == kNoVariable) horizontal_.Select(0);
}

}  // namespace tarvic::pmf
