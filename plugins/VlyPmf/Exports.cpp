/*
 * Binds the host's events to CPmfMachine: opening and closing, change notices, importations and
 * the setting of a map's input. The start and end of an importation bracket the notices between
 * them: the machine only notes which tables they name, and judges what came in at the end.
 */
#include "machine/Exports.h"
#include "VlyPmf/PmfMachine.h"

using namespace tarvic;
using pmf::CPmfMachine;
using CVlyPmfApp = CPluginApp<CPmfMachine>;

TARVIC_APPLICATION(CVlyPmfApp, VLYPMF)

TARVIC_FIRST_EVENT(RUNSETPMF, &CPmfMachine::Run)
TARVIC_EVENT(CLSSETPMF, &CPmfMachine::Close)
TARVIC_EVENT(SAVSETPMF, &CPmfMachine::OnSave)
TARVIC_EVENT(VALSETPMF, &CPmfMachine::OnValueChanged)
TARVIC_EVENT(MAPSETPMF, &CPmfMachine::OnMapChanged)
TARVIC_EVENT(SENSETPMF, &CPmfMachine::OnSensorTableChanged)
TARVIC_EVENT(CMDSETPMF, &CPmfMachine::OnCommandTableChanged)

TARVIC_EVENT(IMASETPMF, &CPmfMachine::BeginImportation)
TARVIC_EVENT(EMASETPMF, &CPmfMachine::EndImportation)

TARVIC_EVENT(DEBSETPMF, &CPmfMachine::BeginSetting)
TARVIC_EVENT(RSTSETPMF, &CPmfMachine::CancelSetting)
TARVIC_EVENT(FEMSETPMF, &CPmfMachine::EndWrite)
TARVIC_EVENT(ERRSETPMF, &CPmfMachine::OnWriteError)

TARVIC_IGNORED_EVENT(CONSETPMF)
TARVIC_IGNORED_EVENT(DECSETPMF)
TARVIC_IGNORED_EVENT(TIMSETPMF)
