// The RPM limiter sample: ignition cut at 8200 rpm, and at 4500 rpm for the launch. The modification map follows the
// boost target, which only a user with full rights may replace. The faulty one has no target, and the input of its
// cut-off map is a variable of another ECU.
#pragma once

#include "standin/samples/Samples.h"

namespace tarvic::standin::lim {

inline constexpr const char* kDescriptor = "DSC_LIMITER";
inline constexpr const char* kTable = "TAB_LIMITER";
inline constexpr const char* kState = "LIM_STATE_0";
inline constexpr const char* kSetting = "SET_LIMITER";

inline constexpr const char* kCutoffMap = "MAP_LIM_CUTOFF";
inline constexpr const char* kPermissionMap = "MAP_LIM_PERMISSION";
inline constexpr const char* kModificationMap = "MAP_LIM_MODIFICATION";
inline constexpr const char* kSlidingMap = "MAP_LIM_SLIDING";

inline constexpr VariableId kForeignVariable = 0x0001'7001;

// The action that chooses the map's scale inputs.
inline std::string ScalesOf(const std::string& map) { return "ECH_" + map; }

}  // namespace tarvic::standin::lim
