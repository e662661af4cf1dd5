// Table A, the configuration of the bus:
//
//     size, n, the positions of n variable ids, mask type, mask count, masks, bus type, frames up to the end
//
// A frame is its period, its identifier with the direction flag, its variable count, and four words for each variable:
// id, value and byte positions. Identifiers and masks take two words each in the 29-bit form, otherwise one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "VlxXcan/XcanFrame.h"
#include "tables/Table.h"

namespace tarvic::xcan {

// How the ECU's CAN controller picks the frames to receive. With none of the bits its masks mean nothing here.
struct MaskType {
    static constexpr uint16_t kLongMasks = 0x2000;  // 29-bit identifiers allowed, and a mask for each reception frame
    static constexpr uint16_t kTwoFilters = 0x4000;
    static constexpr uint16_t kShortMasks = 0x8000;  // an 11-bit mask for each reception frame
    static constexpr uint16_t kKnownBits = kLongMasks | kTwoFilters | kShortMasks;

    bool Is29BitForm() const { return word & kLongMasks; }
    bool HasFilters() const { return word & kTwoFilters; }
    bool HasMaskPerFrame() const { return word & (kLongMasks | kShortMasks); }
    size_t IdentifierWords() const { return Is29BitForm() ? 2 : 1; }

    friend bool operator==(MaskType, MaskType) = default;

    uint16_t word = 0;
};

// A mask and a code for each of the two filters.
inline constexpr uint16_t kFilterWords = 4;

// --- Reading

inline constexpr size_t kVariableWords = 4;

struct StoredFrame {
    enum class Extent {
        Whole,
        HeaderOnly,  // its variables are too many, or run past the end of the table
        Nothing,     // the table ends inside its header
    };

    Extent extent = Extent::Nothing;
    XcanFrame frame;
    size_t firstVariableWord = 0;
};

// A table taken apart, but not judged.
struct StoredConfig {
    // Requires index < maskCount.
    uint32_t Mask(size_t index) const;
    Frames WholeFrames() const;

    Words idPositions;  // of each id's low half, less one
    MaskType maskType;
    size_t maskCount = 0;
    Table maskWords;
    size_t busTypeWord = 0;
    uint16_t busType = 0;
    std::vector<StoredFrame> frames;  // only the last one can be less than whole
};

// Nothing when the table ends before it.
std::optional<MaskType> StoredMaskType(const Table& table);
// Reads the table in the form of its own mask type. Nothing when it ends before its bus type.
std::optional<StoredConfig> ReadConfigTable(const Table& table);
// Nothing, too, for a table that was made for another mask type.
std::optional<StoredConfig> ReadConfigTable(const Table& table, MaskType expected);

// --- Writing

// The mask count, then the masks that let the reception frames through.
Words BuildMaskSection(MaskType maskType, const Frames& frames);
// Nothing when the table would be too long for its size word.
std::optional<Table> AssembleConfigTable(MaskType maskType, uint16_t busType, const Frames& frames);
// Not activated, and without masks whatever the mask type.
Table EmptyConfiguration(MaskType maskType);

}  // namespace tarvic::xcan
