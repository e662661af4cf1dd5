/*
 * Reads, repairs and clears a channel's table in place, by word index and without checking its
 * length. The mode word links the steps: RepairRecording tests it against the pilot map, and
 * ClearResults takes its starting extreme from it.
 */
#include "VlyDep/OvershootChannelRecord.h"

#include <algorithm>

namespace tarvic::dep {

using enum OvershootChannelRecord::Word;

ScaleInputs StoredInputs(const Table& record) { return {record.Id(kData), record.Id(kCondition)}; }

// With both bits set, Minimum wins.
MapKind RecordingKind(const Table& record) {
    if (record[kMode] & kMinimumRecording) return MapKind::Minimum;
    return record[kMode] & kMaximumRecording ? MapKind::Maximum : MapKind::Nothing;
}

// Clears the field, then sets the bits: 0x8003 with kRecordings and 0x4000 gives 0x4003.
void SetModeBits(Table& record, uint16_t field, uint16_t bits) {
    record[kMode] = static_cast<uint16_t>((record[kMode] & ~field) | bits);
}

// A mode with both recording bits never matches. The inputs can be dropped while the mode word
// stays the same, so callers must compare them as well.
bool RepairRecording(Table& record, ScaleInputs& inputs, const Table& pilotMap) {
    const uint16_t mode = record[kMode];
    const uint16_t called = inputs.HasData() ? RecordingBit(AnalysePilotMap(pilotMap, inputs.condition)) : 0;
    if (called != 0 && (mode & kRecordings) == called) return false;
    inputs = {};
    SetModeBits(record, kRecordings | kAlarms, 0);
    return record[kMode] != mode;
}

bool RepairAlarms(Table& record, uint16_t allowed) {
    const Table before = record;
    SetModeBits(record, static_cast<uint16_t>(kAlarms & ~allowed), 0);
    for (const size_t word : {kImmediateTime, kCumulativeTime, kSwitchOffTime, kLatchCount}) {
        record[word] = std::min(record[word], kHighestAlarmSetting);
    }
    return record != before;
}

// The extreme is left out, since a cleared one need not be 0.
bool HasResults(const Table& record) {
    return std::ranges::any_of(record.Slice(kCount, kWords - kCount), [](uint16_t word) { return word != 0; });
}

void ClearResults(Table& record, Range dataRange) {
    const int32_t start = RecordingKind(record) == MapKind::Minimum ? dataRange.maximum : dataRange.minimum;
    record[kExtreme] = ClampWord(start, kWordRange);
    record.Overwrite(kCount, Words(kWords - kCount));
}

// 3723450 gives "1h/2mn/3s/45cent"; parts are not padded, and milliseconds below ten are cut off.
std::wstring FormatDuration(uint32_t milliseconds) {
    const uint32_t seconds = milliseconds / 1000;
    return std::to_wstring(seconds / 3600) + L"h/" + std::to_wstring(seconds / 60 % 60) + L"mn/" +
           std::to_wstring(seconds % 60) + L"s/" + std::to_wstring(milliseconds % 1000 / 10) + L"cent";
}

}  // namespace tarvic::dep
