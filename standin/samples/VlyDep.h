// The overshoot recording sample. Channel 1 records over-revving, channel 2 low oil pressure above idle, channel 3
// overboost under a condition that needs full rights, and channel 4 is free. In the faulty one channel 1 is set to
// record a minimum on its map for a maximum, and channel 4 has an alarm but nothing to record.
#pragma once

#include <cstddef>
#include <string>

#include "standin/samples/Samples.h"

namespace tarvic::standin::dep {

inline constexpr const char* kDescriptor = "DSC_OVERSHOOT";
inline constexpr const char* kSetting = "SET_OVERSHOOT";

// A channel's variables, by its number from 1.
inline std::string RecordName(int channel) { return "TAB_OVERSHOOT_" + std::to_string(channel); }
inline std::string MapName(int channel) { return "MAP_OVERSHOOT_" + std::to_string(channel); }
inline std::string StateName(int channel) { return "STA_OVERSHOOT_" + std::to_string(channel); }

// The words of a record.
enum RecordWord : size_t {
    kMode = 4,
    kAlarmSettings,
    kData = 9,
    kCondition = 11,
    kExtreme = 13,
    kCount,
    kExtremeDuration,
    kTotalDuration = 17,
    kRunningDuration = 19,
    kRecordWords = 21,
};

inline constexpr uint16_t kMinimum = 0x4000;
inline constexpr uint16_t kMaximum = 0x8000;

// `results` are the words from the extreme on.
Words RecordWords(uint16_t mode, VariableId data, VariableId condition, const Words& alarmSettings = Words(4),
                  const Words& results = Words(8));
// A pilot map that records below or from `limit` on, as `recording` says, whatever the second condition.
Words LimitMap(uint16_t recording, uint16_t limit);

// Adds a further, free channel to the descriptor and the wiring.
void AddChannel(CEcu& ecu, Wiring& wiring);

}  // namespace tarvic::standin::dep
