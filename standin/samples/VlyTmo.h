// The engine commands test sample: an ECU in normal mode, which restarts when it is told to change mode and shows what
// it fires. In the faulty one the stored command asks for injection and ignition at once.
#pragma once

#include "standin/samples/VlyMis.h"

namespace tarvic::standin::tmo {

using mis::kCoilMap;

inline constexpr const char* kDescriptor = "DSC_ENGINETEST";
inline constexpr const char* kRecord = "TAB_ENGINETEST";
inline constexpr const char* kTest = "SET_ENGINETEST";
// A text, such as "Ignition B, 2400 us", and the number of firings since it last changed.
inline constexpr const char* kActivity = "ETAT_ENGINETEST";
inline constexpr const char* kFirings = "CNT_TESTFIRINGS_0";

inline constexpr const char* kLeaveTestMode = "Make the ECU leave test mode";

inline constexpr uint32_t kRestartMilliseconds = 1500;

}  // namespace tarvic::standin::tmo
