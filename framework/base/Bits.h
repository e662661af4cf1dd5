/*
 * Splits 32-bit values into 16-bit halves, joins them again and counts low bits.
 */
#pragma once

#include <bit>
#include <cstdint>

namespace tarvic {

constexpr uint16_t LowHalf(uint32_t value) { return static_cast<uint16_t>(value); }
constexpr uint16_t HighHalf(uint32_t value) { return static_cast<uint16_t>(value >> 16); }
constexpr uint32_t JoinHalves(uint16_t low, uint16_t high) { return uint32_t{high} << 16 | low; }

// The high half is dropped first: 0x10003 counts 2.
constexpr int CountBits16(uint32_t word) { return std::popcount(LowHalf(word)); }

}  // namespace tarvic
