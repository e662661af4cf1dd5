// The fuel pressure sample: a direct-injection rail with a high-pressure sensor and a regulating valve. The
// differential map is tuned on the engine speed, the integral map on the pressure difference. In the faulty one the
// differential map's input is the throttle position.
#pragma once

#include "standin/samples/Samples.h"

namespace tarvic::standin::pmf {

inline constexpr const char* kDescriptor = "DSC_FUELPRESSURE";
inline constexpr const char* kTable = "TAB_FUELPRESSURE";
inline constexpr const char* kDifferentialMap = "MAP_FUEL_DIFFERENTIAL";
inline constexpr const char* kIntegralMap = "MAP_FUEL_INTEGRAL";
inline constexpr const char* kPressureMaps[] = {"MAP_FUEL_DUTY", "MAP_FUEL_DUTY_MIN", "MAP_FUEL_DUTY_MAX"};

inline constexpr const char* kHighPressure = "PRS_HFUEL_0";
inline constexpr const char* kLowPressure = "PRS_LFUEL_0";
inline constexpr const char* kHighDifference = "DIF_PRSHFUEL_0";
inline constexpr const char* kLowDifference = "DIF_PRSLFUEL_0";
inline constexpr uint16_t kRegulationCommand = 0x2006;

inline constexpr const char* kDifferentialSetting = "SET_FUEL_DIFFERENTIAL";
inline constexpr const char* kIntegralSetting = "SET_FUEL_INTEGRAL";

Words FuelTable(VariableId differentialInput, VariableId integralInput);
// The same map with every cell a little higher.
Words Retuned(Words map);
// Runs an importation that gives these tables or maps their values.
void Import(CEcu& ecu, const std::map<std::string, Words>& values);

}  // namespace tarvic::standin::pmf
