/*
 * Connects the host's calls to CPidMachine. Events go to its member functions, and the formatting
 * exports pass a machine index and a member function to the application class, which returns the
 * text. Unlike these, AFFRSTI takes no machine index and chooses among fixed texts.
 */
#include "machine/Exports.h"
#include "VldPid/PidMachine.h"
#include "VldPid/resource.h"

using namespace tarvic;
using pid::CPidMachine;
using CVldPidApp = CPluginApp<CPidMachine>;

TARVIC_APPLICATION(CVldPidApp, VLDPID)

TARVIC_FIRST_EVENT(RUNSETPID, &CPidMachine::Run)
TARVIC_EVENT(CLSSETPID, &CPidMachine::Close)
TARVIC_EVENT(SAVSETPID, &CPidMachine::OnSave)
TARVIC_EVENT(VALSETPID, &CPidMachine::OnValueChanged)
TARVIC_EVENT(MAPSETPID, &CPidMachine::OnTargetMapChanged)
TARVIC_EVENT(CONSETPID, &CPidMachine::OnConnect)

TARVIC_EVENT(DEBSETPID, &CPidMachine::BeginSetting)
TARVIC_EVENT(RSTSETPID, &CPidMachine::CancelSetting)
TARVIC_EVENT(FEMSETPID, &CPidMachine::EndWrite)
TARVIC_EVENT(ERRSETPID, &CPidMachine::OnWriteError)

TARVIC_IGNORED_EVENT(DECSETPID)
TARVIC_IGNORED_EVENT(TIMSETPID)

TARVIC_EXPORT(char*) MAPPIDCNS(MachineIndex index, VariableId map, int32_t value, int32_t mode) {
    // The first number is the id of a map here, but that of a variable in the two exports below.
    return CVldPidApp::FormatValue(index, &CPidMachine::FormatMapSetPoint, map, value, mode);
}

TARVIC_EXPORT(char*) VALPIDCNS(MachineIndex index, VariableId variable, int32_t value, int32_t mode) {
    return CVldPidApp::FormatValue(index, &CPidMachine::FormatSetPoint, variable, value, mode);
}

// The mode is part of the exported signature but has no effect on a difference.
TARVIC_EXPORT(char*) VALPIDDLT(MachineIndex index, VariableId variable, int32_t value, int32_t /*mode*/) {
    return CVldPidApp::FormatValue(index, &CPidMachine::FormatDelta, variable, value);
}

// The text depends on the value and transition alone, so no machine has to be open.
TARVIC_EXPORT(char*) AFFRSTI(int32_t value, int32_t transition) {
    constexpr StateTexts kIntegralStates{.off = IDS_INTEGRAL_LET,
                                         .on = IDS_INTEGRAL_RESET,
                                         .other = IDS_INTEGRAL_ERROR,
                                         .stable = IDS_INTEGRAL_STABLE,
                                         .falling = IDS_INTEGRAL_TO_LET,
                                         .rising = IDS_INTEGRAL_TO_RESET};
    return CVldPidApp::DisplayState(kIntegralStates, value, transition);
}
