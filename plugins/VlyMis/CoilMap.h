// The coil loading map, of engine speeds by supply voltages. A cell is the loading time as a share of two crank
// revolutions, in 65536ths.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/Range.h"
#include "tables/CalMapImage.h"

namespace tarvic::mis {

// In millivolts.
inline constexpr std::array<uint16_t, 5> kVoltages{8000, 10000, 12000, 14000, 16000};

// In microseconds, one for each of the voltages.
using LoadingTimes = std::array<uint32_t, kVoltages.size()>;

inline constexpr Range kTimeRange{0, 10'000};

// In two revolutions a coil fires for every cylinder, twice, or once.
enum class IgnitionLayout { Distributed, TwinSpark, FullStatic };

// The ECU's tables that describe the engine; they are never written.
struct EngineConfiguration {
    enum Word : size_t { kCylinders = 6, kIgnitionLayout = 20, kWords = 34 };
};
struct CoilConfiguration {
    enum Word : size_t { kPhasing = 11, kWords = 17 };
};

// What the map is computed from.
struct CoilLoading {
    LoadingTimes times{};
    std::optional<IgnitionLayout> layout;  // none counts as full static
    uint32_t cylinders = 0;
};

// The figures behind the present map. Both tables must have their full length.
CoilLoading PresentLoading(const CalMapImage& map, const Table& engine, const Table& coil);
// The times that the map stands for; the longest allowed wherever it does not tell.
LoadingTimes InitTimes(const CalMapImage& map);

Range CylinderRange(std::optional<IgnitionLayout> layout);
// A coil never loads more slowly at a higher voltage.
bool AreInOrder(const LoadingTimes& times);

// The figures are within their ranges, and the times in order: the dialog would take them as they are.
bool IsAcceptable(const CoilLoading& loading);
// The figures must be acceptable.
Table BuildCoilMap(const CoilLoading& loading);

}  // namespace tarvic::mis
