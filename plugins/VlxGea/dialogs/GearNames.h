/*
 * Turns a gear's name code into its text: a word for reverse or neutral, otherwise the number
 * above kNeutral, so 0x8003 gives 3.
 */
#pragma once

#include <cstdint>
#include <string>

#include "VlxGea/GearTable.h"
#include "VlxGea/resource.h"
#include "ui/Ui.h"

namespace tarvic::gea {

inline std::wstring GearNameText(const CUi& ui, uint16_t name) {
    if (name == kReverse) return ui.LoadResString(IDS_REVERSE);
    if (name == kNeutral) return ui.LoadResString(IDS_NEUTRAL);
    return ui.LoadResString(IDS_GEAR) + L' ' + std::to_wstring(static_cast<uint16_t>(name - kNeutral));
}

}  // namespace tarvic::gea
