#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tarvic::xcan {

// Lets through the identifiers that differ from `code` in no bits but those of `mask`.
struct AcceptanceFilter {
    bool Accepts(uint16_t identifier) const { return ((identifier ^ code) & ~mask) == 0; }

    friend bool operator==(AcceptanceFilter, AcceptanceFilter) = default;

    uint16_t mask = 0;
    uint16_t code = 0;
};

using FilterPair = std::array<AcceptanceFilter, 2>;

// Shares the identifiers out between the CAN controller's two filters so that the masks have the fewest bits in all.
// A filter's code is its first identifier. Among equally good shares the second filter takes the later identifiers:
// with bit j set for identifier j in the first filter, the lowest number wins. One or two identifiers simply get a
// filter each, in order.
FilterPair ChooseFilters(std::span<const uint16_t> identifiers);

}  // namespace tarvic::xcan
