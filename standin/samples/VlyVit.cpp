/*
 * Builds two wheel channels that differ only in their names, their labels and, in the faulty
 * sample, one input id. AddChannel adds a channel's variables and answers their ids, while it and
 * its helpers append watches, actions and the rest to the one Wiring that Install returns. Install
 * then strings the ids together into the descriptor, so the order in which they are collected is
 * part of its layout.
 */
#include "standin/samples/VlyVit.h"

namespace tarvic::standin::vit {
namespace {

Words Record(CEcu& ecu, VariableId lastInput) {
    const Words engineSpeed = IdWords(ecu.Id(kEngineSpeed));
    const Words watched{450, 180, 50, 200, 0xFFFF};
    // The ids form two pairs of map inputs: engine speed with none, then engine speed with
    // lastInput, which is the pair of the maximum map.
    return Sized(
        Joined({{4, 5, 7, 9, 11}, engineSpeed, IdWords(kNoVariable), engineSpeed, IdWords(lastInput), watched}));
}

void AddLimitMap(CEcu& ecu, Wiring& wiring, const std::string& name, const std::string& label, size_t speedPerRow) {
    // A cell depends on its row alone, in tenths of a km/h: a step of 750 gives 75.0 in the first
    // row, 150.0 in the second and 300.0 in the last.
    const Words map = MapWords({2000, 4000, 6000, 8000}, {0, 500, 1000},
                               [=](size_t row, size_t) { return static_cast<uint16_t>((row + 1) * speedPerRow); });
    ecu.Add({.name = name, .label = label, .value = map, .unit = "km/h", .decimals = 1, .isMap = true});
    wiring.actions.push_back({ScalesOf(name), label + " inputs", "DEBECHVIT", "RSTECHVIT"});
}

void AddWatchedVariables(CEcu& ecu, Wiring& wiring, const ChannelNames& names, const std::string& wheel) {
    const struct {
        const char* label;
        const char* onChange;
        const char* formatter;
    } watched[] = {{" greatest acceleration", "ACMSETVIT", nullptr},
                   {" greatest deceleration", "DCMSETVIT", nullptr},
                   {" delay before a speed error", "TVDSETVIT", "TIMVITERR"},
                   {" delay before the error mode", "TMDSETVIT", "TIMMODERR"},
                   {" delay to leave the error", "TVFSETVIT", "TIMVITOUT"}};
    // Labels and names are paired by index, so this table and ChannelNames::watched need the same
    // order and length.
    for (size_t i = 0; i < names.watched.size(); ++i) {
        ecu.Add({names.watched[i], wheel + watched[i].label});
        wiring.watches.push_back({names.watched[i], watched[i].onChange});
        if (watched[i].formatter) wiring.displays.push_back({names.watched[i], watched[i].formatter});
    }
}

// Answers the channel's ids for the descriptor.
Ints AddChannel(CEcu& ecu, Wiring& wiring, const ChannelNames& names, const std::string& wheel, const Words& record) {
    ecu.Add({names.sensor, wheel + " sensor"});
    SetSensor(ecu, names.sensor, kLogicSensor);
    // With one decimal, 1120 is 112.0 km/h and the upper limit is 400.0 km/h.
    ecu.Add({names.speed, wheel + " speed", 1120, {0, 4000}, "km/h", 1, kListRme});
    ecu.Add({names.fault, wheel + " speed error", 0, {0, 1}});
    ecu.Add({names.record, wheel + " speed measurement", record});
    wiring.watches.push_back({names.record, "VALSETVIT"});
    wiring.transmissions.push_back({names.record, "FEMSETVIT", "ERRSETVIT"});
    AddLimitMap(ecu, wiring, names.minimumMap, wheel + " minimum speed", 100);
    AddLimitMap(ecu, wiring, names.maximumMap, wheel + " maximum speed", 750);
    AddWatchedVariables(ecu, wiring, names, wheel);

    // Eleven ids: the six named here, then the five watched variables.
    Ints ids;
    for (const auto& name :
         {names.sensor, names.speed, names.fault, names.record, names.minimumMap, names.maximumMap}) {
        ids.push_back(ecu.Id(name));
    }
    for (const std::string& name : names.watched) ids.push_back(ecu.Id(name));
    return ids;
}

void AddCommands(CEcu& ecu, Wiring& wiring) {
    const auto setRearSensor = [&ecu](uint16_t kind) {
        // The table has to hold the new kind before word of the change goes out.
        SetSensor(ecu, kRear.sensor, kind);
        ecu.Notify(kSensorTable);
    };
    const auto changeStatus = [&ecu] {
        // Flips the lowest bit only, so running the command twice restores the status.
        ecu[kFront.record].status ^= 1;
        ecu.Send("STASETVIT", kFront.record);
    };
    // Assigns the whole list, so a command put there earlier would be lost. The lambdas refer to
    // the ECU and must not outlive it.
    wiring.commands = {{"Remove the rear wheel sensor", [=] { setRearSensor(kUnusedSensor); }},
                       {"Fit the rear wheel sensor", [=] { setRearSensor(kLogicSensor); }},
                       {"Change the front wheel record's status", changeStatus}};
}

Wiring Install(CEcu& ecu, Condition condition) {
    Wiring wiring{.descriptor = kDescriptor, .watches = {{kSensorTable, "SENSETVIT"}}};
    const VariableId throttle = ecu.Id(kThrottle);
    Ints ids = AddChannel(ecu, wiring, kFront, "Front wheel", Record(ecu, throttle));
    const Ints rear = AddChannel(ecu, wiring, kRear, "Rear wheel",
                                 Record(ecu, condition == Condition::Sound ? throttle : kUnknownInput));
    // The sensor table's id goes in front and the rear channel behind the front one: 1 + 11 + 11 =
    // 23 ids.
    ids.insert(ids.begin(), ecu.Id(kSensorTable));
    ids.insert(ids.end(), rear.begin(), rear.end());
    ecu.Add({kDescriptor, "", SizedInts(ids)});
    AddCommands(ecu, wiring);
    return wiring;
}

const SampleEntry entry("VlyVit", Install);

}  // namespace
}  // namespace tarvic::standin::vit
