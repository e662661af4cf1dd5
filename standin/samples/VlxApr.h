// The self-learning sample: a first guess at the injection times, up to 20 % off what the engine needs, and nothing
// learned yet. While the ECU learns, the engine is driven from one operating point to the next. In the faulty sample a
// quality is out of range, which starting a learning puts right.
#pragma once

#include "standin/samples/Samples.h"

namespace tarvic::standin::apr {

inline constexpr const char* kDescriptor = "DSC_LEARNING";
inline constexpr const char* kDefinitions = "TXT_LEARNING";
inline constexpr const char* kCommand = "CMD_LEARNING";
inline constexpr const char* kState = "STA_LEARNING";
inline constexpr const char* kRecord = "TAB_LEARNING";
inline constexpr const char* kTimeMap = "MAP_INJECTION";
inline constexpr const char* kQualityMap = "MAP_INJQUALITY";
inline constexpr const char* kCorrection = "COR_LEARNING";
inline constexpr const char* kLambda = "LAMBDA_0";
inline constexpr const char* kSetting = "SET_LEARNING";
inline constexpr const char* kPages = "Learning pages";
inline constexpr const char* kStallCommand = "Stall the engine";

// The ECU spends this long in each of WAITING, ACTIVE and RECORD.
inline constexpr uint32_t kPhaseMilliseconds = 200;

// The map that the engine needs, and that the learning is to find.
Words TrueTimeMap();

}  // namespace tarvic::standin::apr
