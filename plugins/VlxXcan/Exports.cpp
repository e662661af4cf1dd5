#include "machine/Exports.h"
#include "VlxXcan/XcanMachine.h"

using namespace tarvic;
using xcan::CXcanMachine;
using CVlxXcanApp = CPluginApp<CXcanMachine>;

TARVIC_APPLICATION(CVlxXcanApp, VLXXCA)

TARVIC_FIRST_EVENT(RUNSETXCA, &CXcanMachine::Run)
TARVIC_EVENT(CLSSETXCA, &CXcanMachine::Close)
TARVIC_EVENT(SAVSETXCA, &CXcanMachine::OnSave)
TARVIC_EVENT(VALSETXCA, &CXcanMachine::OnValueChanged)
TARVIC_EVENT(VERSETXCA, &CXcanMachine::OnReceptionTableChanged)

TARVIC_EVENT(DEBSETXCA, &CXcanMachine::BeginSetting)
TARVIC_EVENT(RSTSETXCA, &CXcanMachine::CancelSetting)
TARVIC_EVENT(FEMSETXCA, &CXcanMachine::EndWrite)
TARVIC_EVENT(ERRSETXCA, &CXcanMachine::OnWriteError)

TARVIC_EVENT(CONSETXCA, &CXcanMachine::OnConnect)
TARVIC_EVENT(DECSETXCA, &CXcanMachine::OnDisconnect)
TARVIC_IGNORED_EVENT(TIMSETXCA)

TARVIC_EXPORT(char*) VALXCAN(MachineIndex index, VariableId variable, int32_t value, int32_t isSigned) {
    return CVlxXcanApp::FormatValue(index, &CXcanMachine::FormatValue, variable, static_cast<uint32_t>(value),
                                    isSigned != 0);
}
