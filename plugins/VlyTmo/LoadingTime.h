#pragma once

#include <cstdint>

#include "tables/CalMapImage.h"

namespace tarvic::tmo {

// The time in microseconds for which the ECU would load a coil at 3000 rpm and this supply voltage. The map, of engine
// speeds by millivolts, must have passed CheckMapLayout.
uint16_t InterpolateLoadingTime(const CalMapImage& coilMap, int32_t millivolts);

}  // namespace tarvic::tmo
