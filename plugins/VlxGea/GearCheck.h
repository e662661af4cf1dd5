#pragma once

#include "VlxGea/Gearbox.h"
#include "tables/Findings.h"

namespace tarvic::gea {

// The report lines for all but the map inputs. The host is asked for the ranges of calculated inputs.
Findings CheckGearTable(CHost& host, const Gearbox& gearbox, const GearTable& gears);

}  // namespace tarvic::gea
