#include "standin/samples/VlyPmf.h"

namespace tarvic::standin::pmf {
namespace {

void AddSensors(CEcu& ecu) {
    ecu.Add({kHighPressure, "High fuel pressure", 1485, {0, 2500}, "bar", 1, kListSel});
    ecu.Add({kLowPressure, "Low fuel pressure", 520, {0, 1000}, "bar", 2, kListSel});
    ecu.Add({kHighDifference, "High fuel pressure difference", 15, {0, 2500}, "bar", 1, kListSel});
    ecu.Add({kLowDifference, "Low fuel pressure difference", 4, {0, 1000}, "bar", 2, kListSel});
    SetSensor(ecu, kHighPressure, kAnalogSensor);
    SetSensor(ecu, kLowPressure, kUnusedSensor);
}

VariableId AddMap(CEcu& ecu, const char* name, const char* label, const Words& horizontal, size_t first, size_t step) {
    const Words fuelTemperatures{200, 500, 800};
    const auto cell = [=](size_t row, size_t column) { return static_cast<uint16_t>(first + step * column + 2 * row); };
    return ecu.Add({.name = name, .label = label, .value = MapWords(fuelTemperatures, horizontal, cell), .isMap = true})
        .id;
}

void ImportMaps(CEcu& ecu) {
    Import(ecu, {{kDifferentialMap, Retuned(ecu[kDifferentialMap].Table())},
                 {kIntegralMap, Retuned(ecu[kIntegralMap].Table())}});
}

// Each map gets the input that it does not have now.
void ImportInputs(CEcu& ecu) {
    const Words& table = ecu[kTable].Table();
    const auto other = [&](size_t word) {
        return word < table.size() && table[word] != 0 ? kNoVariable : ecu.Id(kEngineSpeed);
    };
    Import(ecu, {{kTable, FuelTable(other(4), other(6))}});
}

// Whether an importation is accepted depends on the regulation command, so that is fitted or taken out first.
Wiring::Command Importation(CEcu& ecu, const char* caption, void (*import)(CEcu&), bool regulated) {
    return {caption, [&ecu, import, regulated] {
                SetCommand(ecu, kRegulationCommand, regulated);
                ecu.Notify(kCommandTable);
                import(ecu);
            }};
}

Wiring Install(CEcu& ecu, Condition condition) {
    AddSensors(ecu);
    SetCommand(ecu, kRegulationCommand);
    const VariableId input = ecu.Id(condition == Condition::Sound ? kEngineSpeed : kThrottle);
    ecu.Add({kTable, "Fuel pressure configuration", FuelTable(input, kNoVariable)});
    const Words pressures{500, 1000, 1500, 2000};
    ecu.Add({kDescriptor, "",
             SizedInts({ecu.Id(kSensorTable), ecu.Id(kCommandTable), ecu.Id(kTable),
                        AddMap(ecu, kDifferentialMap, "Fuel PID differential", {1000, 3000, 5000, 8000}, 40, 10),
                        AddMap(ecu, kIntegralMap, "Fuel PID integral", {0, 20, 50, 150}, 8, 6),
                        AddMap(ecu, kPressureMaps[0], "Fuel valve duty", pressures, 280, 110),
                        AddMap(ecu, kPressureMaps[1], "Fuel valve minimum duty", pressures, 100, 60),
                        AddMap(ecu, kPressureMaps[2], "Fuel valve maximum duty", pressures, 600, 100)})});

    return {.descriptor = kDescriptor,
            .watches = {{kTable, "VALSETPMF"},
                        {kDifferentialMap, "MAPSETPMF"},
                        {kIntegralMap, "MAPSETPMF"},
                        {kSensorTable, "SENSETPMF"},
                        {kCommandTable, "CMDSETPMF"}},
            .transmissions = {{kTable, "FEMSETPMF", "ERRSETPMF"}},
            .actions = {{kDifferentialSetting, "Differential map input", "DEBSETPMF", "RSTSETPMF", kDifferentialMap},
                        {kIntegralSetting, "Integral map input", "DEBSETPMF", "RSTSETPMF", kIntegralMap}},
            .commands = {Importation(ecu, "Import fuel maps, regulation on", ImportMaps, true),
                         Importation(ecu, "Import fuel maps, regulation off", ImportMaps, false),
                         Importation(ecu, "Import fuel inputs, regulation on", ImportInputs, true),
                         Importation(ecu, "Import fuel inputs, regulation off", ImportInputs, false)}};
}

const SampleEntry entry("VlyPmf", Install);

}  // namespace

Words FuelTable(VariableId differentialInput, VariableId integralInput) {
    return Sized(Joined({{2, 3, 5}, IdWords(differentialInput), IdWords(integralInput)}));
}

Words Retuned(Words map) {
    constexpr size_t kHeaderWords = 9;
    if (map.size() < kHeaderWords) return map;
    for (size_t cell = kHeaderWords + map[1] + map[2]; cell < map.size(); ++cell) ++map[cell];
    return map;
}

void Import(CEcu& ecu, const std::map<std::string, Words>& values) {
    ecu.Send("IMASETPMF");
    for (const auto& [name, words] : values) ecu.Set(name, words);
    ecu.Send("EMASETPMF");
}

}  // namespace tarvic::standin::pmf
