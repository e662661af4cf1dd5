// The race switch sample: race mode comes on above 80 % throttle and goes off below 20 %. In the faulty one the ON
// level lies beyond full throttle.
#pragma once

#include "standin/samples/Samples.h"

namespace tarvic::standin::rsw {

inline constexpr const char* kDescriptor = "DSC_RACESWITCH";
inline constexpr const char* kLevels = "TAB_RACESWITCH";
inline constexpr const char* kInput = "INP_RACESWITCH_0";
inline constexpr const char* kSetting = "SET_RACESWITCH";

}  // namespace tarvic::standin::rsw
