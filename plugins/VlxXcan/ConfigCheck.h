#pragma once

#include <optional>
#include <set>
#include <vector>

#include "VlxXcan/XcanEcu.h"
#include "tables/Findings.h"

namespace tarvic::xcan {

// What the check or the repair makes of table A.
struct Verdict {
    ConfigState State() const;

    Findings general;
    std::vector<Findings> frames;           // by index, up to the first with a fatal finding
    std::set<VariableId> usedReceptionSet;  // the variables that reception frames fill
    std::optional<Table> replacement;       // to be written in the table's place
};

// Holds the table against what the ECU can do.
Verdict CheckConfiguration(CHost& host, const XcanEcu& ecu, const Table& table);

// For a table that may come from another ECU: keeps it, converts it to this ECU's mask type, or replaces it by the
// empty configuration. The findings only say whether anything is wrong or lost.
Verdict RepairConfiguration(CHost& host, const XcanEcu& ecu, const Table& table);

}  // namespace tarvic::xcan
