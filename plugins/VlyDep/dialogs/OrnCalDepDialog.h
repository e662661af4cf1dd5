/*
 * Declares the dialog that holds a draft of each channel and the controls of the one page they
 * share. The controls show the draft that current_ points to, and the caller reads the outcome
 * through Edited.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "VlyDep/ChannelDraft.h"
#include "VlyDep/dialogs/AlarmFields.h"
#include "dialogs/VariableCombo.h"

namespace tarvic::dep {

class CDepMachine;

// Sets the recording channels, one on each tab, and shows what they have recorded.
class COrnCalDepDialog final : public CDialog {
public:
    // Every channel's record must have the right length.
    COrnCalDepDialog(CDepMachine& machine, std::wstring title, const VariableRules& rules);

    // The span looks into drafts_, so it is valid only while the dialog exists.
    std::span<const CChannelDraft> Edited() const { return drafts_; }

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancelled() override;
    std::span<const HelpTopic> HelpTopics() const override;

    // A false answer keeps the user on the page, so a draft is left only after its checks.
    bool OnTabChanging() { return LeavePage(); }
    void OnTabChange(int index);
    void OnRecordSelEndOk(VariableId id, const std::string& name);
    void OnConditionSelEndOk(VariableId id, const std::string& name);
    void OnEditPilotMap();

    // An index outside the drafts throws, so at least one channel is needed.
    CChannelDraft& Current() { return drafts_.at(current_); }
    bool IsTakenOver() const;
    void RepairChannels();
    void FillTabs();
    void LoadChannelPage();
    void RefreshPage();
    void RefreshAlarms();
    void RefreshDurations();
    void RefreshResults();
    void ShowKind(MapKind kind);

    bool LeavePage();
    bool ValidatePage();
    bool ValidateSecondCondition();
    MapKind EditPilotMap();
    void EnableNavigation(bool enabled);
    void OfferRecordingReset();
    void ResetRecording();

    CDepMachine& machine_;
    CHost& host_;
    // The machine's number at construction, which IsTakenOver compares with the present one.
    uint32_t settingNumber_;
    VariableRules rules_;
    NameList candidates_;
    std::vector<CChannelDraft> drafts_;
    size_t current_ = 0;

    // Members are built in this order, so the controls must stay below host_, which both variable
    // lists are given.
    CTabCtrl tabs_;
    CVariableCombo data_;
    CVariableCombo condition_;
    CButton editMap_;
    CButton reset_;
    CAlarmFields alarms_;
};

}  // namespace tarvic::dep
