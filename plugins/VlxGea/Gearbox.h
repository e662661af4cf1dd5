#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "VlxGea/GearTable.h"
#include "host/Host.h"
#include "tables/Hardware.h"

namespace tarvic::gea {

// Bits of an input's kind, beside kCalculatedInput.
inline constexpr uint32_t kAnalogInput = 0x0008;
inline constexpr uint32_t kLogicInputs = 0x0110;
inline constexpr uint32_t kDifferentialInput = 0x0020;
inline constexpr uint32_t kTransmittedInput = 0x4000;
inline constexpr uint32_t kMissingInput = 0x8000;

// What a measured input can read.
inline constexpr Range kMillivolts{0, 5000};

// One of the gearbox's two inputs, as the sensor table describes it.
struct Input {
    bool IsCalculated() const { return (kind & kCalculatedInput) != 0; }

    uint32_t kind = kMissingInput;
    std::string measure;  // the variable behind a calculated input
};

// Those of the measure for a calculated input, none when the host refuses them; millivolts for a measured input.
std::optional<Range> ReadInputRange(CHost& host, const Input& input);
// The same with millivolts in place of a refused range: what the check and the repairs hold the input to.
Range InputRange(CHost& host, const Input& input);
std::wstring InputValueText(CHost& host, const Input& input, uint16_t value);

// What the ECU supports and what is wired to it: all that a gear table is held against.
struct Gearbox {
    bool HasPositionInput() const;
    bool Allows(uint16_t flag) const { return (allowedFlags & flag) != 0; }
    // Whether the switch input can serve as a switch of that type.
    bool SuitsSwitch(uint16_t type) const;
    uint16_t HighestName() const { return static_cast<uint16_t>(kNeutral + maximumGears); }

    size_t maximumGears = 0;
    uint16_t allowedFlags = 0;
    Input position;
    Input shiftSwitch;
    bool motorisedThrottle = false;
};

}  // namespace tarvic::gea
