// A map's values only make sense for the input they were tuned on, so an importation must not change one of the two
// without the other unnoticed.
#pragma once

#include <bitset>
#include <iterator>
#include <string>

#include "VlyPmf/FuelPressureTable.h"
#include "ui/Ui.h"

namespace tarvic::pmf {

// Indexed by PidMap.
using PidMapSet = std::bitset<std::size(kPidMaps)>;

// What is known of a running importation.
struct Importation {
    // The maps that got another input without getting new values too. None when a table is too short to tell.
    PidMapSet ChangedInputs(const Table& imported) const { return NewInputs(imported) & ~mapsNotified; }
    // The maps that got new values and another input together, which go together.
    PidMapSet MapsWithTheirInputs(const Table& imported) const { return NewInputs(imported) & mapsNotified; }
    // The imported table with the earlier inputs of its ChangedInputs().
    Table WithInputsRestored(Table imported) const;

    Table tableBefore;
    bool tableNotified = false;
    PidMapSet mapsNotified;

private:
    PidMapSet NewInputs(const Table& imported) const;
};

enum class Imported { Maps, Inputs };

// Asks the user to verify what has been kept, or says that it has been refused. `maps` is not empty.
std::wstring ImportationWarning(const CUi& ui, Imported what, bool kept, PidMapSet maps);

}  // namespace tarvic::pmf
