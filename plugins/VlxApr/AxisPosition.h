// Where a value lies on a strictly increasing axis, counted in half steps: on a breakpoint, give or take the tolerance,
// or somewhere between two. Beyond the ends each whole tolerance counts as a half step, up to two.
#pragma once

#include <cstdint>
#include <span>

namespace tarvic::apr {

using AxisPoints = std::span<const uint16_t>;

struct Breakpoint {
    int index;
    int distance;  // in half steps
};

Breakpoint NearestBreakpoint(AxisPoints axis, int value, int tolerance);

// Breakpoint i is at position 2i.
int AxisHalfPosition(AxisPoints axis, int value, int tolerance);

}  // namespace tarvic::apr
