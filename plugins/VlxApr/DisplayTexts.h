// How the host shows the learning's values, in eight characters. A deviation comes offset by 0x8000.
#pragma once

#include <cstdint>
#include <string>

#include "ui/Ui.h"

namespace tarvic::apr {

std::string StateText(const CUi& ui, int32_t state);
std::string StateDeviationText(const CUi& ui, int32_t value);

// A percentage on a logarithmic scale, which spreads out the last steps towards a full quality.
std::string QualityText(const CUi& ui, int32_t quality);
std::string QualityDeviationText(const CUi& ui, int32_t value);

}  // namespace tarvic::apr
