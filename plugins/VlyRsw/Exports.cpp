/*
 * Binds the host events whose names end in SETRSW to members of CRswMachine, except CONSETRSW,
 * DECSETRSW and TIMSETRSW, which are declared ignored, so that no member of the machine is named
 * for them.
 */
#include "machine/Exports.h"
#include "VlyRsw/RswMachine.h"

using namespace tarvic;
using rsw::CRswMachine;
using CVlyRswApp = CPluginApp<CRswMachine>;

TARVIC_APPLICATION(CVlyRswApp, VLYRSW)

TARVIC_FIRST_EVENT(RUNSETRSW, &CRswMachine::Run)
TARVIC_EVENT(CLSSETRSW, &CRswMachine::Close)
TARVIC_EVENT(SAVSETRSW, &CRswMachine::OnSave)
TARVIC_EVENT(VALSETRSW, &CRswMachine::OnValueChanged)
TARVIC_EVENT(SENSETRSW, &CRswMachine::OnSensorTableChanged)

TARVIC_EVENT(DEBSETRSW, &CRswMachine::BeginSetting)
TARVIC_EVENT(RSTSETRSW, &CRswMachine::CancelSetting)
TARVIC_EVENT(FEMSETRSW, &CRswMachine::EndWrite)
TARVIC_EVENT(ERRSETRSW, &CRswMachine::OnWriteError)

TARVIC_IGNORED_EVENT(CONSETRSW)
TARVIC_IGNORED_EVENT(DECSETRSW)
TARVIC_IGNORED_EVENT(TIMSETRSW)
