// There are 2^r ways to share out r identifiers, but few can win. Swapping the filters costs nothing, so the winner has
// the last identifier in the second filter. Moving an identifier to a second filter that accepts it anyway costs
// nothing either and lowers the share's number, so the winner has all of those there too. It is thus fixed by the
// second filter's mask alone, and 11-bit identifiers leave at most 2048 masks to try, however many frames there are.
#include "VlxXcan/AcceptanceFilters.h"

#include <algorithm>
#include <optional>

#include "base/Bits.h"

namespace tarvic::xcan {
namespace {

using Identifiers = std::span<const uint16_t>;

// The narrowest filter for the identifiers added to it.
class CGroup {
public:
    void Add(uint16_t identifier) {
        if (!filter_) filter_ = {.code = identifier};
        filter_->mask = LowHalf(filter_->mask | (identifier ^ filter_->code));
    }
    AcceptanceFilter Filter() const { return filter_.value_or(AcceptanceFilter()); }

private:
    std::optional<AcceptanceFilter> filter_;
};

// The second filter gets what `sieve` accepts, the first one the rest.
FilterPair Share(Identifiers identifiers, AcceptanceFilter sieve) {
    CGroup first;
    CGroup second;
    for (const uint16_t identifier : identifiers) (sieve.Accepts(identifier) ? second : first).Add(identifier);
    return {first.Filter(), second.Filter()};
}

int Score(const FilterPair& filters) { return CountBits16(filters[0].mask) + CountBits16(filters[1].mask); }

bool IsBetter(const FilterPair& share, const FilterPair& rival, Identifiers identifiers) {
    if (Score(share) != Score(rival)) return Score(share) < Score(rival);
    const auto lastDisputed = std::find_if(identifiers.rbegin(), identifiers.rend(), [&](uint16_t identifier) {
        return share[1].Accepts(identifier) != rival[1].Accepts(identifier);
    });
    return lastDisputed != identifiers.rend() && share[1].Accepts(*lastDisputed);
}

}  // namespace

FilterPair ChooseFilters(Identifiers identifiers) {
    FilterPair best;
    if (identifiers.size() <= best.size()) {
        for (size_t i = 0; i < identifiers.size(); ++i) best[i].code = identifiers[i];
        return best;
    }

    best = Share(identifiers, {.mask = 0xFFFF});
    const uint16_t varyingBits = best[1].mask;
    // Counts down through every subset of those bits.
    for (uint16_t mask = varyingBits; mask != 0;) {
        mask = LowHalf((mask - 1) & varyingBits);
        const FilterPair share = Share(identifiers, {mask, identifiers.back()});
        if (IsBetter(share, best, identifiers)) best = share;
    }
    return best;
}

}  // namespace tarvic::xcan
