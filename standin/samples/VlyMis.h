// The complementary settings sample: four phased coils that load for 3 ms at 12 V, and injection cut on deceleration.
// In the faulty one the coil configuration has an unknown length and the cut-off value has not been received.
#pragma once

#include "standin/samples/Samples.h"

namespace tarvic::standin::mis {

inline constexpr const char* kCoilMap = "MAP_COILLOAD";
inline constexpr const char* kEngineTable = "TAB_CNFENG";
inline constexpr const char* kCoilTable = "TAB_CNFVLM";
inline constexpr const char* kCutoff = "PERM_COUDECEL_0";
inline constexpr const char* kCoilSetting = "SET_COILLOAD";
inline constexpr const char* kCutoffSetting = "SET_DECELCUTOFF";

// Words of the two configuration tables.
inline constexpr size_t kCylindersWord = 6;
inline constexpr size_t kLayoutWord = 20;
inline constexpr size_t kPhasingWord = 11;

// The engine commands test has the same map, and either sample may be built or installed without the other.
inline void AddCoilMapIfMissing(CEcu& ecu) {
    if (ecu.Find(kCoilMap)) return;
    const Words speeds{100, 1000, 3000, 6000, 9000, 12000};
    const Words microseconds{5600, 4000, 3000, 2400, 2000};
    const auto shareOfCycle = [&](size_t row, size_t column) {
        // Rounded up, so that the times read back whole.
        const uint32_t cycle = 120'000'000 / speeds[row];
        return static_cast<uint16_t>((microseconds[column] * 65536U + cycle - 1) / cycle);
    };
    ecu.Add({.name = kCoilMap,
             .label = "Ignition coil loading",
             .value = MapWords(speeds, {8000, 10000, 12000, 14000, 16000}, shareOfCycle),
             .isMap = true,
             .verticalInput = ecu.Id(kEngineSpeed),
             .horizontalInput = ecu.Id(kSupplyVoltage)});
}

}  // namespace tarvic::standin::mis
