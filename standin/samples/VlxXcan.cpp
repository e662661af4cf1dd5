#include "standin/samples/VlxXcan.h"

#include "base/Bits.h"

namespace tarvic::standin::xcan {
namespace {

constexpr int32_t kMostFrames = 16;
constexpr int32_t kAllBusTypes = 0xFF00;
constexpr uint16_t kExhaustAtRest = 200;

void Append(Words& words, const Words& more) { words.insert(words.end(), more.begin(), more.end()); }

Words IdentifierWords(uint16_t maskType, uint32_t identifier, Direction direction) {
    const bool emits = direction == kEmit;
    if (maskType & kLongMasks) return {LowHalf(identifier), HighHalf(identifier | (emits ? 0x4000'0000 : 0))};
    return {LowHalf(identifier | (emits ? 0x8000 : 0))};
}

Words MaskSection(uint16_t maskType, const std::vector<Frame>& frames, const Words& filters) {
    if (maskType == kTwoFilters) return Joined({{4}, filters});
    Words section{0};
    for (const Frame& frame : frames) {
        if (maskType == kNoMasks || frame.direction == kEmit) continue;
        ++section[0];
        Append(section, IdentifierWords(maskType, frame.identifier, kReceive));
    }
    return section;
}

Words SampleWords(CEcu& ecu, uint16_t maskType, Condition condition = Condition::Sound) {
    const auto id = [&](const std::string& name) { return ecu.Id(name); };
    std::vector<Frame> frames{
        {kEmit, 0x360, 20, {{id(kEngineSpeed), 0x0100}, {id(kThrottle), 0x0302}, {id(kIntakePressure), 0x0504}}},
        {kEmit, 0x361, 500, {{id(kWaterTemperature), 0x0100}, {id(kOilPressure), 0x0302}, {kNoVariable, 0xFF07, 165}}},
        {kReceive, 0x4B0, 100, {{id(Reception(0)), 0x0001}, {id(Reception(1)), 0x0203}}},
        {kReceive,
         maskType & kLongMasks ? kExtended | 0x18FF'5A10 : 0x5A0,
         1000,
         {{id(Reception(2)), 0x0100, kExhaustAtRest}}},
    };
    if (condition == Condition::Faulty) {
        frames[0].period = 5;
        frames[2].variables[1].id = id(kVehicleSpeed);
    }
    return ConfigWords(maskType, k500Kbits, frames, {0, 0x4B0, 0, 0x5A0});
}

uint16_t MaskTypeOf(CEcu& ecu) {
    const Ints& descriptor = std::get<Ints>(ecu[kDescriptor].value);
    return descriptor.size() > kMaskTypeInt ? LowHalf(descriptor[kMaskTypeInt]) : 0;
}

void SwapEcu(CEcu& ecu, uint16_t maskType) {
    ecu.Close();
    SetMaskType(ecu, maskType);
    ecu.Open();
    if (ecu.connected) ecu.Connect();
}

std::vector<Wiring::Command> Commands(CEcu& ecu) {
    return {
        {"Swap for an ECU with 29-bit identifiers", [&ecu] { SwapEcu(ecu, kLongMasks); }},
        {"Swap for an ECU with 11-bit masks", [&ecu] { SwapEcu(ecu, kShortMasks); }},
        {"Swap for an ECU with two 11-bit filters", [&ecu] { SwapEcu(ecu, kTwoFilters); }},
        {"Import the frames of another kind of ECU",
         [&ecu] { ecu.Set(kTableA, SampleWords(ecu, MaskTypeOf(ecu) == kLongMasks ? kShortMasks : kLongMasks)); }},
        {"Import a bus with only a dashboard on it",
         [&ecu] { ecu.Set(kTableA, ConfigWords(MaskTypeOf(ecu), kOrdane, {})); }},
    };
}

// The devices on the bus: wheels that turn with the vehicle, and an exhaust whose temperature wanders.
void ReceiveFrames(CEcu& ecu) {
    const int32_t speed = ecu[kVehicleSpeed].Number();
    const auto wander = static_cast<int32_t>(ecu.clock / 500 % 20);
    const int32_t values[kPairs]{speed + wander % 3, speed + wander % 4, 7800 + 5 * wander, 0x8000 + wander - 10};
    for (int pair = 0; pair < kPairs; ++pair) {
        Variable& input = ecu[Reception(pair)];
        if (input.switchedOn) input.Number() = values[pair];
    }
}

Ints InstallPairs(CEcu& ecu, const Words& initValues) {
    Ints ids;
    for (int pair = 0; pair < kPairs; ++pair) {
        const std::string label = Printf("Auxiliary CAN input %d", pair + 1);
        ids.push_back(
            ecu.Add({.name = Reception(pair), .label = label, .value = initValues[pair], .lists = kListSel}).id);
        ids.push_back(ecu.Add({InitValue(pair), label + " error value", initValues[pair]}).id);
    }
    return ids;
}

Wiring Install(CEcu& ecu, Condition condition) {
    const Words initValues{0, 0, kExhaustAtRest, 0x8000};
    ecu.Add({kTableA, "Auxiliary CAN configuration", Words()});
    ecu.Add({kTableB, "Auxiliary CAN error values", Sized(initValues)});
    Ints descriptor = InstallPairs(ecu, initValues);
    descriptor.insert(descriptor.begin(), {ecu.Id(kTableA), ecu.Id(kTableB), kMostFrames, kAllBusTypes, 0});
    ecu.Add({kDescriptor, "", SizedInts(descriptor)});
    SetMaskType(ecu, kLongMasks, condition);

    Wiring wiring{.descriptor = kDescriptor,
                  .watches = {{kTableA, "VALSETXCA"}, {kTableB, "VERSETXCA"}},
                  .transmissions = {{kTableA, "FEMSETXCA", "ERRSETXCA"}, {kTableB, "FEMSETXCA", "ERRSETXCA"}},
                  .actions = {{kSetting, "Auxiliary CAN bus", "DEBSETXCA", "RSTSETXCA"}},
                  .commands = Commands(ecu),
                  .onTick = [&ecu](uint32_t) { ReceiveFrames(ecu); }};
    for (int pair = 0; pair < kPairs; ++pair) {
        // The last input is a signed one.
        wiring.displays.push_back({Reception(pair), "VALXCAN", /*takesMachine=*/true, pair == kPairs - 1});
    }
    return wiring;
}

const SampleEntry entry("VlxXcan", Install);

}  // namespace

Words ConfigWords(uint16_t maskType, uint16_t busType, const std::vector<Frame>& frames, const Words& filters) {
    Words body = Joined({{maskType}, MaskSection(maskType, frames, filters), {busType}});
    Words positions;
    for (const Frame& frame : frames) {
        const auto count = static_cast<uint16_t>(frame.variables.size());
        Append(body, Joined({{frame.period}, IdentifierWords(maskType, frame.identifier, frame.direction), {count}}));
        for (const auto& [id, bytes, value] : frame.variables) {
            if (id != kNoVariable) positions.push_back(static_cast<uint16_t>(body.size()));
            Append(body, Joined({IdWords(id), {value, bytes}}));
        }
    }
    const auto ids = static_cast<uint16_t>(positions.size());
    for (uint16_t& position : positions) position = LowHalf(position + ids + 1);
    return Sized(Joined({{ids}, positions, body}));
}

void SetMaskType(CEcu& ecu, uint16_t maskType, Condition condition) {
    Ints& descriptor = std::get<Ints>(ecu[kDescriptor].value);
    if (descriptor.size() > kMaskTypeInt) descriptor[kMaskTypeInt] = maskType;
    ecu[kTableA].value = SampleWords(ecu, maskType, condition);
}

}  // namespace tarvic::standin::xcan
