#include "VlxGea/Gearbox.h"

namespace tarvic::gea {

// The host gets a copy of the name: the sensor table may change during the call.
std::optional<Range> ReadInputRange(CHost& host, const Input& input) {
    return input.IsCalculated() ? host.GetVariableRange(std::string(input.measure)) : kMillivolts;
}

Range InputRange(CHost& host, const Input& input) { return ReadInputRange(host, input).value_or(kMillivolts); }

std::wstring InputValueText(CHost& host, const Input& input, uint16_t value) {
    const auto text = input.IsCalculated() ? host.FormatVariableValue(std::string(input.measure), value) : std::nullopt;
    return text.value_or(std::to_wstring(value));
}

bool Gearbox::HasPositionInput() const { return (position.kind & kFittedInput) != 0; }

bool Gearbox::SuitsSwitch(uint16_t type) const {
    const uint32_t kinds = type == kAnalogSwitch ? kAnalogInput | kCalculatedInput : kLogicInputs;
    return (shiftSwitch.kind & (kinds | kTransmittedInput)) != 0;
}

}  // namespace tarvic::gea
