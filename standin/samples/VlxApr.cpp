/*
 * Imitates an ECU that learns injection times, next to the variables and wiring that a plug-in
 * needs to follow it. Ticks lead the learner through waiting, active and recording, and then on to
 * the next operating point. When the record is sent with mode 1 during recording, the learner
 * compares the time map on the machine with the engine's true times and publishes a correction.
 * The map axes, the cell numbering and the true times are shared by the installed maps and the
 * learner.
 */
#include "standin/samples/VlxApr.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

namespace tarvic::standin::apr {
namespace {

const Words kSpeeds{1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 6000, 7000, 8000};  // rpm
const Words kLoads{250, 400, 550, 700, 850, 1000, 1300, 1600, 1900, 2200};                    // mbar
const size_t kCells = kSpeeds.size() * kLoads.size();
// Twelve speeds and ten loads make 120 cells, the first at word 9 + 12 + 10 = 31.
const size_t kFirstCell = 9 + kSpeeds.size() + kLoads.size();

// The middle of the word range stands for zero, so that corrections of either sign fit an unsigned
// word.
constexpr int32_t kNoCorrection = 0x8000;

// The injector's dead time, and fuel in proportion to the air that fills the cylinder.
uint16_t InjectionTime(size_t column, double filling) {
    return static_cast<uint16_t>(600 + 5.2 * kLoads[column] * filling);
}

uint16_t GuessedTime(size_t /*row*/, size_t column) { return InjectionTime(column, 0.9); }

// The engine breathes best at 5000 rpm.
uint16_t TrueTime(size_t row, size_t column) {
    // Runs from -1 at 1000 rpm to 0.75 at 8000 rpm, so the filling falls from 1.02 to 0.75 at the
    // low end and to about 0.87 at the high one.
    const double offPeak = (kSpeeds[row] - 5000) / 4000.0;
    return InjectionTime(column, 1.02 - 0.27 * offPeak * offPeak);
}

class CLearningEcu {
public:
    explicit CLearningEcu(CEcu& ecu) : ecu_(ecu) {}

    void OnTick(uint32_t milliseconds) {
        elapsed_ += milliseconds;
        // A tick makes one step at most, and time beyond the phase is dropped because Enter starts
        // the count anew.
        if (state_ == kOff || elapsed_ < kPhaseMilliseconds) return;
        if (state_ == kRecording) MoveOn();
        // MoveOn leaves the state alone, so this still sees kRecording and goes back to waiting;
        // the other two phases simply advance by one.
        Enter(state_ == kRecording ? kWaiting : state_ + 1);
    }

    void OnSent(const std::string& variable, int32_t mode) {
        if (variable == kCommand) Obey(ecu_[kCommand].Number() != 0);
        if (variable == kRecord && mode == 1 && state_ == kRecording) Report();
    }

    void Obey(bool learn) {
        // Repeating a command changes nothing, so a second start does not throw a running phase
        // back to waiting.
        if (learn != (state_ != kOff)) Enter(learn ? kWaiting : kOff);
    }

private:
    enum State : int32_t { kOff, kWaiting, kActive, kRecording };

    void Enter(int32_t state) {
        state_ = state;
        elapsed_ = 0;
        ecu_.Set(kState, state);
    }

    // The stride has no factor in common with the number of cells, so that each is visited once in a round.
    void MoveOn() { cell_ = (cell_ + 37) % kCells; }

    // Amplitude 8 gives whole numbers from -8 to 8.
    int Noise(int amplitude) { return static_cast<int>(random_() % (2 * amplitude + 1)) - amplitude; }

    void Report() {
        const Words& times = ecu_[kTimeMap].Table();
        // A time map of another size cannot be matched to the cells here, so no correction is
        // reported.
        if (times.size() != kFirstCell + kCells) return;
        const size_t row = cell_ / kLoads.size();
        const size_t column = cell_ % kLoads.size();
        // Positive when the map's time is too long. The lower bound of 1 keeps a zero cell from
        // causing a division by zero.
        const double excess = 1 - TrueTime(row, column) / std::max<double>(times[kFirstCell + cell_], 1);
        const auto word = [](long value) { return static_cast<uint16_t>(value); };
        // A full 100 % counts as 2048. A map time of 5000 against a true 4500 gives 0.1, so 32768
        // + 205 = 32973 before noise. The bound at -1 keeps very short map times within the word.
        const uint16_t correction = word(kNoCorrection + std::lround(2048 * std::max(excess, -1.0)) + Noise(8));
        const int speed = kSpeeds[row] + Noise(25);
        const int load = kLoads[column] + Noise(6);

        ecu_.Set(kCorrection, correction);
        // Seven words, as in the record first installed: a speed band, a load band, the speed, the
        // load and the correction.
        ecu_.Set(kRecord, Sized({word(speed - 20), word(speed + 20), word(load - 5), word(load + 5), word(speed),
                                 word(load), correction}));
    }

