#include "machine/Exports.h"
#include "VlxApr/AprMachine.h"
#include "VlxApr/DisplayTexts.h"

using namespace tarvic;
using apr::CAprMachine;
using CVlxAprApp = CPluginApp<CAprMachine>;

TARVIC_APPLICATION(CVlxAprApp, VLXAPR)

TARVIC_FIRST_EVENT(RUNSETAPR, &CAprMachine::Run)
TARVIC_EVENT(CLSSETAPR, &CAprMachine::Close)
TARVIC_EVENT(SAVSETAPR, &CAprMachine::OnSave)
TARVIC_EVENT(CONSETAPR, &CAprMachine::OnConnect)

TARVIC_EVENT(SENSETAPR, &CAprMachine::OnSensorTableChanged)
TARVIC_EVENT(VALSETAPR, &CAprMachine::OnTimeMapChanged)
TARVIC_EVENT(QUASETAPR, &CAprMachine::OnQualityMapChanged)
TARVIC_EVENT(STASETAPR, &CAprMachine::OnStateChanged)
TARVIC_EVENT(CMDSETAPR, &CAprMachine::OnCommandChanged)
TARVIC_EVENT(DATSETAPR, &CAprMachine::OnLearningDataChanged)

TARVIC_EVENT(DEBSETAPR, &CAprMachine::BeginSetting)
TARVIC_EVENT(RSTSETAPR, &CAprMachine::CancelSetting)
TARVIC_EVENT(FEMSETAPR, &CAprMachine::EndWrite)
TARVIC_EVENT(ERRSETAPR, &CAprMachine::OnWriteError)
TARVIC_EVENT(ERQSETAPR, &CAprMachine::OnLearningDataError)
TARVIC_EVENT(ERTSETAPR, &CAprMachine::OnTimeMapError)

TARVIC_IGNORED_EVENT(FEQSETAPR)
TARVIC_IGNORED_EVENT(FETSETAPR)
TARVIC_IGNORED_EVENT(DECSETAPR)
TARVIC_IGNORED_EVENT(TIMSETAPR)

TARVIC_EXPORT(char*) STAAPPREN(int32_t value, int32_t deviation) {
    return CVlxAprApp::Display(
        [=](const CUi& ui) { return deviation ? apr::StateDeviationText(ui, value) : apr::StateText(ui, value); });
}

TARVIC_EXPORT(char*) QUALAPP(int32_t value, int32_t deviation) {
    return CVlxAprApp::Display(
        [=](const CUi& ui) { return deviation ? apr::QualityDeviationText(ui, value) : apr::QualityText(ui, value); });
}
