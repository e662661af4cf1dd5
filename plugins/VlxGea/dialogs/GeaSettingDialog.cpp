/*
 * Runs the sheet that edits a working copy of the gear table and, on request, a child dialog that
 * records the gear positions. The pages refer to the same copy, so a finished recording is
 * assigned into it in place.
 */
#include "VlxGea/dialogs/GeaSettingDialog.h"

#include <utility>

#include "VlxGea/GearRepair.h"
#include "VlxGea/dialogs/OrnCalRecDialog.h"
#include "base/ScopeExit.h"

namespace tarvic::gea {

CGeaSettingDialog::CGeaSettingDialog(CGeaMachine& machine, std::wstring title, GearTable gears)
    : CDialog(machine.Ui(), IDD_SETTING, std::move(title)), machine_(machine), gears_(std::move(gears)) {}

void CGeaSettingDialog::OnInitDialog() {
    if (!Sheet().Create(IDC_SHEET)) EndDialog(DialogResult::Cancel);
}

void CGeaSettingDialog::OnOK() {
    if (!Sheet().VisitAllPages()) return;
    // This waits for all the pages, since a choice on one can rule out a flag set on another: an
    // on-off switch rules out the downshift cut.
    DropImpossibleInterventions(gears_, machine_.Hardware());
    EndDialog(DialogResult::Ok);
}

bool CGeaSettingDialog::RecordGears() {
    if (!machine_.IsLive() || !machine_.IsConnected()) {
        Ui().ShowError(IDS_CONNECTION_OFF);
        return false;
    }
    // The host only reports changes, and the lever may not have moved since before the action.
    machine_.ReadGearPosition();
    std::wstring title = machine_.Title(IDS_RECORDING_TITLE);
    COrnCalRecDialog recording(machine_, std::move(title), gears_);
    // The pointer is set before the child opens, so OpenRecording also asks whether it is open.
    const auto tracking = ScopedValue(recordDialog_, &recording);
    if (RunChild(recording) != DialogResult::Ok) return false;
    gears_ = recording.Recorded();
    return true;
}

COrnCalRecDialog* CGeaSettingDialog::OpenRecording() const {
    return recordDialog_ && recordDialog_->IsOpen() ? recordDialog_ : nullptr;
}

}  // namespace tarvic::gea
