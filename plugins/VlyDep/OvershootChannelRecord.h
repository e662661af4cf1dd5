#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "VlyDep/PilotMap.h"
#include "tables/Table.h"

namespace tarvic::dep {

// A channel's configuration table: its settings, then the results that the ECU has recorded.
struct OvershootChannelRecord {
    enum Word : size_t {
        kMode = 4,
        kImmediateTime,   // milliseconds of one overshoot before the immediate alarm
        kCumulativeTime,  // seconds of all overshoots before the cumulative alarm
        kSwitchOffTime,   // seconds without overshoot that put the cumulative alarm out again,
        kLatchCount,      // unless there have been this many overshoots; 0: no such limit
        kData,
        kCondition = 11,
        kExtreme = 13,  // a raw value of the data
        kCount,
        kExtremeDuration,  // milliseconds, in two words
        kTotalDuration = 17,
        kWords = 21,
    };
    static constexpr std::array<uint16_t, 3> kHeader{2, kData - 1, kCondition - 1};
};

// Bits of the mode word.
inline constexpr uint16_t kImmediateAlarm = 0x0001;
inline constexpr uint16_t kCumulativeAlarm = 0x0002;
inline constexpr uint16_t kMinimumRecording = 0x4000;
inline constexpr uint16_t kMaximumRecording = 0x8000;
inline constexpr uint16_t kAlarms = kImmediateAlarm | kCumulativeAlarm;
inline constexpr uint16_t kRecordings = kMinimumRecording | kMaximumRecording;

// Of the three alarm times and the latch count.
inline constexpr uint16_t kHighestAlarmSetting = 60000;

// The recording bit that goes with such a pilot map, or 0.
constexpr uint16_t RecordingBit(MapKind kind) {
    if (!Records(kind)) return 0;
    return kind == MapKind::Minimum ? kMinimumRecording : kMaximumRecording;
}

// --- These take a record of the right length.

ScaleInputs StoredInputs(const Table& record);
// Nothing, Minimum or Maximum, as the mode word says.
MapKind RecordingKind(const Table& record);
void SetModeBits(Table& record, uint16_t field, uint16_t bits);

// Switches the channel off unless its mode word, its inputs and its pilot map agree. True when the mode word changed.
bool RepairRecording(Table& record, ScaleInputs& inputs, const Table& pilotMap);
// Drops the alarms that the channel does not have, and brings the settings within the ECU's limits. True when something
// had to be changed.
bool RepairAlarms(Table& record, uint16_t allowed);

bool HasResults(const Table& record);
// The extreme starts from the far end of the data's range, so that the first overshoot beats it.
void ClearResults(Table& record, Range dataRange);

// As in "1h/2mn/3s/45cent".
std::wstring FormatDuration(uint32_t milliseconds);

}  // namespace tarvic::dep
