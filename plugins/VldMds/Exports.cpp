/*
 * Exposes one machine class to the host as library entry points. Each event name is tied to a
 * member function of CMdsMachine, RUNSETMDS as the first event, while three events are accepted
 * without a handler.
 */
#include "machine/Exports.h"
#include "VldMds/MdsMachine.h"

using namespace tarvic;
using mds::CMdsMachine;
using CVldMdsApp = CPluginApp<CMdsMachine>;

TARVIC_APPLICATION(CVldMdsApp, VLDMDS)

TARVIC_FIRST_EVENT(RUNSETMDS, &CMdsMachine::Run)
TARVIC_EVENT(CLSSETMDS, &CMdsMachine::Close)
TARVIC_EVENT(SAVSETMDS, &CMdsMachine::OnSave)
TARVIC_EVENT(VALSETMDS, &CMdsMachine::OnValueChanged)
TARVIC_EVENT(TITSETMDS, &CMdsMachine::UpdateGroupTitles)

TARVIC_EVENT(DEBSETMDS, &CMdsMachine::BeginSetting)
TARVIC_EVENT(RSTSETMDS, &CMdsMachine::CancelSetting)
TARVIC_EVENT(FEMSETMDS, &CMdsMachine::EndWrite)
TARVIC_EVENT(ERRSETMDS, &CMdsMachine::OnWriteError)

TARVIC_IGNORED_EVENT(CONSETMDS)
TARVIC_IGNORED_EVENT(DECSETMDS)
TARVIC_IGNORED_EVENT(TIMSETMDS)
