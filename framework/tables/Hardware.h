// The ECU's lists of its input sensors and of its output commands.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "tables/Table.h"

namespace tarvic {

// The kind bit of an input whose value is that of another variable, its measure.
inline constexpr uint32_t kCalculatedInput = 0x2000;

// The kind bits of every input that is in use.
inline constexpr uint32_t kFittedInput = 0x71FC;

// Kind words up to 255 have no kind. The range 2304 to 2559 has the bit 0x100 to itself, so a caller that knows
// nothing of such sensors only has to leave that bit out of its masks.
uint32_t SensorKindBit(uint16_t kindWord);

struct SensorRecord {
    VariableId id;
    uint32_t kind;       // as SensorKindBit gives it
    VariableId measure;  // of a calculated input
    uint16_t word12;     // a speed sensor is in use only while this is 0
};

// Empty unless the table is a whole number of records.
std::vector<SensorRecord> SensorRecords(const Table& sensorTable);

// The first record of that variable.
std::optional<SensorRecord> FindSensor(const Table& sensorTable, VariableId id);

// False too unless the table is a whole number of entries.
bool HasAnyCommand(const Table& commandTable, std::initializer_list<uint16_t> codes);

}  // namespace tarvic
