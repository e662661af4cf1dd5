// The working copy of the full setting dialogs, and what the user can do to it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "VlxXcan/XcanEcu.h"
#include "tables/Findings.h"

namespace tarvic::xcan {

struct WorkingCopy {
    uint16_t busType = 0;
    Frames frames;
    std::optional<StringId> warning;  // for the user, when the stored configuration could not be taken as it is
};

WorkingCopy LoadWorkingCopy(CHost& host, const XcanEcu& ecu, const Table& table, ConfigState state);
// What OK writes if the user changes nothing. Nothing when it would be too long for its size word.
std::optional<Table> AssembleWorkingCopy(const XcanEcu& ecu, const WorkingCopy& copy);

// Starts the frame afresh in that direction: no variables, and the default period.
void SetDirection(XcanFrame& frame, bool emission);

// --- Variables. New ones get the bytes of a standard frame: four little-endian words.

void SetVariableCount(XcanFrame& frame, size_t count);
// These move the following variables by one word, where the frame's bytes allow it.
void InsertVariable(XcanFrame& frame, size_t index);
void SuppressVariable(XcanFrame& frame, size_t index);

// --- Field checks

// The message that refuses a field; nothing when it has been stored.
using FieldError = std::optional<StringId>;

// Hexadecimal digits without a prefix.
std::optional<int32_t> ParseIdentifier(std::string_view text);

FieldError StoreIdentifier(XcanFrame& frame, std::string_view text);
FieldError StorePeriod(XcanFrame& frame, std::string_view text);
FieldError StoreValue(XcanFrameVariable& variable, std::string_view text);
FieldError CheckBytePositions(const XcanFrame& frame);

}  // namespace tarvic::xcan
