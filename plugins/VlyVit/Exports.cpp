/*
 * Connects the plugin's exported names with CVitMachine: an event goes to one of its member
 * functions, and the TIM functions with two parameters return display text without needing a
 * machine's state. Five of the events share one handler and differ in the watched variable they
 * stand for.
 */
#include "machine/Exports.h"
#include "VlyVit/TimingText.h"
#include "VlyVit/VitMachine.h"

using namespace tarvic;
using vit::CVitMachine;
using CVlyVitApp = CPluginApp<CVitMachine>;

namespace {

// The event brings just a variable name, so the returned handler carries along which of the five
// settings it belongs to.
auto WatchedChanged(vit::Watched which) {
    return [which](CVitMachine& machine, const std::string& name) { machine.OnWatchedVariableChanged(which, name); };
}

// With isOffset other than 0, `words` has no effect.
char* DisplayTiming(vit::TimingWords words, int32_t value, int32_t isOffset) {
    return CVlyVitApp::Display(
        [=](const CUi& ui) { return isOffset ? vit::TimingOffsetText(value) : vit::TimingText(ui, words, value); });
}

}  // namespace

TARVIC_APPLICATION(CVlyVitApp, VLYVIT)

TARVIC_FIRST_EVENT(RUNSETVIT, &CVitMachine::Run)
TARVIC_EVENT(CLSSETVIT, &CVitMachine::Close)
TARVIC_EVENT(SAVSETVIT, &CVitMachine::OnSave)
TARVIC_EVENT(VALSETVIT, &CVitMachine::OnValueChanged)
TARVIC_EVENT(SENSETVIT, &CVitMachine::OnSensorTableChanged)
TARVIC_EVENT(STASETVIT, &CVitMachine::OnStatusChanged)

TARVIC_EVENT(ACMSETVIT, WatchedChanged(vit::kAcm))
TARVIC_EVENT(DCMSETVIT, WatchedChanged(vit::kDcm))
TARVIC_EVENT(TVDSETVIT, WatchedChanged(vit::kTvd))
TARVIC_EVENT(TMDSETVIT, WatchedChanged(vit::kTmd))
TARVIC_EVENT(TVFSETVIT, WatchedChanged(vit::kTvf))

TARVIC_EVENT(DEBECHVIT, &CVitMachine::BeginScaleSetting)
TARVIC_EVENT(RSTECHVIT, &CVitMachine::CancelSetting)
TARVIC_EVENT(FEMSETVIT, &CVitMachine::EndWrite)
TARVIC_EVENT(ERRSETVIT, &CVitMachine::OnWriteError)

TARVIC_EVENT(CONSETVIT, &CVitMachine::OnConnect)
TARVIC_IGNORED_EVENT(DECSETVIT)
TARVIC_IGNORED_EVENT(TIMSETVIT)

TARVIC_EXPORT(char*) TIMVITERR(int32_t value, int32_t isOffset) {
    // 0xFFFF becomes a word here, while 0 stays the number 0.00.
    return DisplayTiming({.never = true}, value, isOffset);
}

TARVIC_EXPORT(char*) TIMMODERR(int32_t value, int32_t isOffset) {
    // The reverse: 0 becomes a word, and 0xFFFF reads 655.35.
    return DisplayTiming({.disabled = true}, value, isOffset);
}

TARVIC_EXPORT(char*) TIMVITOUT(int32_t value, int32_t isOffset) {
    // Both ends become words.
    return DisplayTiming({.disabled = true, .never = true}, value, isOffset);
}
