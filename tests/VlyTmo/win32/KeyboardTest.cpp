/*
 * Sends the dialog the click message of a radio button that has only received the focus, and
 * checks that the plug-in selects the output and marks the button as checked too.
 */
#include "standin/samples/VlyTmo.h"
#include "standin/win32/WindowDriver.h"
#include "tests/support/PluginTest.h"

namespace tarvic::standin::tmo {
namespace {

enum Control { kInjectionA = 1021, kRunStop = 1030 };

class TmoKeyboard : public PluginTest {
protected:
    TmoKeyboard() : PluginTest("VlyTmo") {}
};

TEST_F(TmoKeyboard, AnOutputThatIsSelectedByTakingTheFocusIsShownChecked) {
    CEcu& ecu = Open(kLiveMachine);
    user.InDialog([&](CForm& dialog) {
        ecu.Tick(kRestartMilliseconds);
        // What Windows sends when Tab brings the focus to an unchecked radio button.
        const HWND radio = static_cast<CWindowDriver&>(dialog.Driver()).Item(kInjectionA);
        // The message goes straight to the parent, so the button's own click handling, which could
        // set the check mark, does not run.
        SendMessageW(GetParent(radio), WM_COMMAND, MAKEWPARAM(kInjectionA, BN_CLICKED),
                     reinterpret_cast<LPARAM>(radio));
        EXPECT_THAT(dialog.Text(kRunStop), EndsWith("injection A"));
        EXPECT_TRUE(dialog.Look(kInjectionA).checked);
        ecu.RunCommand(kLeaveTestMode);
    });
    ecu.Start(kTest);
}

}  // namespace
}  // namespace tarvic::standin::tmo
