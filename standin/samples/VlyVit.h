// The speed measurement sample: a front and a rear wheel channel, whose plausible speeds go by engine speed and by
// throttle. In the faulty one the rear wheel's maximum map has an input that the ECU does not know.
#pragma once

#include <array>
#include <string>

#include "standin/samples/Samples.h"

namespace tarvic::standin::vit {

struct ChannelNames {
    explicit ChannelNames(const std::string& code)
        : sensor("INP_VIT_" + code),
          speed("SPD_VIT_" + code),
          fault("ERR_VIT_" + code),
          record("TAB_VIT_" + code),
          minimumMap("MAP_VITMIN_" + code),
          maximumMap("MAP_VITMAX_" + code),
          watched{"ACM_VIT_" + code, "DCM_VIT_" + code, "TVD_VIT_" + code, "TMD_VIT_" + code, "TVF_VIT_" + code} {}

    std::string sensor;
    std::string speed;  // the first linked variable
    std::string fault;  // the second
    std::string record;
    std::string minimumMap;
    std::string maximumMap;
    std::array<std::string, 5> watched;
};

inline constexpr const char* kDescriptor = "DSC_SPEEDS";
inline const ChannelNames kFront("FRONT");
inline const ChannelNames kRear("REAR");

inline constexpr VariableId kUnknownInput = 0x1'7777;

// The action that chooses a map's scale inputs.
inline std::string ScalesOf(const std::string& map) { return 'E' + map; }

}  // namespace tarvic::standin::vit
