#include "VlxApr/dialogs/OrnCalAprDialog.h"

#include <utility>

#include "VlxApr/AprMachine.h"
#include "VlxApr/resource.h"

namespace tarvic::apr {

COrnCalAprDialog::COrnCalAprDialog(CAprMachine& machine, std::wstring title)
    : CDialog(machine.Ui(), IDD_LEARNING, std::move(title)),
      machine_(machine),
      stateText_(*this, IDC_STATE),
      start_(*this, IDC_START, [this] { OnStart(); }),
      continue_(*this, IDC_CONTINUE, [this] { OnContinue(); }) {}

void COrnCalAprDialog::OnInitDialog() {
    SetText(IDC_NOTE, IDS_NOTE);
    const auto maps = machine_.LoadMaps();
    continue_.Enable(maps && maps->CanContinue());
}

std::optional<LearningMaps> COrnCalAprDialog::LoadCompatibleMaps() const {
    auto maps = machine_.LoadMaps();
    if (maps && !maps->AreCompatible()) return std::nullopt;
    return maps;
}

// --- Starting and stopping

void COrnCalAprDialog::OnStart() {
    const auto maps = LoadCompatibleMaps();
    const bool losesWork = maps && maps->HasLearned();
    if (losesWork && !Ui().AskYesNo(Ui().LoadResString(IDS_CONFIRM_RESET), Icon::Warning, DefaultAnswer::No)) return;
    RequestStart(StartMode::FromScratch);
}

void COrnCalAprDialog::OnContinue() { RequestStart(StartMode::Continue); }

void COrnCalAprDialog::RequestStart(StartMode mode) {
    if (!IsOpen()) return;
    requested_ = mode;
    machine_.SendLearningCommand();
}

void COrnCalAprDialog::StartLearning() {
    // The end of a stop command's transmission looks just the same, and must start nothing.
    const auto mode = std::exchange(requested_, std::nullopt);
    if (!mode || IsLearning()) return;
    continue_.Enable(false);
    start_.Enable(false);
    stateSeen_ = recordRequested_ = false;

    auto maps = machine_.LoadMaps();
    if (maps && mode == StartMode::FromScratch) maps->ResetQualities();
    if (!maps || !maps->CanContinue()) {
        machine_.EndAction();
        return;
    }
    MapLearner learner(std::move(*maps));
    machine_.WriteQualityMap(learner.Maps().qualities);
    if (!IsOpen() || machine_.HasEnded()) return;
    machine_.OnLearningStarted();
    learner_ = std::move(learner);
}

void COrnCalAprDialog::OnCancel() {
    Stop();
    machine_.EndAction();
}

void COrnCalAprDialog::Stop() {
    requested_.reset();
    learner_.reset();
}

// --- Following the ECU

void COrnCalAprDialog::ShowState() {
    stateText_.SetText(machine_.EcuStateText());
    if (IsLearning()) FollowState(machine_.LastEcuState());
}

void COrnCalAprDialog::FollowState(EcuState state) {
    // The first report may date from before the ECU obeyed the command.
    const bool firstReport = !std::exchange(stateSeen_, true);
    if (state == EcuState::Record) {
        if (!std::exchange(recordRequested_, true)) machine_.RequestRecord();
    } else if (state != EcuState::Off) {
        recordRequested_ = false;
    } else if (!firstReport) {
        Stop();
        machine_.Host().ShowMachineMessage(Ui().LoadResString(IDS_ECU_STOPPED));
        if (IsOpen()) machine_.EndAction();
    }
}

// A record that arrives while the maps are being written waits its turn, or the older maps would overwrite its result.
void COrnCalAprDialog::OnLearningData(const LearningRecord& record) {
    record_ = record;
    steps_.Run([this] { LearnLatestRecord(); });
}

void COrnCalAprDialog::LearnLatestRecord() {
    auto maps = LoadCompatibleMaps();
    if (!IsLearning() || !maps) return;
    learner_->Load(std::move(*maps));
    learner_->LearnRecord(record_);

    // A copy, as the learning may be stopped from inside the writes.
    const LearningMaps learned = learner_->Maps();
    machine_.WriteQualityMap(learned.qualities);
    if (IsLearning()) machine_.WriteTimeMap(learned.times);
}

}  // namespace tarvic::apr
