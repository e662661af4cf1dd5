#include "VlxGea/dialogs/OrnCalRecDialog.h"

#include <utility>

#include "VlxGea/GearLimits.h"
#include "VlxGea/dialogs/GearNames.h"
#include "base/ScopeExit.h"

namespace tarvic::gea {
namespace {

constexpr uint32_t kSamplingMilliseconds = 5000;

}  // namespace

COrnCalRecDialog::COrnCalRecDialog(CGeaMachine& machine, std::wstring title, GearTable gears)
    : CDialog(machine.Ui(), IDD_RECORDING, std::move(title)),
      machine_(machine),
      gears_(std::move(gears)),
      record_(*this, IDC_REC_NEXT, [this] { OnRecordAndNext(); }),
      progress_(*this, IDC_REC_PROGRESS) {}

void COrnCalRecDialog::OnInitDialog() {
    Window().Enable(kOkButton, false);
    SetText(IDC_REC_NOTE, IDS_RECORDING_NOTE);
    ShowNextGear();
    progress_.SetRange({0, kSamplingMilliseconds});
    progress_.SetPosition(0);
    record_.Focus();
}

void COrnCalRecDialog::ShowNextGear() {
    SetText(IDC_REC_STATUS, IDS_WAITING_TO_RECORD);
    SetText(IDC_REC_GEAR, GearNameText(Ui(), gears_.GearAt(means_.size()).name));
}

void COrnCalRecDialog::OnRecordAndNext() {
    if (sampling_ || inTick_) return;
    const uint32_t first = Position();
    const auto now = machine_.Host().GetHostClock();
    if (!now) return;
    SetText(IDC_REC_STATUS, std::to_wstring(first));
    sampling_ = {.start = *now, .sum = first, .count = 1};
}

void COrnCalRecDialog::OnTimerTick() {
    // The ticks go on while an error box is up, and each would put up one more.
    if (!sampling_ || std::exchange(inTick_, true)) return;
    const ScopeExit done([this] { inTick_ = false; });
    Sample();
}

void COrnCalRecDialog::Sample() {
    sampling_->sum += Position();
    const uint32_t mean = sampling_->sum / ++sampling_->count;
    if (!kMillivolts.Contains(mean)) return Abandon(IDS_ABOVE_FIVE_VOLTS);

    const auto now = machine_.Host().GetHostClock();
    if (!now || !sampling_) return;
    const uint32_t elapsed = *now - sampling_->start;
    if (elapsed >= kSamplingMilliseconds) return FinishGear(mean);
    progress_.SetPosition(static_cast<int32_t>(elapsed));
    SetText(IDC_REC_STATUS, std::to_wstring(mean));
}

void COrnCalRecDialog::FinishGear(uint32_t mean) {
    sampling_.reset();
    progress_.SetPosition(0);
    means_.push_back(mean);
    if (means_.size() < gears_.GearCount()) return ShowNextGear();
    ComputeGearLimits(gears_, means_, InputRange(machine_.Host(), machine_.Hardware().position));
    EndDialog(DialogResult::Ok);
}

void COrnCalRecDialog::Abandon(StringId reason) {
    sampling_.reset();
    Ui().ShowError(reason);
    EndDialog(DialogResult::Cancel);
}

}  // namespace tarvic::gea
