#pragma once

#include <cstddef>
#include <optional>

#include "tables/Findings.h"
#include "tables/Table.h"

namespace tarvic::rsw {

// The two thresholds, in the measure variable's unit. The gap between them is the switch's hysteresis; either may be
// the higher one.
struct RaceSwitchLevels {
    enum Word : size_t { kOn = 1, kOff, kWords };
};

// The lines for the report. `range` is the measure variable's; without one only the format is checked.
Findings CheckLevelsTable(const Table& levels, std::optional<Range> range);

// The table that the dialog opens on: the stored one, repaired if its check did not find it usable.
Table EditableLevels(Table levels, ConfigState state, Range range);

}  // namespace tarvic::rsw
