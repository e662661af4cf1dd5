#include "standin/samples/VlyMis.h"

namespace tarvic::standin::mis {
namespace {

constexpr uint16_t kStaticIgnition = 4;
constexpr int32_t kCutInjection = 1;

Wiring Install(CEcu& ecu, Condition condition) {
    const bool sound = condition == Condition::Sound;
    AddCoilMapIfMissing(ecu);
    Words& engine = ecu.Add({kEngineTable, "Engine configuration", Sized(Words(33))}).Table();
    engine[kCylindersWord] = 4;
    engine[kLayoutWord] = kStaticIgnition;
    ecu.Add({kCoilTable, "Coil configuration", Sized(Words(sound ? 16 : 17))}).Table()[kPhasingWord] = 1;
    ecu.Add({kCutoff, "Deceleration cutoff", kCutInjection, {0, 3}}).attributes = sound ? kReceived : kNotReceived;

    return {.transmissions = {{kCoilMap, "FEMSETCBO", "ERRSETCBO"}, {kCutoff, "FEMSETCUT", "ERRSETCUT"}},
            .actions = {{kCoilSetting, "Ignition coil loading times", "DEBSETCBO", "RSTSETCBO", kCoilMap},
                        {kCutoffSetting, "Deceleration cutoff", "DEBSETCUT", "RSTSETCUT"}}};
}

const SampleEntry entry("VlyMis", Install);

}  // namespace
}  // namespace tarvic::standin::mis
