#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "VlyPmf/FuelHardware.h"
#include "tables/Findings.h"
#include "tables/Table.h"

namespace tarvic::pmf {

// The two maps of the regulation whose horizontal input the user chooses.
enum PidMap : size_t { kDifferential, kIntegral };
inline constexpr std::array kPidMaps{kDifferential, kIntegral};

// For each of those maps, the engine speed's id or no explicit input, which stands for the pressure difference.
struct FuelPressureTable {
    enum Word : size_t { kDifferentialInput = 4, kIntegralInput = 6, kWords = 8 };
};

constexpr size_t InputWord(PidMap map) {
    return map == kDifferential ? FuelPressureTable::kDifferentialInput : FuelPressureTable::kIntegralInput;
}

// A table that has not passed its check may be too short.
bool HoldsInputs(const Table& table);
bool HasExplicitInput(const Table& table, PidMap map);

// The table with the map's input as the scale dialog stores it: an explicit input is the engine speed, and there is
// none for the pressure difference. Nothing for a table too short to hold the inputs.
std::optional<Table> WithStoredInput(const Table& table, PidMap map, VariableId engineSpeed);

// The variable that feeds the map's horizontal scale.
EcuVariable InputOf(const Table& table, PidMap map, const FuelHardware& hardware);

// The lines for the report. The inputs only count when there is hardware to regulate with.
Findings CheckFuelPressureTable(const Table& table, const FuelHardware& hardware);

}  // namespace tarvic::pmf
