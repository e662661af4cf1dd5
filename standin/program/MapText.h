// A map as lines of text: the horizontal axis, then each vertical point with its row of cells.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/Block.h"

namespace tarvic::standin {

// Nothing when the words are no map.
std::optional<std::string> MapText(const Words& map, const std::function<std::string(uint16_t cell)>& showCell);

// The map that a text describes, with the header words of an earlier one. Nothing unless every row is complete.
std::optional<Words> ParseMapText(const std::string& text, const Words& earlier);

}  // namespace tarvic::standin
