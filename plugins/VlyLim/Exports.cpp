/*
 * Binds the host's event names to the methods of CLimMachine, with RUNSETLIM registered as the
 * first event and handled by Run. Three further names are registered as ignored, so they have no
 * method here.
 */
#include "machine/Exports.h"
#include "VlyLim/LimMachine.h"

using namespace tarvic;
using lim::CLimMachine;
using CVlyLimApp = CPluginApp<CLimMachine>;

TARVIC_APPLICATION(CVlyLimApp, VLYLIM)

TARVIC_FIRST_EVENT(RUNSETLIM, &CLimMachine::Run)
TARVIC_EVENT(CLSSETLIM, &CLimMachine::Close)
TARVIC_EVENT(SAVSETLIM, &CLimMachine::OnSave)
TARVIC_EVENT(VALSETLIM, &CLimMachine::OnValueChanged)

TARVIC_EVENT(DEBSETLIM, &CLimMachine::BeginSetting)
TARVIC_EVENT(DEBMAPLIM, &CLimMachine::BeginMapEdit)
TARVIC_EVENT(RSTSETLIM, &CLimMachine::CancelSetting)
TARVIC_EVENT(FEMSETLIM, &CLimMachine::EndWrite)
TARVIC_EVENT(ERRSETLIM, &CLimMachine::OnWriteError)

TARVIC_IGNORED_EVENT(CONSETLIM)
TARVIC_IGNORED_EVENT(DECSETLIM)
TARVIC_IGNORED_EVENT(TIMSETLIM)
