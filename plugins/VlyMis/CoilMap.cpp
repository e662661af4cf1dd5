#include "VlyMis/CoilMap.h"

#include <algorithm>
#include <functional>

namespace tarvic::mis {
namespace {

constexpr uint32_t kWholeCycle = 0x1'0000;
constexpr uint32_t kLargestWord = 0xFFFF;
// Left free between one loading and the next.
constexpr uint32_t kMarginMicroseconds = 750;

// The speed axis always begins with these two.
constexpr uint16_t kCrankingSpeed = 100;
constexpr uint16_t kIdleSpeed = 1000;
// The cells of slower rows are too coarse to give the times back.
constexpr uint16_t kSlowestExactSpeed = 3000;

constexpr int32_t kMostCylinders = 12;

// What follows the two point counts: both axes interpolated, then five words for the host and the ECU.
constexpr std::array<uint16_t, 6> kMapHeader{0, 2, 0, 0, 0, 0xFFFF};

// Bits of the engine's ignition layout word.
constexpr uint16_t kDistributed = 1;
constexpr uint16_t kTwinSpark = 2;
constexpr uint16_t kStatic = 4;

std::optional<IgnitionLayout> LayoutOf(const Table& engine, const Table& coil) {
    const uint16_t bits = engine[EngineConfiguration::kIgnitionLayout];
    if (bits & kDistributed) return IgnitionLayout::Distributed;
    if (bits & kTwinSpark) return IgnitionLayout::TwinSpark;
    if (!(bits & kStatic)) return std::nullopt;
    // An ECU that cannot tell the two revolutions apart fires each coil in both.
    const bool phased = (coil[CoilConfiguration::kPhasing] & 0xFF) != 0;
    return phased ? IgnitionLayout::FullStatic : IgnitionLayout::TwinSpark;
}

uint32_t SparksPerCycle(const CoilLoading& loading) {
    // A count of none comes only from a table, never past the dialog; it must not divide.
    if (loading.layout == IgnitionLayout::Distributed) return std::max<uint32_t>(loading.cylinders, 1);
    return loading.layout == IgnitionLayout::TwinSpark ? 2 : 1;
}

// After the fixed points, for each voltage the highest speed at which the loading still fits between two sparks.
Words SpeedAxis(const CoilLoading& loading) {
    Words speeds{kCrankingSpeed, kIdleSpeed};
    for (const uint32_t time : loading.times) {
        const uint32_t limit = kCycleMicroseconds / ((time + kMarginMicroseconds) * SparksPerCycle(loading));
        const uint16_t speed = LowHalf(std::min(limit, kLargestWord));
        if (speed > speeds.back()) speeds.push_back(speed);
    }
    return speeds;
}

uint16_t ShareOfCycle(uint32_t time, uint16_t speed) {
    return LowHalf(std::min(time * kWholeCycle / (kCycleMicroseconds / speed), kLargestWord));
}

}  // namespace

CoilLoading PresentLoading(const CalMapImage& map, const Table& engine, const Table& coil) {
    return {InitTimes(map), LayoutOf(engine, coil), engine[EngineConfiguration::kCylinders]};
}

LoadingTimes InitTimes(const CalMapImage& map) {
    LoadingTimes times;
    times.fill(kTimeRange.maximum);
    const auto speeds = map.VerticalAxis();
    const auto speed = std::ranges::find_if(speeds, [](uint16_t point) { return point >= kSlowestExactSpeed; });
    if (speed == speeds.end()) return times;

    const auto row = static_cast<size_t>(speed - speeds.begin());
    const uint32_t cycle = kCycleMicroseconds / *speed;
    for (size_t column = 0; column < std::min(map.Columns(), times.size()); ++column) {
        if (map.HorizontalAxis()[column] != kVoltages[column]) continue;
        times[column] = map.Cell(row, column) * cycle / kWholeCycle;
    }
    return times;
}

Range CylinderRange(std::optional<IgnitionLayout> layout) {
    return {layout == IgnitionLayout::Distributed ? 1 : 0, kMostCylinders};
}

bool AreInOrder(const LoadingTimes& times) { return std::ranges::is_sorted(times, std::greater()); }

bool IsAcceptable(const CoilLoading& loading) {
    return std::ranges::all_of(loading.times, [](uint32_t time) { return kTimeRange.Contains(time); }) &&
           CylinderRange(loading.layout).Contains(loading.cylinders) && AreInOrder(loading.times);
}

Table BuildCoilMap(const CoilLoading& loading) {
    const Words speeds = SpeedAxis(loading);
    Table map;
    map.Append({static_cast<uint16_t>(speeds.size()), uint16_t{kVoltages.size()}});
    map.Append(kMapHeader);
    map.Append(speeds);
    map.Append(kVoltages);
    for (const uint16_t speed : speeds) {
        for (const uint32_t time : loading.times) map.Append({ShareOfCycle(time, speed)});
    }
    return map;
}

}  // namespace tarvic::mis
