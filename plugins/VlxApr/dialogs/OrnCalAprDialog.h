#pragma once

#include <optional>
#include <string>

#include "VlxApr/MapLearner.h"
#include "machine/CheckSchedule.h"
#include "ui/Controls.h"

namespace tarvic::apr {

class CAprMachine;

// The modeless dialog that starts and stops the learning, and learns each record while it runs. It stays open until the
// host resets the action.
class COrnCalAprDialog final : public CDialog {
public:
    COrnCalAprDialog(CAprMachine& machine, std::wstring title);

    // A command has reached the ECU.
    void StartLearning();
    // The context has read a new state.
    void ShowState();
    void OnLearningData(const LearningRecord& record);
    // An ECU that has just connected may report OFF once.
    void OnReconnected() { stateSeen_ = false; }
    // The action has ended, whoever ended it: nothing more is learned, written or asked for.
    void Stop();

private:
    enum class StartMode { FromScratch, Continue };

    void OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override;

    void OnStart();
    void OnContinue();
    void RequestStart(StartMode mode);
    bool IsLearning() const { return IsOpen() && learner_; }
    void FollowState(EcuState state);
    void LearnLatestRecord();
    std::optional<LearningMaps> LoadCompatibleMaps() const;

    CAprMachine& machine_;
    CColorStatic stateText_;
    CButton start_;
    CButton continue_;

    std::optional<StartMode> requested_;  // while the command is on its way
    std::optional<MapLearner> learner_;   // while the learning runs
    bool stateSeen_ = false;              // since the start or the last reconnection
    bool recordRequested_ = false;        // in the ECU's present RECORD state
    LearningRecord record_{};
    CheckSchedule steps_;
};

}  // namespace tarvic::apr
