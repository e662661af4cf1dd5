#include "VlxXcan/FrameEditing.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>

#include "VlxXcan/resource.h"

namespace tarvic::xcan {
namespace {

constexpr int kWordBytes = 2;

XcanFrameVariable NewVariable(size_t index) {
    const size_t lsb = index * kWordBytes;
    if (lsb >= kFrameBytes) return {};
    return {.lsb = static_cast<uint8_t>(lsb), .msb = static_cast<uint8_t>(lsb + 1)};
}

// False, with nothing moved, unless both bytes are in the frame before and after.
bool Move(XcanFrameVariable& variable, int bytes) {
    const auto stays = [bytes](int byte) {
        return byte < kFrameBytes && Range{0, kFrameBytes - 1}.Contains(byte + bytes);
    };
    if (!stays(variable.lsb) || !stays(variable.msb)) return false;
    variable.lsb = static_cast<uint8_t>(variable.lsb + bytes);
    variable.msb = static_cast<uint8_t>(variable.msb + bytes);
    return true;
}

bool SharesAByte(const XcanFrame& frame) {
    std::array<bool, kFrameBytes> taken{};
    for (const XcanFrameVariable& variable : frame.variables) {
        for (const uint8_t byte : {variable.lsb, variable.msb}) {
            if (byte < kFrameBytes && std::exchange(taken[byte], true)) return true;
        }
    }
    return false;
}

bool IsUnplaced(const XcanFrameVariable& variable) {
    return variable.lsb == kByteNotUsed && variable.msb == kByteNotUsed;
}

// Nothing but blanks may follow the digits. ParseInteger alone would read a slip such as "1 500" as 1.
std::optional<int32_t> ParseField(std::string_view text) {
    const std::string_view number = text.substr(std::min(text.find_first_not_of(" \t+-"), text.size()));
    const bool hexadecimal = number.starts_with("0x") || number.starts_with("0X");
    const size_t end =
        hexadecimal ? number.find_first_not_of("0123456789ABCDEFabcdef", 2) : number.find_first_not_of("0123456789");
    if (number.find_first_not_of(" \t", end) != std::string_view::npos) return std::nullopt;
    return ParseInteger(text);
}

}  // namespace

WorkingCopy LoadWorkingCopy(CHost& host, const XcanEcu& ecu, const Table& table, ConfigState state) {
    // The state can be older than the table, whose check may have been put off.
    const auto config = ReadConfigTable(table, ecu.capabilities.maskType);
    if (state == ConfigState::FormatUnknown || !config) return {.warning = IDS_CONFIGURATION_CANCELLED};

    WorkingCopy copy{config->busType, config->WholeFrames()};
    bool dropped = copy.frames.size() != config->frames.size();
    for (XcanFrame& frame : copy.frames) dropped |= ecu.DropUnknownVariables(host, frame);
    if (dropped) copy.warning = IDS_CONFIGURATION_MODIFIED;
    return copy;
}

std::optional<Table> AssembleWorkingCopy(const XcanEcu& ecu, const WorkingCopy& copy) {
    return AssembleConfigTable(ecu.capabilities.maskType, copy.busType, copy.frames);
}

void SetDirection(XcanFrame& frame, bool emission) {
    frame.emission = emission;
    frame.period = emission ? XcanFrame::kShortestPeriod : 0;
    frame.variables.clear();
}

void SetVariableCount(XcanFrame& frame, size_t count) {
    while (frame.variables.size() < count) frame.variables.push_back(NewVariable(frame.variables.size()));
    frame.variables.resize(count);
}

void InsertVariable(XcanFrame& frame, size_t index) {
    for (XcanFrameVariable& variable : std::span(frame.variables).subspan(index)) {
        if (!Move(variable, +kWordBytes)) variable.lsb = variable.msb = kByteNotUsed;
    }
    frame.variables.insert(frame.variables.begin() + static_cast<std::ptrdiff_t>(index), NewVariable(index));
}

void SuppressVariable(XcanFrame& frame, size_t index) {
    frame.variables.erase(frame.variables.begin() + static_cast<std::ptrdiff_t>(index));
    for (XcanFrameVariable& variable : std::span(frame.variables).subspan(index)) Move(variable, -kWordBytes);
}

std::optional<int32_t> ParseIdentifier(std::string_view text) { return ParseField("0x" + std::string(text)); }

FieldError StoreIdentifier(XcanFrame& frame, std::string_view text) {
    const auto identifier = ParseIdentifier(text);
    if (!identifier || !frame.IdentifierRange().Contains(*identifier)) {
        return frame.extended ? IDS_EXTENDED_IDENTIFIER_RANGE : IDS_STANDARD_IDENTIFIER_RANGE;
    }
    frame.identifier = *identifier;
    return std::nullopt;
}

FieldError StorePeriod(XcanFrame& frame, std::string_view text) {
    const auto period = ParseField(text);
    if (!period || !frame.AllowsPeriod(*period)) {
        return frame.emission ? IDS_EMISSION_PERIOD_RANGE : IDS_RECEPTION_PERIOD_RANGE;
    }
    frame.period = LowHalf(*period);
    return std::nullopt;
}

FieldError StoreValue(XcanFrameVariable& variable, std::string_view text) {
    const auto value = ParseField(text);
    if (!value || *value > kWordRange.maximum) return IDS_VALUE_RANGE;
    // A negative value goes on the bus as its two's complement.
    variable.value = LowHalf(*value);
    return std::nullopt;
}

FieldError CheckBytePositions(const XcanFrame& frame) {
    // Several variables may read one byte, but only one can write it.
    if (frame.emission && SharesAByte(frame)) return IDS_BYTE_SHARED;
    if (std::ranges::any_of(frame.variables, IsUnplaced)) return IDS_VARIABLE_NOT_PLACED;
    return std::nullopt;
}

}  // namespace tarvic::xcan
