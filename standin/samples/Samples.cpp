/*
 * Keeps a registry of sample installers by plug-in name and builds the engine that they share.
 * SampleEntry objects fill the registry during static initialization; InstallSample then looks one
 * up, runs it on the machine and hands the resulting wiring over. The sensor and command tables
 * are edited through one helper that works on records of fixed length.
 */
#include "standin/samples/Samples.h"

#include <algorithm>
#include <utility>

namespace tarvic::standin {
namespace {

// A local static is built on first use, so entries in other source files can register whatever the
// order of static initialization.
std::map<std::string, Sample>& Registry() {
    static std::map<std::string, Sample> samples;
    return samples;
}

// Takes out the record that begins like `key`, and puts `record` in its place or at the end.
void ReplaceRecord(Words& table, std::ptrdiff_t recordWords, const Words& key, const Words& record) {
    // The table may have been damaged on purpose.
    table.resize(1 + std::max<std::ptrdiff_t>(std::ssize(table) - 1, 0) / recordWords * recordWords);
    // With records of 3 words, a table of 9 has just been cut to 1 + 8 / 3 * 3 = 7. The steps
    // below therefore land exactly on the end. The leading word is left out here and put back by
    // Sized.
    Words body(table.begin() + 1, table.end());
    auto place = body.begin();
    while (place != body.end() && !std::equal(key.begin(), key.end(), place)) place += recordWords;
    // Erasing yields the position of the next record, so a replacement keeps its place in the
    // table. An empty `record` makes this a plain removal.
    if (place != body.end()) place = body.erase(place, place + recordWords);
    body.insert(place, record.begin(), record.end());
    table = Sized(std::move(body));
}

}  // namespace

SampleEntry::SampleEntry(const std::string& plugin, Sample sample) { Registry()[plugin] = std::move(sample); }

NameList SampledPlugins() {
    NameList plugins;
    for (const auto& entry : Registry()) plugins.push_back(entry.first);
    return plugins;
}

void InstallSample(CEcu& ecu, const std::string& plugin, Condition condition) {
    // The sensor table serves as the mark of an installed engine.
    if (!ecu.Find(kSensorTable)) InstallEngine(ecu);
    // An unknown plug-in name makes at() throw std::out_of_range, by which time the engine may
    // already have been added.
    Wiring wiring = Registry().at(plugin)(ecu, condition);
    wiring.plugin = plugin;
    ecu.Wire(std::move(wiring));
}

void InstallEngine(CEcu& ecu) {
    ecu.constants = {{"VALUSER_LSTSEL", kListSel}, {"VALUSER_LSTSXC", kListSxc}, {"VALUSER_LSTPIL", kListPil},
                     {"VALUSER_LSTPID", kListPid}, {"VALUSER_LSTRME", kListRme}, {"VALUSER_LSTRXC", kListRxc},
                     {"VALUSER_LSTINF", kListInf}};

    // Values are whole numbers with a count of decimals: 872 with 1 decimal is 87.2 C, and 13800
    // with 3 is 13.8 V.
    ecu.Add({kEngineSpeed, "Engine speed", 3200, {0, 16000}, "rpm", 0, kListSel});
    ecu.Add({kThrottle, "Throttle position", 235, {0, 1000}, "%", 1, kListSel});
    ecu.Add({kIntakePressure, "Intake pressure", 980, {100, 3500}, "mbar", 0, kListSel});
    ecu.Add({kWaterTemperature, "Water temperature", 872, {0, 1500}, "C", 1, kListSel});
    ecu.Add({kOilPressure, "Oil pressure", 420, {0, 1000}, "bar", 2, kListSel});
    ecu.Add({kSupplyVoltage, "Supply voltage", 13800, {0, 20000}, "V", 3, kListSel});
    ecu.Add({kVehicleSpeed, "Vehicle speed", 1120, {0, 4000}, "km/h", 1, kListSel});
    ecu.Add({kRotarySwitch, "Rotary switch position", 2, {1, 12}, "", 0, kListSel});
    ecu.Add({kBoostTarget, "Boost target", 1800, {1000, 3000}, "mbar", 0, kListSel | kListPil});

    ecu.Add({kSensorTable, "Input sensors", Sized({})});
    for (const char* input : {kThrottle, kIntakePressure, kWaterTemperature, kOilPressure}) {
        SetSensor(ecu, input, kAnalogSensor);
    }
    ecu.Add({kCommandTable, "Output commands", Sized({})});
    constexpr uint16_t kFuelPumpRelay = 0x1001;
    SetCommand(ecu, kFuelPumpRelay);
}

void SetSensor(CEcu& ecu, const std::string& input, uint16_t kindWord, const std::string& measure) {
    const Words id = IdWords(ecu.Id(input));
    const Words measureId = IdWords(measure.empty() ? kNoVariable : ecu.Id(measure));
    // The parts must add up to the 16 words given as record length: 2 for the id, 6 with the kind
    // word, 2 for the measure and 6 zeros.
    ReplaceRecord(ecu[kSensorTable].Table(), 16, id, Joined({id, {0, 0, 0, 0, kindWord, 0}, measureId, Words(6)}));
}

void SetCommand(CEcu& ecu, uint16_t code, bool present) {
    ReplaceRecord(ecu[kCommandTable].Table(), 3, {code}, present ? Words{code, 0, 0} : Words());
}

}  // namespace tarvic::standin
