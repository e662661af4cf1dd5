/*
 * Edits a private copy of the groups' table through one set of controls, which the tabs switch
 * from group to group. The control callbacks write to the copy at once, at the group in group_,
 * and RefreshGroup brings the controls back in line with it. Inverted limits can exist while the
 * user is typing, so they are caught on leaving a tab and again at OK. The caller takes the result
 * from Edited.
 */
#include "VldMds/dialogs/OrnCalMdsDialog.h"

#include <array>
#include <functional>
#include <utility>

#include "VldMds/resource.h"

namespace tarvic::mds {

COrnCalMdsDialog::COrnCalMdsDialog(CHost& host, std::wstring title, const VariableRules& rules,
                                   ModificationGroupsTable groups)
    : CDialog(host.Ui(), IDD_SETTING, std::move(title)),
      host_(host),
      rules_(rules),
      groups_(std::move(groups)),
      tabs_(*this, IDC_GROUP_TABS,
            {.mayLeave = [this] { return OnSelchangingGroupTab(); },
             .onChanged = [this](int index) { OnSelchangeGroupTab(index); }}),
      activation_(*this, IDC_ACTIVATION, host, rules, std::bind_front(&COrnCalMdsDialog::OnSelendokActivation, this)),
      sameVariable_(*this, IDC_SAME_VARIABLE, [this] { OnSameVariable(); }),
      minimum_(LimitField({IDC_MINIMUM_SLIDER, IDC_MINIMUM_SPIN, IDC_MINIMUM_VALUE}, &Limits::minimum)),
      maximum_(LimitField({IDC_MAXIMUM_SLIDER, IDC_MAXIMUM_SPIN, IDC_MAXIMUM_VALUE}, &Limits::maximum)) {}

// The member pointer picks the limit, so both fields share this code. The callback looks up group_
// at each change, not when the field is built, and therefore follows the tabs. It reads the pair
// and writes it back whole to keep the other limit.
CValueField COrnCalMdsDialog::LimitField(CValueField::Ids ids, uint16_t Limits::*limit) {
    const auto store = [this, limit](uint16_t value) {
        Limits limits = groups_.LimitsOf(group_);
        limits.*limit = value;
        groups_.SetLimits(group_, limits);
    };
    return {*this, ids, [this](uint16_t value) { return FormatLimit(value); }, store};
}

void COrnCalMdsDialog::OnInitDialog() {
    SetText(IDC_NOTE, IDS_NOTE);
    // Must precede the tabs: filling them ends in RefreshGroup, which fills the combo box from
    // this list.
    candidates_ = BuildCandidateList(host_, rules_);
    FillGroupTabs();
}

void COrnCalMdsDialog::FillGroupTabs() {
    std::array<std::wstring, kGroupCount> captions;
    for (size_t group = 0; group < kGroupCount; ++group) {
        captions[group] = Ui().LoadResString(IDS_GROUP_TAB) + L"  " + std::to_wstring(group + 1);
    }
    tabs_.Fill(captions, 0);
    sameVariable_.SetChecked(groups_.SharesOneVariable());
    RefreshGroup();
}

// The order matters. Filling the combo box sets variable_, the range is looked up by that name,
// and the limits are shown with both.
void COrnCalMdsDialog::RefreshGroup() {
    FillActivationCombo();
    range_ = variable_.empty() ? std::nullopt : host_.GetVariableRange(variable_);
    ShowLimits();

    // The first entry is "not enabled", or else the only one of a locked group.
    const bool editable = activation_.Combo().Selection() != 0;
    minimum_.Enable(editable);
    maximum_.Enable(editable);
    sameVariable_.Enable(editable);
}

void COrnCalMdsDialog::FillActivationCombo() {
    variable_ = activation_.FillScaleCombo(candidates_, groups_.Variable(group_));
}

void COrnCalMdsDialog::ShowLimits() {
    minimum_.Show(range_, groups_.LimitsOf(group_).minimum);
    maximum_.Show(range_, groups_.LimitsOf(group_).maximum);
}

// Formats with a copy of the name, so the string passed to the host stays the same even if
// variable_ is reassigned during the call. Without a variable, or when the host cannot format the
// value, the text is empty.
std::wstring COrnCalMdsDialog::FormatLimit(uint16_t value) {
    const std::string variable = variable_;
    return variable.empty() ? L"" : host_.FormatVariableValue(variable, value).value_or(L"");
}

// Runs while group_ is still the group being left. Returning false keeps the user on it until the
// limits are in order.
bool COrnCalMdsDialog::OnSelchangingGroupTab() {
    if (!groups_.IsEnabled(group_) || !groups_.LimitsOf(group_).IsInverted()) return true;
    Ui().ShowError(IDS_LIMITS_INVERTED);
    return false;
}

void COrnCalMdsDialog::OnSelchangeGroupTab(int index) {
    group_ = static_cast<size_t>(index);
    RefreshGroup();
}

// The name is not looked up for "no variable". With the box checked the choice goes to the other
// groups too, so choosing "not enabled" disables all that are not locked.
void COrnCalMdsDialog::OnSelendokActivation(VariableId id, const std::string& name) {
    const auto range = id == kNoVariable ? std::nullopt : host_.GetVariableRange(name);
    if (sameVariable_.IsChecked()) {
        ActivateAll(id, range);
    } else {
        groups_.Activate(group_, id, range);
    }
    RefreshGroup();
    activation_.Combo().Focus();
}

void COrnCalMdsDialog::OnSameVariable() {
    // Unchecking leaves the groups as they are; they merely stop following each other from then
    // on.
    if (!sameVariable_.IsChecked()) return;
    const Limits shown = groups_.LimitsOf(group_);
    ActivateAll(groups_.Variable(group_), range_);
    // Limits that were inverted or out of range have been fitted, and OK must not write what the user cannot see.
    if (groups_.LimitsOf(group_) != shown) ShowLimits();
}

// Each group keeps its own limits, fitted to the new range. Locked groups are skipped and may stay
// on another variable although the box is checked.
void COrnCalMdsDialog::ActivateAll(VariableId id, std::optional<Range> range) {
    for (size_t group = 0; group < kGroupCount; ++group) {
        if (!IsLocked(group)) groups_.Activate(group, id, range);
    }
}

// The combo box knows the answer only for the group on show. For the others it is worked out from
// the rules and the variable's name, which is empty for a disabled group or an unknown variable.
bool COrnCalMdsDialog::IsLocked(size_t group) {
    if (group == group_) return activation_.IsLocked();
    return !rules_.fullRights && IsLockedInput(host_, rules_, ActivationName(host_, groups_, group).value_or(""));
}

void COrnCalMdsDialog::OnOK() {
    for (size_t group = 0; group < kGroupCount; ++group) {
        if (!groups_.LimitsOf(group).IsInverted()) continue;
        // Moves to the first group at fault before the message, so that the user sees the limits
        // it speaks of. The dialog stays open.
        group_ = group;
        tabs_.Select(static_cast<int>(group));
        RefreshGroup();
        Ui().ShowError(IDS_LIMITS_INVERTED);
        return;
    }
    EndDialog(DialogResult::Ok);
}

std::span<const HelpTopic> COrnCalMdsDialog::HelpTopics() const {
    // Static, because the span returned refers to this array and must outlive the call.
    static constexpr std::array kTopics{HelpTopic{IDC_ACTIVATION, IDS_HELP_ACTIVATION},
                                        HelpTopic{IDC_ACTIVATION_LABEL, IDS_HELP_ACTIVATION},
                                        HelpTopic{IDC_GROUP_TABS, IDS_HELP_ACTIVATION},
                                        HelpTopic{IDC_SAME_VARIABLE, IDC_SAME_VARIABLE_LABEL, IDS_HELP_SAME_VARIABLE},
                                        HelpTopic{IDC_MINIMUM_GROUP, IDC_MAXIMUM_SLIDER, IDS_HELP_LIMITS}};
    return kTopics;
}

}  // namespace tarvic::mds
