// The rule for the two acceptance filters as it is defined, and identifiers to try it on.
#pragma once

#include <climits>
#include <random>
#include <vector>

#include "VlxXcan/AcceptanceFilters.h"
#include "base/Bits.h"

namespace tarvic::xcan {

// Tries every partition of 3 to 31 identifiers.
inline FilterPair ChooseFiltersExhaustively(const std::vector<uint16_t>& identifiers) {
    FilterPair best;
    int bestScore = INT_MAX;
    for (uint32_t partition = 0; partition < (1U << identifiers.size()) - 1; ++partition) {
        FilterPair filters;
        bool started[2]{};
        for (size_t j = 0; j < identifiers.size(); ++j) {
            const size_t group = partition >> j & 1 ? 0 : 1;
            if (!started[group]) filters[group].code = identifiers[j];
            started[group] = true;
            filters[group].mask = LowHalf(filters[group].mask | (identifiers[j] ^ filters[group].code));
        }
        if (const int score = CountBits16(filters[0].mask) + CountBits16(filters[1].mask); score < bestScore) {
            bestScore = score;
            best = filters;
        }
    }
    return best;
}

// Identifiers as on a bus with that many devices, each using a run of 16; with 0 devices, spread over all 11 bits.
inline std::vector<uint16_t> RandomIdentifiers(size_t count, size_t devices, unsigned seed) {
    std::mt19937 random(seed);
    const auto between = [&](size_t low, size_t high) { return low + random() % (high - low + 1); };
    std::vector<size_t> bases(devices);
    for (size_t& base : bases) base = between(7, 0x7F0);
    std::vector<uint16_t> identifiers(count);
    for (uint16_t& identifier : identifiers) {
        const size_t base = devices == 0 ? between(7, 0x7F0) : bases[between(0, devices - 1)];
        identifier = static_cast<uint16_t>(base + between(0, 15));
    }
    return identifiers;
}

}  // namespace tarvic::xcan
