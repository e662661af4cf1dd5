// What the setting dialogs put right without asking.
#pragma once

#include "VlxGea/Gearbox.h"
#include "tables/Findings.h"

namespace tarvic::gea {

// The table that a dialog opens on: the stored one, repaired if its check did not find it usable. It has at least one
// gear and no more than the maximum. The host is asked for the ranges of calculated inputs.
GearTable NormaliseGearTable(CHost& host, const Gearbox& gearbox, const Table& stored, ConfigState state);

// Clears the interventions that the switch, the throttle or the other settings rule out.
void DropImpossibleInterventions(GearTable& gears, const Gearbox& gearbox);

// An analog switch's levels are brought into the range; an on-off switch gets levels that can never be crossed.
void FitSwitchLevels(GearTable& gears, Range levels);

}  // namespace tarvic::gea