    CEcu& ecu_;
    int32_t state_ = kOff;
    uint32_t elapsed_ = 0;
    size_t cell_ = 42;  // cruising, at 3000 rpm and 550 mbar
    // Default seeding repeats the same noise in each run.
    std::minstd_rand random_;
};

void AddVariables(CEcu& ecu, Condition condition) {
    Words qualities = MapWords(kSpeeds, kLoads, [](size_t, size_t) { return uint16_t{0}; });
    // One above the limit of 5000 given to the quality map below.
    if (condition == Condition::Faulty) qualities.back() = 5001;

    ecu.Add({kLambda, "Lambda", 1000, {600, 1600}, "", 3});
    SetSensor(ecu, kLambda, kAnalogSensor);
    ecu.Add({kCommand, "Self learning command", 0, {0, 1}});
    ecu.Add({kState, "Self learning state", 0, {0, 3}});
    ecu.Add({kCorrection, "Last injection correction", kNoCorrection});
    ecu.Add({kRecord, "Self learning data", Sized({0, 0, 0, 0, 0, 0, kNoCorrection})});
    ecu.Add({kTimeMap, "Injection time", MapWords(kSpeeds, kLoads, GuessedTime), kWordRange, "ms", 3}).isMap = true;
    ecu.Add({kQualityMap, "Injection learning quality", qualities, {0, 5000}}).isMap = true;

    ecu.fncItems[kSetting] = ecu.supItems[kPages] = true;
    ecu.Add(
        {kDefinitions, "", Printf("CN0 = %s FNC = %s SUP = \"%s\" DAT = %s", kLambda, kSetting, kPages, kQualityMap)});
    ecu.Add({kDescriptor, "",
             SizedInts({ecu.Id(kDefinitions), ecu.Id(kSensorTable), ecu.Id(kCommand), ecu.Id(kState), ecu.Id(kRecord),
                        ecu.Id(kTimeMap), ecu.Id(kQualityMap)})});
}

Wiring Install(CEcu& ecu, Condition condition) {
    AddVariables(ecu, condition);
    // The stall command, the tick and the sent notice act on one learner, which lives as long as
    // one of these callbacks does.
    const auto learning = std::make_shared<CLearningEcu>(ecu);

    return {.descriptor = kDescriptor,
            .watches = {{kSensorTable, "SENSETAPR"},
                        {kTimeMap, "VALSETAPR"},
                        {kQualityMap, "QUASETAPR"},
                        {kState, "STASETAPR"},
                        {kCommand, "CMDSETAPR"},
                        {kRecord, "DATSETAPR"}},
            .transmissions = {{kCommand, "FEMSETAPR", "ERRSETAPR"},
                              {kQualityMap, "FEQSETAPR", "ERQSETAPR"},
                              {kRecord, "FEQSETAPR", "ERQSETAPR"},
                              {kTimeMap, "FETSETAPR", "ERTSETAPR"}},
            .actions = {{kSetting, "Injection time self learning", "DEBSETAPR", "RSTSETAPR"}},
            .displays = {{kState, "STAAPPREN"}, {kCorrection, "STAAPPREN", false, 1}, {kQualityMap, "QUALAPP"}},
            .commands = {{kStallCommand, [learning] { learning->Obey(false); }}},
            .safeWrites = {std::string("40032 ") + kCommand + " =0", std::string("40050 ") + kCommand + " =-1"},
            .onTick = [learning](uint32_t milliseconds) { learning->OnTick(milliseconds); },
            .onSent = [learning](const std::string& variable, int32_t mode) { learning->OnSent(variable, mode); }};
}

const SampleEntry entry("VlxApr", Install);

}  // namespace

// Has the axes of the installed time map, so the two can be compared word by word.
Words TrueTimeMap() { return MapWords(kSpeeds, kLoads, TrueTime); }

}  // namespace tarvic::standin::apr
