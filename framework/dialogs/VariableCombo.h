#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "host/Variables.h"
#include "ui/Controls.h"

namespace tarvic {

// Which of the host's variables a user may pick, and how they are listed.
struct VariableRules {
    // Asks the host for the access level and four lists, and takes the usual rules: variables of the SEL list; without
    // full rights, none of the SXC, PIL and PID lists. False when a list is missing.
    bool ReadStandard(CHost& host, StringId none);

    uint32_t offered = 0;  // a candidate is in one of these lists
    uint32_t restricted =
        0;  // without full rights a variable of these can be neither picked nor replaced; 0: no such rule
    bool fullRights = false;
    StringId noneText = 0;  // the first entry, which stands for no variable
    LabelForm labelForm = LabelForm::Plain;
    bool looksUpNoneText = true;    // picking the first entry asks the host for a variable of its text, else for ""
    bool ignoresSameEntry = false;  // picking the selected entry again is no pick
};

// The plain values among `names` that can be an input and that the rules offer, in the same order.
NameList BuildCandidateList(CHost& host, const VariableRules& rules, NameList names);
// The same among all the host's variables.
NameList BuildCandidateList(CHost& host, const VariableRules& rules);

// True when this user may not replace the variable.
bool IsLockedInput(CHost& host, const VariableRules& rules, const std::string& name);

// A drop-down list of variables behind a first entry for none.
class CVariableCombo {
public:
    // `name` is empty for no variable.
    using OnPicked = std::function<void(VariableId id, const std::string& name)>;

    CVariableCombo(CDialog& dialog, ControlId id, CHost& host, const VariableRules& rules, OnPicked onPicked);

    // Lists the candidates with the current variable selected; one that is no candidate shows as none. A locked
    // variable is listed alone, and picking it changes nothing. Answers the current variable's name, or "".
    std::string FillScaleCombo(NameList candidates, VariableId current);
    // Lists one variable alone, as a locked one is.
    void ShowFixed(const std::string& name);

    bool IsLocked() const { return locked_; }
    CComboBox& Combo() { return combo_; }

private:
    std::wstring Label(const std::string& name);
    void OnChosen(int index);

    CComboBox combo_;
    CHost& host_;
    VariableRules rules_;
    OnPicked onPicked_;
    NameList candidates_;
    int entry_ = 0;
    bool locked_ = false;
};

}  // namespace tarvic
