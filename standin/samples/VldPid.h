// The auxiliary PID sample: the first regulator holds the intake pressure on a boost target, and the second is not
// activated. In the faulty one a boost target lies beyond the sensor's range, and the second regulator loops on a
// variable that the ECU does not have.
#pragma once

#include <array>
#include <string>

#include "standin/samples/Samples.h"

namespace tarvic::standin::pid {

inline constexpr const char* kDescriptor = "DSC_PID";
inline constexpr const char* kItemText = "DEF_PID_ITEMS";
inline constexpr const char* kDialogText = "DEF_PID_DIALOGS";
inline constexpr const char* kGauge = "DLG_PID_GAUGE";
inline constexpr const char* kTrace = "DLG_PID_TRACE";
// In the RXC list only: it can drive a scale, but not one of the target map.
inline constexpr const char* kCanInput = "RXC_PID_TRIM_0";

// The names of one regulator's variables and items.
struct Regulator {
    explicit Regulator(int index);

    std::string state;
    std::string record;
    std::array<std::string, 5> maps;        // target, proportional, differential, integral increment, integral reset
    std::array<std::string, 6> operations;  // set point, delta, the three terms, integral state
    std::string function;
    std::string page;
};

// The action that sets a record or a map's scales.
inline std::string SettingOf(const std::string& variable) { return '_' + variable; }

// The ids are the looping target, then the scale inputs; those left out are absent.
Words RecordWords(Ints ids);

}  // namespace tarvic::standin::pid
