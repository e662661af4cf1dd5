#pragma once

#include "tables/Table.h"

namespace tarvic::pmf {

struct EcuVariable {
    const char* name;
    VariableId id = kNoVariable;
};

// The measurements that can feed a map's scale. An ECU has all five, whichever sensor is fitted.
struct FuelVariables {
    EcuVariable engineSpeed{"ENGINE_RPMMES_0"};
    EcuVariable highPressure{"PRS_HFUEL_0"};
    EcuVariable lowPressure{"PRS_LFUEL_0"};
    EcuVariable highDifference{"DIF_PRSHFUEL_0"};
    EcuVariable lowDifference{"DIF_PRSLFUEL_0"};
};

enum class PressureSensor { None, Low, High };

// What the ECU has to regulate the fuel pressure with.
struct FuelHardware {
    bool IsUsable() const { return sensor != PressureSensor::None && hasCommand; }

    // The variables of the sensor in use; without one, those of the high pressure.
    EcuVariable Pressure() const { return IsLow() ? variables.lowPressure : variables.highPressure; }
    EcuVariable PressureDifference() const { return IsLow() ? variables.lowDifference : variables.highDifference; }
    bool IsLow() const { return sensor == PressureSensor::Low; }

    FuelVariables variables;
    PressureSensor sensor = PressureSensor::None;
    bool hasCommand = false;
};

// With both sensors fitted, it is the high pressure that is regulated.
PressureSensor FindPressureSensor(const Table& sensorTable, const FuelVariables& variables);

bool HasRegulationCommand(const Table& commandTable);

}  // namespace tarvic::pmf
