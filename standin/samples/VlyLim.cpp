#include "standin/samples/VlyLim.h"

namespace tarvic::standin::lim {
namespace {

constexpr uint16_t kInjection = 1;
constexpr uint16_t kIgnition = 2;

Words LimiterTable(CEcu& ecu, Condition condition) {
    const bool sound = condition == Condition::Sound;
    const auto input = [&](const char* name) { return IdWords(ecu.Id(name)); };
    return Sized(Joined({{7, 16, 18, 20, 22, 24, 26, 28},
                         {sound ? kIgnition : uint16_t{0}, 8200, 4500, 300, 600, 1800, 2000, 250},
                         sound ? input(kEngineSpeed) : IdWords(kForeignVariable),
                         input(kWaterTemperature),
                         input(kOilPressure),
                         input(kBoostTarget),
                         input(kRotarySwitch),
                         IdWords(kNoVariable),
                         input(kVehicleSpeed)}));
}

VariableId AddMap(CEcu& ecu, const char* name, const char* label, const Words& vertical, const Words& horizontal,
                  size_t step) {
    const auto cell = [step](size_t row, size_t column) { return static_cast<uint16_t>(step * (row + column)); };
    return ecu.Add({.name = name, .label = label, .value = MapWords(vertical, horizontal, cell), .isMap = true}).id;
}

Wiring::Action Scales(const char* map, const char* caption) {
    return {ScalesOf(map), caption, "DEBMAPLIM", "RSTSETLIM", map};
}

// A document converts such a table; a live machine reports it.
Wiring::Command OlderTable(CEcu& ecu, const char* caption, const Words& hysteresis) {
    const Words body = Joined({{1, 9, kInjection, 7600, 4000, 400, 500, 1500, 3000}, IdWords(kNoVariable), hysteresis});
    return {caption, [&ecu, body] { ecu.Set(kTable, Sized(body)); }};
}

Wiring Install(CEcu& ecu, Condition condition) {
    ecu.Add({kTable, "RPM limiter configuration", LimiterTable(ecu, condition)});
    ecu.Add({kState, "Actual RPM limiter state", 0, {0, 2}});
    ecu.Add({kDescriptor, "",
             SizedInts({ecu.Id(kTable),
                        AddMap(ecu, kCutoffMap, "Cylinders cutoff", {0, 50, 100, 200}, {4000, 6000, 8000}, 20),
                        AddMap(ecu, kPermissionMap, "Limiter permission", {400, 700, 1100}, {100, 250, 400}, 25),
                        AddMap(ecu, kModificationMap, "Limiter modification", {1000, 2000, 3000}, {1, 6, 12}, 100),
                        AddMap(ecu, kSlidingMap, "Limiter sliding speed", {0}, {0, 300, 600, 900}, 40), ecu.Id(kState),
                        kInjection | kIgnition})});

    return {.descriptor = kDescriptor,
            .watches = {{kTable, "VALSETLIM"}},
            .transmissions = {{kTable, "FEMSETLIM", "ERRSETLIM"}},
            .actions = {{kSetting, "RPM limiter", "DEBSETLIM", "RSTSETLIM"},
                        Scales(kCutoffMap, "Cutoff map input"),
                        Scales(kPermissionMap, "Permission map inputs"),
                        Scales(kModificationMap, "Modification map inputs"),
                        Scales(kSlidingMap, "Sliding speed map inputs")},
            .commands = {OlderTable(ecu, "Import a 24-byte limiter table", {}),
                         OlderTable(ecu, "Import a 26-byte limiter table", {150})}};
}

const SampleEntry entry("VlyLim", Install);

}  // namespace
}  // namespace tarvic::standin::lim
