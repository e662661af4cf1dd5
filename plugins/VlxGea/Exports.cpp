/*
 * Binds the plugin's exported events to CGeaMachine. The gearbox setting and the scale setting
 * have separate events for begin, cancel, end of write and write error, but the last three end in
 * the same CMachine handlers. During wraps those handlers and drops an event whose kind of action
 * is not running.
 */
#include "machine/Exports.h"
#include "VlxGea/GeaMachine.h"

using namespace tarvic;
using gea::CGeaMachine;
using CVlxGeaApp = CPluginApp<CGeaMachine>;

namespace {

// The two actions transmit the same table, so an event counts only for the kind of action whose export it came by.
auto During(ActionKind kind, void (CMachine::*handler)(const std::string&)) {
    // Captures by copy, since the closure is called after During has returned. While a Setting
    // action runs, FEMSETGEA reaches EndWrite and FEMECHGEA does nothing.
    return [=](CMachine& machine, const std::string& text) {
        if (machine.IsRunning(kind)) (machine.*handler)(text);
    };
}

}  // namespace

TARVIC_APPLICATION(CVlxGeaApp, VLXGEA)

TARVIC_FIRST_EVENT(RUNSETGEA, &CGeaMachine::Run)
TARVIC_EVENT(CLSSETGEA, &CGeaMachine::Close)
TARVIC_EVENT(SAVSETGEA, &CGeaMachine::OnSave)
TARVIC_EVENT(VALSETGEA, &CGeaMachine::OnValueChanged)
TARVIC_EVENT(SENSETGEA, &CGeaMachine::OnSensorTableChanged)
TARVIC_EVENT(CMDSETGEA, &CGeaMachine::OnCommandTableChanged)

TARVIC_EVENT(DEBSETGEA, &CGeaMachine::BeginSetting)
TARVIC_EVENT(RSTSETGEA, During(ActionKind::Setting, &CMachine::CancelSetting))
TARVIC_EVENT(FEMSETGEA, During(ActionKind::Setting, &CMachine::EndWrite))
TARVIC_EVENT(ERRSETGEA, During(ActionKind::Setting, &CMachine::OnWriteError))

TARVIC_EVENT(DEBECHGEA, &CGeaMachine::BeginScaleSetting)
TARVIC_EVENT(RSTECHGEA, During(ActionKind::Scales, &CMachine::CancelSetting))
TARVIC_EVENT(FEMECHGEA, During(ActionKind::Scales, &CMachine::EndWrite))
TARVIC_EVENT(ERRECHGEA, During(ActionKind::Scales, &CMachine::OnWriteError))

TARVIC_EVENT(NIVSETGEA, &CGeaMachine::OnLevelChanged)
TARVIC_EVENT(TIMSETGEA, &CGeaMachine::OnTimerTick)
TARVIC_EVENT(DECSETGEA, &CGeaMachine::OnDisconnect)
TARVIC_IGNORED_EVENT(CONSETGEA)
