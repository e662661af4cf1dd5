#include "standin/samples/VlyDep.h"

#include <algorithm>
#include <span>
#include <utility>

#include "base/Bits.h"

namespace tarvic::standin::dep {
namespace {

constexpr int kChannels = 4;
constexpr int32_t kBothAlarms = 3;
constexpr size_t kMapHeaderWords = 9;
// Neither scale is interpolated: the ECU takes the point below.
constexpr uint16_t kStepped = 0x0083;

// --- The ECU's side

const int32_t* ValueOf(CEcu& ecu, const Words& record, size_t idWord) {
    const Variable* const input = ecu.Find(static_cast<VariableId>(JoinHalves(record[idWord], record[idWord + 1])));
    return input ? std::get_if<int32_t>(&input->value) : nullptr;
}

size_t PointBelow(std::span<const uint16_t> axis, int32_t value) {
    size_t point = 0;
    while (point + 1 < axis.size() && axis[point + 1] <= value) ++point;
    return point;
}

bool IsOvershoot(const Words& map, int32_t data, int32_t condition) {
    if (map.size() < kMapHeaderWords || map[1] != 2 || map[2] == 0) return false;
    const size_t columns = map[2];
    const auto body = std::span(map).subspan(kMapHeaderWords);
    if (body.size() < 2 + 3 * columns) return false;
    const size_t row = PointBelow(body.first(2), data);
    return body[2 + columns + row * columns + PointBelow(body.subspan(2, columns), condition)] != 0;
}

void AddTime(Words& record, size_t word, uint32_t milliseconds) {
    const uint32_t sum = JoinHalves(record[word], record[word + 1]) + milliseconds;
    record[word] = LowHalf(sum);
    record[word + 1] = HighHalf(sum);
}

void RecordOvershoot(Words& record, int32_t value, bool begins, uint32_t milliseconds) {
    if (begins) {
        ++record[kCount];
        record[kRunningDuration] = record[kRunningDuration + 1] = 0;
    }
    AddTime(record, kRunningDuration, milliseconds);
    AddTime(record, kTotalDuration, milliseconds);
    if (record[kMode] & kMinimum ? value <= record[kExtreme] : value >= record[kExtreme]) {
        record[kExtreme] = static_cast<uint16_t>(value);
        std::copy_n(&record[kRunningDuration], 2, &record[kExtremeDuration]);
    }
}

void RunChannel(CEcu& ecu, int channel, uint32_t milliseconds) {
    Words record = ecu[RecordName(channel)].Table();
    if (record.size() != kRecordWords) return;
    const int32_t* const data = record[kMode] & (kMinimum | kMaximum) ? ValueOf(ecu, record, kData) : nullptr;
    const int32_t* const condition = ValueOf(ecu, record, kCondition);
    const bool overshoots = data && IsOvershoot(ecu[MapName(channel)].Table(), *data, condition ? *condition : 0);
    const bool overshot = std::exchange(ecu[StateName(channel)].Number(), overshoots) != 0;
    if (!overshoots) return;
    RecordOvershoot(record, *data, !overshot || record[kCount] == 0, milliseconds);
    ecu.Set(RecordName(channel), std::move(record));
}

// --- The document

MapPreset LimitPreset(CEcu& ecu, const char* caption, uint16_t recording, int quarters) {
    return {caption, [&ecu, recording, quarters](const Words&, VariableId data, VariableId) {
                const Variable* const input = ecu.Find(data);
                const Range range = WithinWord(input ? input->range : kWordRange);
                const int32_t limit = range.minimum + (range.maximum - range.minimum) * quarters / 4;
                return LimitMap(recording, static_cast<uint16_t>(limit));
            }};
}

void SetUpChannels(CEcu& ecu) {
    ecu[RecordName(1)].value = RecordWords(kMaximum | 1, ecu.Id(kEngineSpeed), kNoVariable, {200, 0, 0, 0},
                                           {8420, 7, 640, 0, 2870, 0, 210, 0});
    ecu[MapName(1)].value = LimitMap(kMaximum, 7800);

    ecu[RecordName(2)].value = RecordWords(kMinimum | 3, ecu.Id(kOilPressure), ecu.Id(kEngineSpeed), {500, 30, 600, 20},
                                           {85, 12, 3450, 0, 6524, 1, 900, 0});
    const auto lowAboveIdle = [](size_t row, size_t column) { return uint16_t{row == 0 && column == 1}; };
    ecu[MapName(2)].value = MapWords({0, 150}, {0, 2000}, lowAboveIdle, kStepped);

    ecu[RecordName(3)].value =
        RecordWords(kMaximum, ecu.Id(kIntakePressure), ecu.Id(kBoostTarget), Words(4), {100, 0, 0, 0, 0, 0, 0, 0});
    const auto highOnLowTarget = [](size_t row, size_t column) { return uint16_t{row == 1 && column == 0}; };
    ecu[MapName(3)].value = MapWords({100, 2400}, {1000, 2200}, highOnLowTarget, kStepped);
}

Wiring Install(CEcu& ecu, Condition condition) {
    Wiring wiring{.descriptor = kDescriptor, .actions = {{kSetting, "Overshoot recording", "DEBSETDEP", "RSTSETDEP"}}};
    ecu.Add({kDescriptor, "", SizedInts({})});
    for (int channel = 1; channel <= kChannels; ++channel) AddChannel(ecu, wiring);
    SetUpChannels(ecu);
    if (condition == Condition::Faulty) {
        ecu[RecordName(1)].Table()[kMode] = kMinimum | 1;
        ecu[RecordName(4)].Table()[kMode] = 1;
    }

    wiring.commands = {{"Over-rev the engine", [&ecu] { ecu.Set(kEngineSpeed, 8600); }},
                       {"End the over-rev", [&ecu] { ecu.Set(kEngineSpeed, 3200); }}};
    wiring.onTick = [&ecu](uint32_t milliseconds) {
        for (int channel = 1; channel <= kChannels; ++channel) RunChannel(ecu, channel, milliseconds);
    };
    return wiring;
}

const SampleEntry entry("VlyDep", Install);

}  // namespace

Words RecordWords(uint16_t mode, VariableId data, VariableId condition, const Words& alarmSettings,
                  const Words& results) {
    return Sized(Joined({{2, 8, 10, mode}, alarmSettings, IdWords(data), IdWords(condition), results}));
}

Words LimitMap(uint16_t recording, uint16_t limit) {
    const size_t recordingRow = recording == kMinimum ? 0 : 1;
    return MapWords(
        {0, limit}, {0}, [=](size_t row, size_t) { return uint16_t{row == recordingRow}; }, kStepped);
}

void AddChannel(CEcu& ecu, Wiring& wiring) {
    Ints& descriptor = std::get<Ints>(ecu[kDescriptor].value);
    const int channel = static_cast<int>(descriptor.size() / 3) + 1;
    const std::string label = "Overshoot " + std::to_string(channel);

    const Variable& record = ecu.Add({RecordName(channel), label, RecordWords(0, kNoVariable, kNoVariable)});
    const Variable& map = ecu.Add({.name = MapName(channel),
                                   .label = label + " pilot map",
                                   .value = Sized({1, 1, kStepped, 0, 0, 0, 0, 0, 0, 0, 0}),
                                   .isMap = true,
                                   .presets = {LimitPreset(ecu, "Minimum: record the lowest quarter", kMinimum, 1),
                                               LimitPreset(ecu, "Maximum: record the highest quarter", kMaximum, 3)},
                                   .property25 = 1});
    ecu.Add({StateName(channel), label + " state", 0, {0, 1}});

    descriptor.insert(descriptor.end(), {record.id, map.id, kBothAlarms});
    descriptor = SizedInts({descriptor.begin() + 1, descriptor.end()});
    for (const std::string& variable : {record.name, map.name}) {
        wiring.watches.push_back({variable, "VALSETDEP"});
        wiring.transmissions.push_back({variable, "FEMSETDEP", "ERRSETDEP"});
    }
    wiring.displays.push_back({StateName(channel), "ENREGDEP"});
}

}  // namespace tarvic::standin::dep
