/*
 * Turns the loading times, the ignition layout and the number of cylinders into a coil map and has
 * the user accept it in the host's editor. OK reads and checks the fields, lets the machine merge
 * the new map with the host's, writes it and opens the editor. The map and the loading that the
 * dialog opened with are never changed, so each OK is compared with the same origin.
 */
#include "VlyMis/dialogs/OrnCalCboDialog.h"

#include <utility>

#include "VlyMis/MisMachine.h"
#include "VlyMis/resource.h"

namespace tarvic::mis {

COrnCalCboDialog::COrnCalCboDialog(CMisMachine& machine, std::wstring title, HostTable map, const CoilLoading& loading)
    : CDialog(machine.Ui(), IDD_COIL, std::move(title)),
      machine_(machine),
      unedited_(std::move(map)),
      initial_(loading),
      layouts_{{{*this, IDC_DISTRIBUTED}, {*this, IDC_TWIN_SPARK}, {*this, IDC_FULL_STATIC}}},
      cylinders_(*this, IDC_CYLINDERS),
      times_{{{*this, IDC_TIME_8V},
              {*this, IDC_TIME_10V},
              {*this, IDC_TIME_12V},
              {*this, IDC_TIME_14V},
              {*this, IDC_TIME_16V}}} {}

void COrnCalCboDialog::OnInitDialog() {
    for (size_t i = 0; i < times_.size(); ++i) times_[i].SetInteger(initial_.times[i]);
    cylinders_.SetInteger(initial_.cylinders);
    // An unknown layout leaves all the buttons unchecked, and CheckedLayout() then gives none
    // until the user picks one.
    if (initial_.layout) layouts_[static_cast<size_t>(*initial_.layout)].SetChecked(true);
    times_.front().Focus();
}

void COrnCalCboDialog::OnOK() {
    const auto loading = ReadLoading();
    if (!loading) return;
    // What the user has changed is told from the map that the loading it opened on gives; a loading that it would have
    // refused gives none, and then from the map as it was read.
    const DialogOrigin origin{unedited_.words, IsAcceptable(initial_) ? BuildCoilMap(initial_) : unedited_.words,
                              SameDimensions};
    const auto write = machine_.CoilMapToWrite(unedited_.name, origin, BuildCoilMap(*loading));
    // The machine has already ended the action here, so the dialog can only close.
    if (!write) return EndDialog(DialogResult::Cancel);
    if (!Write(write->map)) return;
    // The write may have let a reset close the dialog, and then the editor must not open. If the
    // editor turns the map down, the dialog stays open with its entries, for another try.
    if (IsOpen() && EditInHost()) {
        EndDialog(DialogResult::Ok);
    } else {
        // Even if a reset has closed the dialog meanwhile: a map that was not accepted must not stay in the document.
        machine_.PutCoilMapBack(unedited_.name, write->before);
    }
}

std::optional<IgnitionLayout> COrnCalCboDialog::CheckedLayout() const {
    for (size_t i = 0; i < layouts_.size(); ++i) {
        if (layouts_[i].IsChecked()) return static_cast<IgnitionLayout>(i);
    }
    return std::nullopt;
}

std::optional<CoilLoading> COrnCalCboDialog::ReadLoading() {
    // The layout is read first because the range allowed for the cylinders depends on it.
    CoilLoading loading{.layout = CheckedLayout()};
    for (size_t i = 0; i < times_.size(); ++i) {
        const auto time = times_[i].ReadInteger(kTimeRange);
        if (!time) return std::nullopt;
        loading.times[i] = *time;
    }
    const auto cylinders = cylinders_.ReadInteger(CylinderRange(loading.layout));
    if (!cylinders) return std::nullopt;
    loading.cylinders = *cylinders;

    // The order is judged last, once each time is within its range. 3000 at 8 V followed by 3200
    // at 10 V is refused, for instance.
    if (AreInOrder(loading.times)) return loading;
    Ui().ShowError(IDS_TIMES_OUT_OF_ORDER);
    return std::nullopt;
}

bool COrnCalCboDialog::Write(const Table& map) {
    if (machine_.WriteCoilMap(unedited_.name, map)) return true;
    EndDialog(DialogResult::Cancel);
    return false;
}

bool COrnCalCboDialog::EditInHost() {
    CHost& host = machine_.Host();
    const VariableId vertical = host.GetMapVerticalInput(unedited_.name).value_or(kNoVariable);
    const VariableId horizontal = host.GetMapHorizontalInput(unedited_.name).value_or(kNoVariable);
    return host.EditMapWithInputs(unedited_.name, vertical, horizontal);
}

std::span<const HelpTopic> COrnCalCboDialog::HelpTopics() const {
    // Static, as the returned span only points to the topics and is used after this method has
    // returned.
    static constexpr std::array kTopics{
        HelpTopic{kOkButton, IDS_HELP_TIMES}, HelpTopic{IDC_TIME_8V, IDC_LABEL_16V, IDS_HELP_TIMES},
        HelpTopic{IDC_TIMES_GROUP, IDS_HELP_TIMES}, HelpTopic::ForAnyOther(IDS_HELP_LAYOUT)};
    return kTopics;
}

}  // namespace tarvic::mis
