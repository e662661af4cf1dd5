#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/Bits.h"
#include "base/Range.h"
#include "host/Abi.h"

namespace tarvic::xcan {

inline constexpr uint8_t kFrameBytes = 8;
inline constexpr uint8_t kByteNotUsed = 0xFF;
inline constexpr size_t kMostVariables = 8;

// A 16-bit value that a frame carries in one or two of its data bytes.
struct XcanFrameVariable {
    static constexpr uint32_t kNone = 0xFFFF'0000;

    VariableId Id() const { return static_cast<VariableId>(storedId); }
    bool IsMarkedNone() const { return HighHalf(storedId) == HighHalf(kNone); }
    // The high half of an id is the variable's type, and the ECU can emit only some types.
    bool HasEmittableType() const {
        const uint16_t type = HighHalf(storedId);
        return type == 1 || type == 2 || type == 3 || type == 5;
    }

    uint32_t storedId = kNone;
    // Emitted in place of a variable; for a received variable, what it holds before the first frame and after an error.
    uint16_t value = 0;
    uint8_t lsb = kByteNotUsed;
    uint8_t msb = kByteNotUsed;
};

// A frame, whichever of the two forms its table has. The defaults are those of a frame that the user adds.
struct XcanFrame {
    static constexpr uint32_t kExtendedFlag = 0x8000'0000;
    static constexpr uint16_t kShortestPeriod = 10;

    Range IdentifierRange() const { return {7, extended ? 0x1FFF'FFFF : 0x7FF}; }
    // A reception period of 0 switches the error control off.
    bool AllowsPeriod(int32_t milliseconds) const {
        return Range{kShortestPeriod, 0xFFFF}.Contains(milliseconds) || (!emission && milliseconds == 0);
    }
    // What tells the frame from all others on the bus.
    uint32_t FlaggedIdentifier() const { return identifier | (extended ? kExtendedFlag : 0); }

    uint16_t period = 0;  // between two emissions, or the longest wait for a reception, in milliseconds
    uint32_t identifier = 0x7FF;
    bool extended = false;  // a 29-bit identifier
    bool emission = false;
    std::vector<XcanFrameVariable> variables;
};

using Frames = std::vector<XcanFrame>;

}  // namespace tarvic::xcan
