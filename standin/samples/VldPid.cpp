/*
 * Installs two regulators, each with a state text, a record, five maps and six operation values,
 * and imitates an ECU that runs them. Install first adds the definition texts, then the variables
 * and wiring of each regulator, and last the descriptor, which lists the ids of all of these in
 * order. On each tick, Regulate reads the record and the target map back from the machine, so
 * changes made to them there take effect at the next tick.
 */
#include "standin/samples/VldPid.h"

#include <algorithm>
#include <cstdlib>

#include "base/Bits.h"

namespace tarvic::standin::pid {
namespace {

constexpr int kRegulators = 2;
constexpr VariableId kMissingVariable = 0x1'7FFF;

// These index Regulator::operations, so the order here, in the constructor and in the labels of
// AddRegulator must stay the same.
enum Operation { kSetPoint, kDelta, kProportional, kDifferential, kIntegral, kIntegralState };

// Boost builds with the throttle, and with the engine speed up to the turbocharger's best.
Words BoostTargets(uint16_t peak) {
    return MapWords({0, 400, 700, 1000}, {2000, 3500, 5000, 7000}, [peak](size_t row, size_t column) {
        // The factors reach 3 * 3 = 9 in the last row from the third column on, which gives the
        // peak itself. With a peak of 2200, row 1 and column 0 give 1000 + 1200 / 9 = 1133. The
        // product is unsigned, so the peak must not be below 1000.
        return static_cast<uint16_t>(1000 + (peak - 1000) * row * std::min<size_t>(column + 1, 3) / 9);
    });
}

Words Gains(const Words& vertical, uint16_t gain) {
    // Cells grow with the row alone: a gain of 150 over three rows gives 150, 300 and 450.
    return MapWords(vertical, {2000, 4500, 7000},
                    [gain](size_t row, size_t) { return static_cast<uint16_t>(gain * (row + 1)); });
}

// Adds a regulator's variables, and answers their ids as the descriptor lists them.
Ints AddRegulator(CEcu& ecu, int index, const Words& record, const Words& targets) {
    const Regulator names(index);
    const std::string title = Printf("Auxiliary PID %d", index + 1);
    // The descriptor depends on this order: state, record, the five maps, then the six operations,
    // 13 ids in all.
    Ints ids{ecu.Add({names.state, title + " state", std::string()}).id, ecu.Add({names.record, title, record}).id};

    const std::array mapLabels{"target", "proportional", "differential", "integral increment", "integral reset"};
    const std::array mapWords{targets, Gains({1000, 1600, 2200}, 150), Gains({0, 100, 400}, 40),
                              Gains({0, 100, 400}, 4), Gains({0, 300}, 0)};
    for (size_t i = 0; i < names.maps.size(); ++i) {
        const std::string label = title + ' ' + mapLabels[i] + " map";
        ids.push_back(ecu.Add({.name = names.maps[i], .label = label, .value = mapWords[i], .isMap = true}).id);
    }
    const std::array labels{"set point",         "delta",         "proportional term",
                            "differential term", "integral term", "integral state"};
    for (size_t i = 0; i < names.operations.size(); ++i) {
        ids.push_back(ecu.Add({.name = names.operations[i], .label = title + ' ' + labels[i], .lists = kListPid}).id);
    }
    return ids;
}

// The ECU at work, roughly: it aims at the middle of the target map, and resets the integral term when that saturates.
void Regulate(CEcu& ecu, const Regulator& names) {
    constexpr size_t kLoopingTarget = 10;
    constexpr int32_t kIntegralLimit = 1000;
    const Words& record = ecu[names.record].Table();
    const Words& targets = ecu[names.maps[0]].Table();
    // The record and the map may have been changed since they were installed, so their sizes are
    // checked before words are read by position.
    if (record.size() <= kLoopingTarget + 1 || targets.empty()) return;
    Variable* const measure =
        ecu.Find(static_cast<VariableId>(JoinHalves(record[kLoopingTarget], record[kLoopingTarget + 1])));
    // A looping target that leads to no variable, or to one that holds no number, leaves the
    // regulator's values as they were.
    if (!measure || !std::holds_alternative<int32_t>(measure->value)) return;

    const auto value = [&](Operation operation) -> int32_t& { return ecu[names.operations[operation]].Number(); };
    // A 4 by 4 map has 9 + 4 + 4 + 16 = 33 words, so this takes word 27. That is cell 10, row 2
    // and column 2, which holds 1800 for a peak of 2200.
    value(kSetPoint) = targets[targets.size() * 5 / 6];
    const int32_t delta = value(kSetPoint) - kWordRange.Clamp(measure->Number());
    // Must come before kDelta is overwritten, as it needs the delta of the previous tick.
    value(kDifferential) = delta - value(kDelta);
    value(kDelta) = delta;
    // The divisors are fixed; the gain maps have no influence on these terms.
    value(kProportional) = delta / 2;
    // The state is judged on the integral of the previous tick. A steady delta of 820 adds 41 a
    // tick: after 25 ticks the integral is 1025, the next tick raises the state and clears it, and
    // the one after starts again at 41.
    value(kIntegralState) = std::abs(value(kIntegral)) >= kIntegralLimit;
    value(kIntegral) = value(kIntegralState) ? 0 : value(kIntegral) + delta / 20;
}

// Needs the regulator's variables on the machine already, because the action titles are made from
// their labels.
void WireRegulator(CEcu& ecu, const Regulator& names, Wiring& wiring) {
    wiring.watches.push_back({names.record, "VALSETPID"});
    wiring.watches.push_back({names.maps[0], "MAPSETPID"});
    wiring.transmissions.push_back({names.record, "FEMSETPID", "ERRSETPID"});
    const auto addAction = [&](const std::string& variable, const char* what) {
        wiring.actions.push_back({SettingOf(variable), ecu[variable].label + what, "DEBSETPID", "RSTSETPID", variable});
    };
    addAction(names.record, " looping target");
    for (const std::string& map : names.maps) addAction(map, " scales");
    wiring.displays.push_back({names.operations[kSetPoint], "VALPIDCNS", true});
    wiring.displays.push_back({names.operations[kDelta], "VALPIDDLT", true});
    wiring.displays.push_back({names.operations[kIntegralState], "AFFRSTI"});
}

void AddDefinitionTexts(CEcu& ecu) {
    std::string items;
    std::string dialogs;
    for (int index = 0; index < kRegulators; ++index) {
        const Regulator names(index);
        ecu.fncItems[names.function] = ecu.supItems[names.page] = true;
        // For index 0 this gives CN0=0 FNC=FNC_PID_0 SUP="PID 1 operation" DAT=MAP_PID_P_0. The
        // page name contains spaces, hence the quotes.
        items += Printf("CN0=%d FNC=%s SUP=\"%s\" DAT=%s\n", index, names.function.c_str(), names.page.c_str(),
                        names.maps[1].c_str());
        dialogs += Printf("CN0=%d DLG=%s %s DLG=%s 0x10|%d\n", index, kGauge, names.operations[kSetPoint].c_str(),
                          kTrace, index);
    }
    ecu.dlgItems[kGauge] = ecu.dlgItems[kTrace] = {};
    ecu.Add({kItemText, "", items});
    ecu.Add({kDialogText, "", dialogs});
}

Wiring Install(CEcu& ecu, Condition condition) {
    const bool sound = condition == Condition::Sound;
    const VariableId speed = ecu.Id(kEngineSpeed);
    const VariableId throttle = ecu.Id(kThrottle);
    const VariableId trim = ecu.Add({kCanInput, "Boost trim from CAN", 5000, {0, 10000}, "", 0, kListRxc}).id;
    const std::array<Words, kRegulators> records{
        RecordWords({ecu.Id(kIntakePressure), throttle, speed, speed, speed, trim, throttle, speed}),
        RecordWords({sound ? kNoVariable : kMissingVariable})};
    // The intake pressure ends at 3500. A peak of 3700 passes that in just two cells, the last two
    // of the top row; the next highest are 2800.
    const std::array<Words, kRegulators> targets{BoostTargets(sound ? 2200 : 3700), Gains({0, 500, 1000}, 150)};

    AddDefinitionTexts(ecu);
    Ints descriptor{ecu.Id(kItemText), ecu.Id(kDialogText)};
    Wiring wiring{.descriptor = kDescriptor};
    for (int index = 0; index < kRegulators; ++index) {
        const Ints ids = AddRegulator(ecu, index, records[index], targets[index]);
        descriptor.insert(descriptor.end(), ids.begin(), ids.end());
        WireRegulator(ecu, Regulator(index), wiring);
    }
    ecu.Add({kDescriptor, "", SizedInts(descriptor)});
    // The callback holds a reference, so the machine must outlive the wiring.
    wiring.onTick = [&ecu](uint32_t) {
        for (int index = 0; index < kRegulators; ++index) Regulate(ecu, Regulator(index));
    };
    return wiring;
}

const SampleEntry entry("VldPid", Install);

}  // namespace

Regulator::Regulator(int index) {
    // The suffix is hexadecimal and counts from 0, while the page title below counts from 1.
    const auto name = [index](const char* stem) { return Printf("%s_%X", stem, static_cast<unsigned>(index)); };
    state = name("ETAT_PID");
    record = name("TAB_PID");
    maps = {name("MAP_PID_TARGET"), name("MAP_PID_P"), name("MAP_PID_D"), name("MAP_PID_I"), name("MAP_PID_RESET")};
    operations = {name("PID_SETPOINT"), name("PID_DELTA"), name("PID_P"),
                  name("PID_D"),        name("PID_I"),     name("PID_RESET")};
    function = name("FNC_PID");
    page = Printf("PID %d operation", index + 1);
}

Words RecordWords(Ints ids) {
    // The count 8 is followed by the position of each id, counted from that count as 0: two words
    // apiece, from 9 to 23. Sized puts one more word in front, which is why Regulate finds the
    // first id at 10.
    Words words{8, 9, 11, 13, 15, 17, 19, 21, 23};
    // Fills a short list up with kNoVariable and cuts a longer one to eight.
    ids.resize(8, kNoVariable);
    for (const VariableId id : ids) words = Joined({words, IdWords(id)});
    return Sized(words);
}

}  // namespace tarvic::standin::pid
