/*
 * Derives each gear's low and high limits from its mean position, reaching 40 % of the gap towards
 * each neighbour. Means of 100, 200 and 400 give 60 to 140, 160 to 280 and 320 to 480, before
 * clamping to the range.
 */
#include "VlxGea/GearLimits.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace tarvic::gea {
namespace {

struct Gaps {
    uint32_t below;
    uint32_t above;
};

Gaps GapsAround(std::span<const uint32_t> sorted, size_t rank, Range positions) {
    const uint32_t mean = sorted[rank];
    // A lone gear has no neighbour and measures its gaps to the ends of the range, so its mean
    // must lie within it.
    if (sorted.size() == 1) {
        return {mean - static_cast<uint32_t>(positions.minimum), static_cast<uint32_t>(positions.maximum) - mean};
    }
    const uint32_t toPrevious = rank > 0 ? mean - sorted[rank - 1] : 0;
    const uint32_t toNext = rank + 1 < sorted.size() ? sorted[rank + 1] - mean : 0;
    // The outermost gears reach as far outwards as inwards.
    return {mean == sorted.front() ? toNext : toPrevious, mean == sorted.back() ? toPrevious : toNext};
}

// A measure's range may be far wider than a word, and 40 gaps would then pass 32 bits.
uint32_t Reach(uint32_t gap) { return static_cast<uint32_t>(uint64_t{gap} * 40 / 100); }

}  // namespace

void ComputeGearLimits(GearTable& gears, std::span<const uint32_t> means, Range positions) {
    std::vector<size_t> order(means.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // order[rank] is the gear whose mean is sorted[rank]; means are indexed by gear.
    std::ranges::stable_sort(order, {}, [&](size_t index) { return means[index]; });
    std::vector<uint32_t> sorted(means.begin(), means.end());
    std::ranges::sort(sorted);

    for (size_t rank = 0; rank < order.size(); ++rank) {
        const auto [below, above] = GapsAround(sorted, rank, positions);
        Gear gear = gears.GearAt(order[rank]);
        // A result below zero wraps, and the cast makes it negative again: 20 - 40 reaches
        // ClampWord as -20.
        gear.low = ClampWord(static_cast<int32_t>(sorted[rank] - Reach(below)), positions);
        gear.high = ClampWord(static_cast<int32_t>(sorted[rank] + Reach(above)), positions);
        gears.SetGear(order[rank], gear);
    }
}

}  // namespace tarvic::gea
