/*
 * Builds the race switch's input, level table and descriptor in the ECU and registers that set-up
 * under the name VlyRsw.
 */
#include "standin/samples/VlyRsw.h"

namespace tarvic::standin::rsw {
namespace {

Wiring Install(CEcu& ecu, Condition condition) {
    ecu.Add({kInput, "Race switch", 0, {0, 1}});
    SetSensor(ecu, kInput, kCalculatedSensor, kThrottle);
    // In tenths of a percent, ON level first: 800 is 80 %, and the faulty 1200 is 120 %.
    ecu.Add({kLevels, "Race switch levels", condition == Condition::Sound ? Sized({800, 200}) : Sized({1200, 200})});
    ecu.Add({kDescriptor, "", SizedInts({ecu.Id(kLevels), ecu.Id(kSensorTable), ecu.Id(kInput)})});

    return {.descriptor = kDescriptor,
            .watches = {{kLevels, "VALSETRSW"}, {kSensorTable, "SENSETRSW"}},
            .transmissions = {{kLevels, "FEMSETRSW", "ERRSETRSW"}},
            .actions = {{kSetting, "Race switch levels", "DEBSETRSW", "RSTSETRSW"}}};
}

const SampleEntry entry("VlyRsw", Install);

}  // namespace
}  // namespace tarvic::standin::rsw
