/*
 * Moves a channel's two alarm switches and four numbers between its record and the controls. Show
 * comes first, because it sets offered_, the mask that CheckedAlarms lays over the ticks. Saving
 * has two steps: ReadNumbers reads all four fields without touching the record, then Store writes
 * the mode bits and the numbers that belong to ticked alarms. kFields ties each edit field to its
 * record word and its alarm, by index.
 */
#include "VlyDep/dialogs/AlarmFields.h"

#include "VlyDep/OvershootChannelRecord.h"
#include "VlyDep/resource.h"

namespace tarvic::dep {
namespace {

using enum OvershootChannelRecord::Word;

struct Field {
    ControlId edit;
    size_t word;
    uint16_t alarm;
    StringId tooHigh;
};

// The order must stay that of edits_ and Numbers, which are matched to these rows by index. Three
// rows share the cumulative alarm, so its one tick enables three fields.
constexpr std::array kFields{
    Field{IDC_IMMEDIATE_TIME, kImmediateTime, kImmediateAlarm, IDS_BAD_IMMEDIATE_TIME},
    Field{IDC_CUMULATIVE_TIME, kCumulativeTime, kCumulativeAlarm, IDS_BAD_CUMULATIVE_TIME},
    Field{IDC_SWITCH_OFF_TIME, kSwitchOffTime, kCumulativeAlarm, IDS_BAD_SWITCH_OFF_TIME},
    Field{IDC_LATCH_COUNT, kLatchCount, kCumulativeAlarm, IDS_BAD_LATCH_COUNT},
};

}  // namespace

CAlarmFields::CAlarmFields(CDialog& dialog)
    : ui_(dialog.Ui()),
      immediate_(dialog, IDC_IMMEDIATE, [this] { EnableNumbers(); }),
      cumulative_(dialog, IDC_CUMULATIVE, [this] { EnableNumbers(); }),
      edits_{CEdit(dialog, kFields[0].edit), CEdit(dialog, kFields[1].edit), CEdit(dialog, kFields[2].edit),
             CEdit(dialog, kFields[3].edit)} {}

void CAlarmFields::Show(const Table& record, bool records, uint16_t allowed) {
    // A channel that records nothing gets an empty mask, so neither alarm can be ticked or stored.
    offered_ = records ? static_cast<uint16_t>(allowed & kAlarms) : uint16_t{0};
    const uint16_t shown = record[kMode] & offered_;
    immediate_.Enable(offered_ & kImmediateAlarm);
    cumulative_.Enable(offered_ & kCumulativeAlarm);
    immediate_.SetChecked(shown & kImmediateAlarm);
    cumulative_.SetChecked(shown & kCumulativeAlarm);
    for (size_t i = 0; i < kFields.size(); ++i) edits_[i].SetInteger(records ? record[kFields[i].word] : 0);
    EnableNumbers();
}

std::optional<CAlarmFields::Numbers> CAlarmFields::ReadNumbers() {
    Numbers numbers{};
    for (size_t i = 0; i < kFields.size(); ++i) {
        const auto number = edits_[i].ReadUnsigned({0, kHighestAlarmSetting});
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

bool CAlarmFields::Store(const Numbers& numbers, Table& record) {
    const uint16_t alarms = CheckedAlarms();
    SetModeBits(record, kAlarms, alarms);
    for (size_t i = 0; i < kFields.size(); ++i) {
        // The number of an alarm that is not ticked is not checked, and the record keeps its old
        // value.
        if (!(alarms & kFields[i].alarm)) continue;
        if (numbers[i] > kHighestAlarmSetting) {
            ui_.ShowError(kFields[i].tooHigh);
            edits_[i].Focus();
            return false;
        }
        record[kFields[i].word] = static_cast<uint16_t>(numbers[i]);
    }
    return true;
}

uint16_t CAlarmFields::CheckedAlarms() const {
    const int checked =
        (immediate_.IsChecked() ? kImmediateAlarm : 0) | (cumulative_.IsChecked() ? kCumulativeAlarm : 0);
    // The mask drops a tick in a box that is not offered.
    return static_cast<uint16_t>(checked & offered_);
}

void CAlarmFields::EnableNumbers() {
    for (size_t i = 0; i < kFields.size(); ++i) edits_[i].Enable(CheckedAlarms() & kFields[i].alarm);
}

}  // namespace tarvic::dep
