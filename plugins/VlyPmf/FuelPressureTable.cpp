/*
 * Reads, sets and checks the input words of the regulation table. Each input is an id of two
 * words, so a length test comes before any access, and a table that is too short counts as having
 * no explicit input.
 */
#include "VlyPmf/FuelPressureTable.h"

#include <array>

#include "VlyPmf/resource.h"

namespace tarvic::pmf {

using enum FuelPressureTable::Word;

bool HoldsInputs(const Table& table) { return table.size() >= kWords; }

bool HasExplicitInput(const Table& table, PidMap map) { return HoldsInputs(table) && table.HasId(InputWord(map)); }

std::optional<Table> WithStoredInput(const Table& table, PidMap map, VariableId engineSpeed) {
    if (!HoldsInputs(table)) return std::nullopt;
    Table stored = table;
    // An explicit input of any id is replaced by the engine speed's, so an unknown one does not
    // survive.
    stored.SetId(InputWord(map), HasExplicitInput(table, map) ? engineSpeed : kNoVariable);
    return stored;
}

EcuVariable InputOf(const Table& table, PidMap map, const FuelHardware& hardware) {
    return HasExplicitInput(table, map) ? hardware.variables.engineSpeed : hardware.PressureDifference();
}

Findings CheckFuelPressureTable(const Table& table, const FuelHardware& hardware) {
    constexpr std::array<uint16_t, 3> kHeader{2, 3, 5};
    const auto isUnknownInput = [&](size_t word) {
        return table.HasId(word) && table.StoredId(word) != hardware.variables.engineSpeed.id;
    };

    Findings findings = TableFormat{kWords, kHeader, IDS_UNKNOWN_CONFIGURATION, IDS_UNKNOWN_STRUCTURE}.Check(table);
    // The inputs are looked at only after the format has passed, since the words may not exist
    // otherwise.
    if (findings.IsClean() && hardware.IsUsable()) {
        if (isUnknownInput(kDifferentialInput)) findings.AddError(IDS_UNKNOWN_DIFFERENTIAL_INPUT);
        if (isUnknownInput(kIntegralInput)) findings.AddError(IDS_UNKNOWN_INTEGRAL_INPUT);
    }
    return findings;
}

}  // namespace tarvic::pmf
