/*
 * Binds the plugin's exported events to methods of CCmpMachine, and exports three functions that
 * turn a value and a transition into a display text. Those functions need no machine method: they
 * pass a constant set of texts to DisplayState.
 */
#include "machine/Exports.h"
#include "VlxCmp/CmpMachine.h"
#include "VlxCmp/resource.h"

using namespace tarvic;
using cmp::CCmpMachine;
using CVlxCmpApp = CPluginApp<CCmpMachine>;

namespace {

// The sets differ just in the texts for on and rising; off, stable, falling and unknown states
// read the same in both.
constexpr StateTexts LetOr(StringId on, StringId rising) {
    return {.off = IDS_LET,
            .on = on,
            .other = IDS_NO_SUCH_STATE,
            .stable = IDS_STABLE,
            .falling = IDS_TO_LET,
            .rising = rising};
}

constexpr StateTexts kLetOrFreeze = LetOr(IDS_FREEZE, IDS_TO_FREEZE);
constexpr StateTexts kLetOrCut = LetOr(IDS_CUT, IDS_TO_CUT);

}  // namespace

TARVIC_APPLICATION(CVlxCmpApp, VLXCMP)

TARVIC_FIRST_EVENT(RUNSETCMP, &CCmpMachine::Run)
TARVIC_EVENT(CLSSETCMP, &CCmpMachine::Close)
TARVIC_EVENT(SAVSETCMP, &CCmpMachine::OnSave)
TARVIC_EVENT(VALSETCMP, &CCmpMachine::OnValueChanged)

TARVIC_EVENT(DEBSETCMP, &CCmpMachine::BeginCommandEdit)
TARVIC_EVENT(RSTSETCMP, &CCmpMachine::CancelSetting)
TARVIC_EVENT(FEMSETCMP, &CCmpMachine::EndWrite)
TARVIC_EVENT(ERRSETCMP, &CCmpMachine::OnWriteError)

TARVIC_IGNORED_EVENT(CONSETCMP)
TARVIC_IGNORED_EVENT(DECSETCMP)
TARVIC_IGNORED_EVENT(TIMSETCMP)

TARVIC_EXPORT(char*) AFFGLIC(int32_t value, int32_t transition) {
    return CVlxCmpApp::DisplayState(kLetOrFreeze, value, transition);
}

TARVIC_EXPORT(char*) AFFCLMB(int32_t value, int32_t transition) {
    return CVlxCmpApp::DisplayState(kLetOrCut, value, transition);
}

// Shares kLetOrCut with AFFCLMB, so a change to that set shows in both displays.
TARVIC_EXPORT(char*) AFFCBNG(int32_t value, int32_t transition) {
    return CVlxCmpApp::DisplayState(kLetOrCut, value, transition);
}
