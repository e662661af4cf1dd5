// The display texts of timings, which count in hundredths. Every 16-bit value gives eight characters.
#pragma once

#include <cstdint>
#include <string>

#include "ui/Ui.h"

namespace tarvic::vit {

// Which ends of its range a timing shows as a word.
struct TimingWords {
    bool disabled = false;  // 0
    bool never = false;     // 0xFFFF
};

std::string TimingText(const CUi& ui, TimingWords words, int32_t value);

// A signed difference, which the host passes offset by 0x8000.
std::string TimingOffsetText(int32_t value);

}  // namespace tarvic::vit
