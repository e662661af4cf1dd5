#include "VlxApr/AxisPosition.h"

#include <algorithm>
#include <cstdlib>

namespace tarvic::apr {

Breakpoint NearestBreakpoint(AxisPoints axis, int value, int tolerance) {
    const auto beyond = [&](int end) { return std::min(std::abs(value - end) / tolerance, 2); };
    if (value <= axis.front()) return {0, beyond(axis.front())};
    if (value > axis.back()) return {static_cast<int>(axis.size()) - 1, beyond(axis.back())};

    const auto above = static_cast<int>(std::ranges::lower_bound(axis, value) - axis.begin());
    const int nearest = value >= (axis[above - 1] + axis[above]) / 2 ? above : above - 1;
    return {nearest, std::abs(value - axis[nearest]) > tolerance ? 1 : 0};
}

int AxisHalfPosition(AxisPoints axis, int value, int tolerance) {
    const auto [index, distance] = NearestBreakpoint(axis, value, tolerance);
    return 2 * index + (value < axis[index] ? -distance : distance);
}

}  // namespace tarvic::apr
