#pragma once

#include <cstdint>
#include <span>

#include "VlxGea/GearTable.h"

namespace tarvic::gea {

// Sets each gear's limits around the mean position measured in it, 40 % of the way to each neighbour: that leaves a
// dead band between two gears. `means` has one entry for each gear, in the table's order.
void ComputeGearLimits(GearTable& gears, std::span<const uint32_t> means, Range positions);

}  // namespace tarvic::gea
