// The supplementary modifications sample: a wet map in position 2 of the rotary switch, a fuel-saving one in positions
// 3 to 5, and an enrichment at high boost targets, which only a user with full rights may change. In the faulty one the
// second group goes beyond the switch's last position.
#pragma once

#include "standin/samples/Samples.h"

namespace tarvic::standin::mds {

inline constexpr const char* kDescriptor = "DSC_MODIFICATIONS";
inline constexpr const char* kGroups = "TAB_MODIFICATIONS";
inline constexpr const char* kTitle = "TIT_MODIFICATIONS";
inline constexpr const char* kSetting = "SET_MODIFICATIONS";
inline constexpr const char* kRename = "Rename the rotary switch";

struct Group {
    VariableId variable = kNoVariable;
    uint16_t minimum = 0;
    uint16_t maximum = 0;
};

Words GroupWords(Group first, Group second, Group third);

}  // namespace tarvic::standin::mds
