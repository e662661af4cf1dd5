/*
 * Binds the host events whose names end in SETTMO to members of CTmoMachine. The two link events
 * have handlers here because an open test dialog must follow the link as it drops and returns;
 * only TIMSETTMO is ignored.
 */
#include "machine/Exports.h"
#include "VlyTmo/TmoMachine.h"

using namespace tarvic;
using tmo::CTmoMachine;
using CVlyTmoApp = CPluginApp<CTmoMachine>;

TARVIC_APPLICATION(CVlyTmoApp, VLYTMO)

TARVIC_FIRST_EVENT(RUNSETTMO, &CTmoMachine::Run)
TARVIC_EVENT(CLSSETTMO, &CTmoMachine::Close)
TARVIC_EVENT(SAVSETTMO, &CTmoMachine::OnSave)
TARVIC_EVENT(VALSETTMO, &CTmoMachine::OnValueChanged)

TARVIC_EVENT(DEBSETTMO, &CTmoMachine::BeginTest)
TARVIC_EVENT(RSTSETTMO, &CTmoMachine::CancelSetting)
TARVIC_EVENT(FEMSETTMO, &CTmoMachine::EndWrite)
TARVIC_EVENT(ERRSETTMO, &CTmoMachine::OnWriteError)

TARVIC_EVENT(CONSETTMO, &CTmoMachine::OnConnect)
TARVIC_EVENT(DECSETTMO, &CTmoMachine::OnDisconnect)
TARVIC_IGNORED_EVENT(TIMSETTMO)
