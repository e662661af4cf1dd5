#pragma once

#include <functional>
#include <string>

#include "VlxXcan/FrameEditing.h"
#include "ui/Controls.h"

namespace tarvic::xcan {

// The half of a full setting dialog that edits the variables of the frame on display, one at a time.
class CVariablesPanel {
public:
    // Answers null while there is no frame.
    using FrameSource = std::function<XcanFrame*()>;

    CVariablesPanel(CDialog& dialog, CHost& host, FrameSource frame);

    // Asks the host which variables can be picked, and fills the lists that never change.
    void Initialise(const XcanEcu& ecu);
    // Shows the frame's first variable; without a frame, nothing at all.
    void ShowFrame();
    // Stores the variable picked and the value typed, which until then are only in their controls.
    FieldError ValidateVariable();

private:
    void OnSelendokVariableCount(int count);
    void OnSelchangeVariableTab(int index);
    void OnRclickVariableTab(int index);
    void OnSelendokVariable();
    void OnSelendokLsb(int item);
    void OnSelendokMsb(int item);

    void SyncVariableTabs();
    void ShowVariable(int index);
    void FillVariableCombo(const XcanFrameVariable& variable);
    void ShowVariableControls();

    int Count() const;
    XcanFrameVariable* Current() const;
    bool IsEmission() const;
    const NameList& Candidates() const { return IsEmission() ? emissionCandidates_ : receptionCandidates_; }
    // A fixed value to emit, or the init and error value of a variable to receive.
    bool ValueApplies() const { return IsEmission() == (variable_.Selection() == 0); }

    CDialog& dialog_;
    CHost& host_;
    FrameSource frame_;
    NameList emissionCandidates_;
    NameList receptionCandidates_;
    int current_ = -1;

    CComboBox count_;
    CTabCtrl tabs_;
    CComboBox variable_;
    CEdit value_;
    CControl valueLabel_;
    CComboBox lsb_;
    CComboBox msb_;
};

}  // namespace tarvic::xcan
