/*
 * Finds in the ECU's sensor and command tables what there is to regulate the fuel pressure with.
 * An empty table yields no sensor and no command.
 */
#include "VlyPmf/FuelHardware.h"

#include <algorithm>

#include "tables/Hardware.h"

namespace tarvic::pmf {

PressureSensor FindPressureSensor(const Table& sensorTable, const FuelVariables& variables) {
    const auto records = SensorRecords(sensorTable);
    const auto isFitted = [&](const EcuVariable& input) {
        return std::ranges::any_of(records, [&](const SensorRecord& record) {
            // The id alone is not enough: a record without the fitted bit does not count.
            return record.id == input.id && (record.kind & kFittedInput) != 0;
        });
    };
    if (isFitted(variables.highPressure)) return PressureSensor::High;
    return isFitted(variables.lowPressure) ? PressureSensor::Low : PressureSensor::None;
}

bool HasRegulationCommand(const Table& commandTable) { return HasAnyCommand(commandTable, {0x2006, 0x4001}); }

}  // namespace tarvic::pmf
