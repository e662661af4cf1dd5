#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "VlxApr/LearningTables.h"
#include "machine/CheckSchedule.h"
#include "machine/DocumentMachine.h"
#include "tables/DefinitionText.h"

namespace tarvic::apr {

class COrnCalAprDialog;

// Self learning of the injection times: the ECU measures, and the learning dialog corrects the map from its records.
// The context passes the ECU's reports to that dialog, and keeps the ECU from learning while there is no action.
class CAprMachine final : public CDocumentMachine {
public:
    explicit CAprMachine(const MachineSite& site);

    void OnSensorTableChanged(const std::string& variable);
    void OnTimeMapChanged(const std::string& variable) { OnMapChanged(timeMap_, variable); }
    void OnQualityMapChanged(const std::string& variable) { OnMapChanged(qualityMap_, variable); }
    void OnStateChanged(const std::string& variable);
    void OnCommandChanged(const std::string& variable);
    void OnLearningDataChanged(const std::string& variable);
    void OnConnect();

    void BeginSetting(const std::string& action);
    void CancelSetting(const std::string& action) override;
    void EndWrite(const std::string& variable) override;
    void OnWriteError(const std::string& variable) override { OnTransmissionError(commandName_, variable); }
    void OnLearningDataError(const std::string& variable) { OnTransmissionError(record_.name, variable); }
    void OnTimeMapError(const std::string& variable) { OnTransmissionError(timeMap_.name, variable); }

    // --- For the dialog

    // Copies of both maps, if their layouts are sound.
    std::optional<LearningMaps> LoadMaps() const { return LearningMaps::From(timeMap_.words, qualityMap_.words); }
    EcuState LastEcuState() const { return ecuState_; }
    std::wstring EcuStateText() { return host_.GetValueText(stateName_).value_or(L""); }
    void RequestRecord() {
        if (!HasEnded()) AskForAction(record_.name);
    }
    // From here on the ECU sends its records by themselves, and both maps go to it after each one.
    void OnLearningStarted();

    // These write and transmit; a failure ends the action. The quality map is only written if it has changed.
    void SendLearningCommand();
    void WriteTimeMap(const CalMapImage& times) { WriteMap(timeMap_, times.AsTable()); }
    void WriteQualityMap(const CalMapImage& qualities);

private:
    enum Command : int32_t { kStop, kLearn };

    struct HostMap : HostTable {
        OwnWriteMark ownWrite;
    };

    void Reset() override;
    bool ReadConfiguration(const std::string& descriptor) override;
    void OnOpened() override { Validate(); }
    void OnClosing() override;
    void OnClosed() override { definitions_.clear(); }
    bool BlocksSave() const override { return IsFaulty(state_); }

    bool ReadVariables(const Ints& ids);
    bool ReadSensorList();
    bool ReadEcuState();

    void Validate();
    void CheckRunningAction();
    void CheckDocument();
    Findings CheckTables();
    void ApplyItemStates();
    void Report(StringId heading, const Findings& findings);

    void OnMapChanged(HostMap& map, const std::string& variable);
    void OnTransmissionError(const std::string& watched, const std::string& variable);

    void PrepareSetting();
    void OpenLearningDialog();
    // Null unless it is open. Holding the result keeps the dialog alive through a reset.
    std::shared_ptr<COrnCalAprDialog> Dialog() const;

    void OnActionEnded() override;
    void StopEcuLearning();
    void WriteMap(HostMap& map, const Table& words);
    void TransmitIfConnected(const std::string& variable, const Step& step);

    HostMap timeMap_;
    HostMap qualityMap_;
    HostTable record_;  // as read at the opening, for its format
    HostTable sensors_;
    std::set<VariableId> sensorIds_;
    DefinitionRecords definitions_;
    std::string commandName_;
    OwnWriteMark ownCommand_;
    std::string stateName_;
    EcuState ecuState_ = EcuState::Off;

    ConfigState state_ = ConfigState::NotReceived;
    CheckSchedule checks_;
    bool learningStarted_ = false;
    std::weak_ptr<COrnCalAprDialog> dialog_;
};

}  // namespace tarvic::apr
