/*
 * Binds the host's events to CMisMachine, with one group for the coil map and one for the cut-off.
 * Each group has its own start and end of write, while cancelling and errors go to shared
 * handlers.
 */
#include "machine/Exports.h"
#include "VlyMis/MisMachine.h"

using namespace tarvic;
using mis::CMisMachine;
using CVlyMisApp = CPluginApp<CMisMachine>;

TARVIC_APPLICATION(CVlyMisApp, VLYMIS)

TARVIC_FIRST_EVENT(DEBSETCBO, &CMisMachine::BeginCoilEdit)
TARVIC_EVENT(RSTSETCBO, &CMisMachine::CancelSetting)
TARVIC_EVENT(FEMSETCBO, &CMisMachine::EndCoilWrite)
TARVIC_EVENT(ERRSETCBO, &CMisMachine::OnWriteError)

TARVIC_FIRST_EVENT(DEBSETCUT, &CMisMachine::BeginCutoffEdit)
TARVIC_EVENT(RSTSETCUT, &CMisMachine::CancelSetting)
TARVIC_EVENT(FEMSETCUT, &CMisMachine::EndCutoffWrite)
TARVIC_EVENT(ERRSETCUT, &CMisMachine::OnWriteError)

TARVIC_IGNORED_EVENT(CONSETMIS)
TARVIC_IGNORED_EVENT(DECSETMIS)
TARVIC_IGNORED_EVENT(TIMSETMIS)
