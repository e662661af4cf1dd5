#pragma once

#include <cstdint>

#include "ui/Ui.h"

namespace tarvic {

// The display texts of a two-state value. When the host asks for the transition, the value is a change offset by
// 0x8000.
struct StateTexts {
    constexpr StringId For(int32_t value, bool transition) const {
        constexpr int32_t kNoChange = 0x8000;
        if (!transition) return value == 0 ? off : (value == 1 ? on : other);
        return value == kNoChange ? stable : (value < kNoChange ? falling : rising);
    }

    StringId off;
    StringId on;
    StringId other;
    StringId stable;
    StringId falling;
    StringId rising;
};

}  // namespace tarvic
