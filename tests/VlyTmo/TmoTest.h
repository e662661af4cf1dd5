#pragma once

#include <functional>

#include "standin/samples/VlyTmo.h"
#include "tests/support/PluginTest.h"

namespace tarvic::standin::tmo {

enum Control { kInjectionA = 1021, kInjectionD = 1024, kIgnitionB = 1026, kRunStop = 1030, kWaiting = 1035 };

inline const Words kNormal{8, 0, 0, 0};
inline const Words kIdle{8, 0x8000, 0, 0};
inline const Words kFiringInjectionA{8, 0xA000, 10000, 1000};

// The calls that return the ECU to normal mode: on a live machine, the record is sent too.
inline NameList ReturnToNormalMode(MachineIndex index) {
    NameList calls{LoggedWrite(kRecord, kNormal)};
    if (index >= kFirstLiveMachine) calls.push_back(LoggedSend(kRecord));
    return calls;
}

class Tmo : public PluginTest {
protected:
    using EndOfTest = std::function<void(CEcu& ecu, CForm& dialog)>;

    Tmo() : PluginTest("VlyTmo") {}

    // Starts the test on a live machine, and runs the script once the ECU has come back in test mode.
    void WhenReady(CEcu& ecu, const CUser::Script& script) {
        user.InDialog([&](CForm& dialog) {
            ecu.Tick(kRestartMilliseconds);
            host.log.clear();
            script(dialog);
        });
        ecu.Start(kTest);
    }

    // Opens the test on an ECU that is in test mode already, so that no restart has to be waited for, and fires
    // injection A before the script ends the dialog. A document that reports a connection lets the test open too.
    CEcu& WhileFiring(MachineIndex index, const EndOfTest& script) {
        CEcu& ecu = Install(index);
        ecu.connected = true;
        ecu[kRecord].value = kIdle;
        ecu.Open();
        user.InDialog([&](CForm& dialog) {
            dialog.Click(kInjectionA);
            dialog.Click(kRunStop);
            ASSERT_EQ(ecu[kRecord].Table(), kFiringInjectionA);
            script(ecu, dialog);
        });
        ecu.Start(kTest);
        return ecu;
    }
};

}  // namespace tarvic::standin::tmo
