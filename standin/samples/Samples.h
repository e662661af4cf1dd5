// Sample configurations for the plug-ins. Any number of them fit on one machine.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "standin/host/Ecu.h"

namespace tarvic::standin {

// A sound sample opens without a word and can be saved. A faulty one opens with lines in its report and its save is
// refused; for a plug-in that follows no documents, its actions are refused.
enum class Condition { Sound, Faulty };

// Adds the plug-in's variables to the machine and says how they are wired.
using Sample = std::function<Wiring(CEcu& ecu, Condition condition)>;

// Each sample's file defines one of these.
struct SampleEntry {
    SampleEntry(const std::string& plugin, Sample sample);
};

NameList SampledPlugins();

// Installs a plug-in's sample, and on an empty machine the engine first.
void InstallSample(CEcu& ecu, const std::string& plugin, Condition condition);

// --- The engine that all samples share: a turbocharged four-cylinder with its usual measurements

inline constexpr const char* kSensorTable = "TAB_SENSORS";
inline constexpr const char* kCommandTable = "TAB_COMMANDS";
inline constexpr const char* kEngineSpeed = "ENGINE_RPMMES_0";
inline constexpr const char* kThrottle = "POS_THROTTLE_0";
inline constexpr const char* kIntakePressure = "PRS_INTAKE_0";
inline constexpr const char* kWaterTemperature = "TMP_WATER_0";
inline constexpr const char* kOilPressure = "PRS_OIL_0";
inline constexpr const char* kSupplyVoltage = "ALIM_TENSION_0";
inline constexpr const char* kVehicleSpeed = "SPD_VEHICLE_0";
inline constexpr const char* kRotarySwitch = "POS_ROTARY_0";
// In the PIL list as well: only a user with full rights may pick or replace it.
inline constexpr const char* kBoostTarget = "PIL_BOOST_0";

// Kind words of the sensor table.
inline constexpr uint16_t kAnalogSensor = 0x0200;
inline constexpr uint16_t kLogicSensor = 0x0300;
inline constexpr uint16_t kCalculatedSensor = 0xFFFD;
inline constexpr uint16_t kUnusedSensor = 0xFFFF;

void InstallEngine(CEcu& ecu);
// Adds the input's record to the sensor table, or replaces it. Sends no notice.
void SetSensor(CEcu& ecu, const std::string& input, uint16_t kindWord, const std::string& measure = {});
// Adds the command to the command table, or takes it out. Sends no notice.
void SetCommand(CEcu& ecu, uint16_t code, bool present = true);

}  // namespace tarvic::standin
