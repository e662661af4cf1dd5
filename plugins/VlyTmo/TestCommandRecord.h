#pragma once

#include <cstddef>
#include <cstdint>

#include "tables/Findings.h"
#include "tables/Table.h"

namespace tarvic::tmo {

// What the ECU is told to do: run the engine, or stay in test mode and fire at most one output over and over. It
// restarts to go from one mode to the other.
struct TestCommandRecord {
    // The duration of a firing is in microseconds, the period in milliseconds.
    enum Word : size_t { kCommand = 1, kDuration, kPeriod, kWords };

    // Bits of the command word.
    static constexpr uint16_t kTestMode = 0x8000;
    static constexpr uint16_t kIgnition = 0x4000;
    static constexpr uint16_t kInjection = 0x2000;
    static constexpr uint16_t kUnknownTypes = 0x1F00;
    static constexpr uint16_t kChannel = 0x00FF;
};

Table NormalModeRecord();
// Test mode, with no output fired.
Table IdleRecord();
// Fires the output, a type bit plus a channel, once a second.
Table FiringRecord(uint16_t output, uint16_t microseconds);

// Neither holds for a record of an unknown format.
bool IsTestMode(const Table& record);
bool IsNormalMode(const Table& record);
// The ECU is in test mode, or told to fire an output, by a record that has no bit of an unknown type.
bool HoldsTheEcuInTest(const Table& record);

// The lines for the report.
Findings CheckCommandRecord(const Table& record);

}  // namespace tarvic::tmo
