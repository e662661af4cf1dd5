#pragma once

#include <algorithm>
#include <cstdint>

namespace tarvic {

// Inclusive bounds. Those that come from the host may be inverted or wider than a table word.
struct Range {
    int32_t minimum = 0;
    int32_t maximum = 0;

    constexpr bool Contains(int64_t value) const { return value >= minimum && value <= maximum; }

    // Raises to the minimum, then lowers to the maximum: defined for inverted bounds too, unlike std::clamp.
    constexpr int32_t Clamp(int32_t value) const { return std::min(std::max(value, minimum), maximum); }

    friend constexpr bool operator==(Range, Range) = default;
};

inline constexpr Range kWordRange{0, 0xFFFF};

// The part of a range that a table word can hold.
constexpr Range WithinWord(Range range) { return {kWordRange.Clamp(range.minimum), kWordRange.Clamp(range.maximum)}; }

// Clamps into a range without the result wrapping round when it is stored in a table word.
constexpr uint16_t ClampWord(int32_t value, Range range) {
    return static_cast<uint16_t>(WithinWord(range).Clamp(value));
}

}  // namespace tarvic
