/*
 * Binds the event names that the host calls to CDepMachine's methods, from opening and saving to
 * the start, cancelling and write results of a setting. ENREGDEP stands apart: it turns a value
 * and its transition into a display text without going through a machine method.
 */
#include "machine/Exports.h"
#include "VlyDep/DepMachine.h"
#include "VlyDep/resource.h"

using namespace tarvic;
using dep::CDepMachine;
using CVlyDepApp = CPluginApp<CDepMachine>;

TARVIC_APPLICATION(CVlyDepApp, VLYDEP)

TARVIC_FIRST_EVENT(RUNSETDEP, &CDepMachine::Run)
TARVIC_EVENT(CLSSETDEP, &CDepMachine::Close)
TARVIC_EVENT(SAVSETDEP, &CDepMachine::OnSave)
TARVIC_EVENT(VALSETDEP, &CDepMachine::OnValueChanged)

TARVIC_EVENT(DEBSETDEP, &CDepMachine::BeginSetting)
TARVIC_EVENT(RSTSETDEP, &CDepMachine::CancelSetting)
TARVIC_EVENT(FEMSETDEP, &CDepMachine::EndWrite)
TARVIC_EVENT(ERRSETDEP, &CDepMachine::OnWriteError)

TARVIC_IGNORED_EVENT(CONSETDEP)
TARVIC_IGNORED_EVENT(DECSETDEP)
TARVIC_IGNORED_EVENT(TIMSETDEP)

TARVIC_EXPORT(char*) ENREGDEP(int32_t value, int32_t transition) {
    // A value that falls under .other shows the same text as .on, so it reads as recording, not as
    // stopped.
    static constexpr StateTexts kRecordingState{.off = IDS_STATE_STOP,
                                                .on = IDS_STATE_RECORD,
                                                .other = IDS_STATE_RECORD,
                                                .stable = IDS_TO_STABLE,
                                                .falling = IDS_TO_STOP,
                                                .rising = IDS_TO_RECORD};
    return CVlyDepApp::DisplayState(kRecordingState, value, transition);
}
