// The gearbox sample: a six-speed box with a potentiometer on its selector drum, a strain gauge in its lever and a
// motorised throttle. In the faulty one second gear's limits are the wrong way round and the blanking time is too long.
#pragma once

#include <array>

#include "standin/samples/Samples.h"

namespace tarvic::standin::gea {

inline constexpr const char* kDescriptor = "DSC_GEARBOX";
inline constexpr const char* kGears = "TAB_GEARBOX";
inline constexpr const char* kDefinitions = "DEF_GEARBOX";
inline constexpr const char* kPosition = "INP_GEARPOS_0";
inline constexpr const char* kSwitch = "INP_GEARSWITCH_0";
inline constexpr const char* kLevel = "LVL_GEARPOS_0";

inline constexpr const char* kUpshiftTime = "MAP_GEARUPTIME";
inline constexpr const char* kDownshiftTime = "MAP_GEARDOWNTIME";
inline constexpr const char* kAdvance = "MAP_GEARADVANCE";
inline constexpr const char* kSlope = "MAP_GEARSLOPE";
inline constexpr const char* kBlip = "MAP_GEARBLIP";

// The items of the definition text, beside the downshift time map.
inline constexpr const char* kDownshiftFunction = "FNC_GEARDOWN";
inline constexpr const char* kDownshiftPages = "Downshift pages";

inline constexpr const char* kSetting = "SET_GEARBOX";
inline std::string ScalesOf(const std::string& map) { return "ECH_" + map; }

inline constexpr const char* kShiftUp = "Gearbox: shift up";
inline constexpr const char* kShiftDown = "Gearbox: shift down";

inline constexpr uint16_t kThrottleMotor = 10248;

// What the potentiometer really reads from reverse to sixth, in mV. The lever starts in reverse.
inline constexpr std::array<int32_t, 8> kDrumMillivolts{540, 1040, 1560, 2090, 2610, 3150, 3680, 4200};

}  // namespace tarvic::standin::gea
