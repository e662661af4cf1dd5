#include "standin/samples/VlxGea.h"

#include <algorithm>

namespace tarvic::standin::gea {
namespace {

constexpr int32_t kLastPosition = kDrumMillivolts.size() - 1;

Words GearRecords(Condition condition) {
    Words records;
    for (uint16_t index = 0; index <= kLastPosition; ++index) {
        const auto centre = static_cast<uint16_t>(500 + 520 * index);
        Words record{static_cast<uint16_t>(centre - 200), static_cast<uint16_t>(centre + 200),
                     static_cast<uint16_t>(0x7FFF + index)};
        if (condition == Condition::Faulty && record[2] == 0x8002) std::swap(record[0], record[1]);
        records = Joined({records, record});
    }
    return records;
}

Words GearTable(CEcu& ecu, Condition condition) {
    constexpr uint16_t kAnalogWithCutAdvanceAndBlip = 0x1C02;
    const uint16_t blanking = condition == Condition::Sound ? 250 : 25000;
    const Words speed = IdWords(ecu.Id(kEngineSpeed));
    const Words throttle = IdWords(ecu.Id(kThrottle));
    const Words gear = IdWords(ecu.Id(kPosition));
    return Sized(Joined({{8, 16, 18, 20, 22, 24, 26, 28, 30},
                         {blanking, 2500, 3000, 300, kAnalogWithCutAdvanceAndBlip, 1500, 3500},
                         Joined({speed, speed, throttle, speed, gear, speed, speed, gear}),
                         GearRecords(condition)}));
}

// The map's cells start at `first`, and grow with the engine speed.
Wiring::Action AddMap(CEcu& ecu, const char* name, const std::string& label, const Words& horizontal, uint16_t first) {
    const auto cell = [first](size_t row, size_t) { return static_cast<uint16_t>(first + first * row / 10); };
    ecu.Add({.name = name, .label = label, .value = MapWords({3000, 5000, 7000}, horizontal, cell), .isMap = true});
    return {ScalesOf(name), label + " scales", "DEBECHGEA", "RSTECHGEA", name};
}

std::vector<Wiring::Action> AddMaps(CEcu& ecu) {
    const Words gears{2, 3, 4, 5, 6, 7};
    return {AddMap(ecu, kUpshiftTime, "Upshift time", gears, 60),
            AddMap(ecu, kDownshiftTime, "Downshift time", gears, 90),
            AddMap(ecu, kAdvance, "Shift advance modification", {300, 600, 1000}, 150),
            AddMap(ecu, kSlope, "Shift advance slope", gears, 20),
            AddMap(ecu, kBlip, "Downshift throttle blip", gears, 180)};
}

void AddInputs(CEcu& ecu) {
    ecu.Add({kPosition, "Gear position", 0, {0, kLastPosition}, "", 0, kListSel});
    ecu.Add({kSwitch, "Gear shift switch", 0, {0, 2}});
    ecu.Add({kLevel, "Gearbox potentiometer", kDrumMillivolts[0], {0, 5000}, "mV"});
    SetSensor(ecu, kPosition, kAnalogSensor);
    SetSensor(ecu, kSwitch, kAnalogSensor);
    SetCommand(ecu, kThrottleMotor);
}

void AddDescriptor(CEcu& ecu) {
    ecu.fncItems[kDownshiftFunction] = ecu.supItems[kDownshiftPages] = true;
    ecu.Add(
        {kDefinitions, "",
         Printf("CN0 = 0x2  FNC = %s  SUP = \"%s\"  DAT = %s", kDownshiftFunction, kDownshiftPages, kDownshiftTime)});

    Ints ints;
    for (const char* name : {kDefinitions, kGears, kSensorTable, kCommandTable, kPosition, kSwitch, kLevel,
                             kUpshiftTime, kDownshiftTime, kAdvance, kSlope, kBlip}) {
        ints.push_back(ecu.Id(name));
    }
    constexpr int32_t kMaximumGears = 10;
    constexpr int32_t kAllFeatures = 0x7C03;
    ints.insert(ints.end(), {kMaximumGears, kAllFeatures});
    ecu.Add({kDescriptor, "", SizedInts(ints)});
}

// The potentiometer's signal wavers by a few millivolts.
void Measure(CEcu& ecu) {
    const auto position = static_cast<size_t>(std::clamp(ecu[kPosition].Number(), 0, kLastPosition));
    ecu.Set(kLevel, kDrumMillivolts[position] + static_cast<int32_t>(ecu.clock / 100 % 5) - 2);
}

void Shift(CEcu& ecu, int32_t steps) {
    ecu.Set(kPosition, std::clamp(ecu[kPosition].Number() + steps, 0, kLastPosition));
    if (ecu.connected) Measure(ecu);
}

Wiring Install(CEcu& ecu, Condition condition) {
    AddInputs(ecu);
    ecu.Add({kGears, "Gearbox configuration", GearTable(ecu, condition)});
    auto actions = AddMaps(ecu);
    actions.insert(actions.begin(), {kSetting, "Gearbox setting", "DEBSETGEA", "RSTSETGEA"});
    AddDescriptor(ecu);

    return {.descriptor = kDescriptor,
            .watches = {{kGears, "VALSETGEA"},
                        {kSensorTable, "SENSETGEA"},
                        {kCommandTable, "CMDSETGEA"},
                        {kLevel, "NIVSETGEA"}},
            .transmissions = {{kGears, "FEMSETGEA", "ERRSETGEA"}, {kGears, "FEMECHGEA", "ERRECHGEA"}},
            .actions = actions,
            .commands = {{kShiftUp, [&ecu] { Shift(ecu, +1); }}, {kShiftDown, [&ecu] { Shift(ecu, -1); }}},
            .onTick = [&ecu](uint32_t) { Measure(ecu); }};
}

const SampleEntry entry("VlxGea", Install);

}  // namespace
}  // namespace tarvic::standin::gea
