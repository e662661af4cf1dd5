#include "standin/win32/WindowDriver.h"
#include "tests/VlyTmo/TmoTest.h"

namespace tarvic::standin::tmo {
namespace {

HWND WindowOf(CForm& dialog) { return static_cast<CWindowDriver&>(dialog.Driver()).Item(kWholeWindow); }

// Windows can take the dialog away with its owner, without a word to the plug-in.
TEST_F(Tmo, ADestroyedDialogReturnsTheEcuToNormalMode) {
    for (const MachineIndex index : {kDocument, kLiveMachine}) {
        SCOPED_TRACE(index);
        CEcu& ecu = WhileFiring(index, [&](CEcu&, CForm& dialog) {
            host.log.clear();
            DestroyWindow(WindowOf(dialog));
        });
        EXPECT_EQ(ecu[kRecord].Table(), kNormal);
        EXPECT_EQ(host.TakeCalls({0x40032, 0x40050}), ReturnToNormalMode(index));
    }
}

// A host that unloads the library under the dialog leaves it open: Exit tests still returns the ECU to normal mode. A
// host that closes the document first ends the test with the closing.
TEST_F(Tmo, UnloadingUnderTheDialogDoesNotLeaveTheEcuInTestMode) {
    for (const bool closesFirst : {false, true}) {
        SCOPED_TRACE(closesFirst);
        CEcu& ecu = WhileFiring(kLiveMachine, [&](CEcu& ecu, CForm& dialog) {
            host.log.clear();
            if (closesFirst) ecu.Close();
            host.Unload("VlyTmo");
            // The host has nothing more to tell the library.
            ecu.Wirings().clear();
            ecu.resetsEndedActions = false;
            if (dialog.IsOpen()) dialog.Ok();
        });
        EXPECT_EQ(ecu[kRecord].Table(), kNormal);
        EXPECT_EQ(host.TakeCalls({0x40032, 0x40050}), ReturnToNormalMode(kLiveMachine));
        host.Load("VlyTmo");
        host.Unload("VlyTmo");
    }
}

}  // namespace
}  // namespace tarvic::standin::tmo
