/*
 * Decides which host variables may be a scale's input and runs the drop-down list that offers
 * them. BuildCandidateList filters names by the rules, and FillScaleCombo lists the result behind
 * the entry for none, or shows a locked variable alone. A pick reaches OnChosen, which turns the
 * entry's position back into a name, asks the host for its id and hands both to the owner's
 * callback.
 */
#include "dialogs/VariableCombo.h"

#include <array>
#include <utility>

namespace tarvic {
namespace {

bool IsCandidate(CHost& host, const VariableRules& rules, const std::string& name) {
    if (host.GetVariableKind(name) != kValueKind) return false;
    if (host.GetVariableProperty12(name).value_or(0) == 0) return false;
    if (host.GetVariableProperty10(name).value_or(0) == 0) return false;
    // A variable whose lists the host cannot tell counts as being in none, and so is not offered.
    const uint32_t lists = host.GetVariableListMask(name).value_or(0);
    return (lists & rules.offered) && (rules.fullRights || !(lists & rules.restricted));
}

}  // namespace

// Replaces the whole object: labelForm, looksUpNoneText and ignoresSameEntry fall back to their
// defaults, so set them after this call. The rules are replaced even when a list is missing.
bool VariableRules::ReadStandard(CHost& host, StringId none) {
    const bool hasFullRights = HasAccessLevel(host, kFullRightsLevel);
    UserLists lists;
    const bool complete = lists.Read(host, {UserLists::Sel, UserLists::Sxc, UserLists::Pil, UserLists::Pid});
    *this = {.offered = lists.sel,
             .restricted = lists.sxc | lists.pil | lists.pid,
             .fullRights = hasFullRights,
             .noneText = none};
    return complete;
}

NameList BuildCandidateList(CHost& host, const VariableRules& rules, NameList names) {
    std::erase_if(names, [&](const std::string& name) { return !IsCandidate(host, rules, name); });
    return names;
}

NameList BuildCandidateList(CHost& host, const VariableRules& rules) {
    return BuildCandidateList(host, rules, host.GetVariableList());
}

// Unlike in IsCandidate, an unknown list mask counts against the user here: the variable is
// locked. One whose property 12 is zero or missing is not locked, so it can be replaced though it
// is not offered.
bool IsLockedInput(CHost& host, const VariableRules& rules, const std::string& name) {
    if (rules.restricted == 0 || name.empty()) return false;
    if (host.GetVariableProperty12(name).value_or(0) == 0 || rules.fullRights) return false;
    const auto lists = host.GetVariableListMask(name);
    return !lists || (*lists & rules.restricted);
}

CVariableCombo::CVariableCombo(CDialog& dialog, ControlId id, CHost& host, const VariableRules& rules,
                               OnPicked onPicked)
    : combo_(dialog, id, [this](int index) { OnChosen(index); }),
      host_(host),
      rules_(rules),
      onPicked_(std::move(onPicked)) {}

std::string CVariableCombo::FillScaleCombo(NameList candidates, VariableId current) {
    std::string currentName = host_.GetVariableName(current).value_or("");
    if (IsLockedInput(host_, rules_, currentName)) {
        ShowFixed(currentName);
        return currentName;
    }

    std::vector<std::wstring> entries{host_.Ui().LoadResString(rules_.noneText)};
    int selection = 0;
    for (const std::string& name : candidates) {
        // The size before the push is the position that the name is about to get: 1 for the first
        // candidate, as 0 is the entry for none.
        if (name == currentName) selection = static_cast<int>(entries.size());
        entries.push_back(Label(name));
    }
    locked_ = false;
    entry_ = selection;
    candidates_ = std::move(candidates);
    combo_.Fill(entries, selection);
    return currentName;
}

// entry_ and candidates_ keep their earlier values, which does no harm while locked_ makes
// OnChosen return first.
void CVariableCombo::ShowFixed(const std::string& name) {
    locked_ = true;
    combo_.Fill(std::array{Label(name)}, 0);
}

std::wstring CVariableCombo::Label(const std::string& name) {
    const auto label = host_.GetVariableLabel(name, rules_.labelForm);
    return label ? host_.Ui().Widen(*label) : host_.Ui().LoadResString(rules_.noneText);
}

void CVariableCombo::OnChosen(int index) {
    // The exchange comes before the test of the rule, so entry_ follows each pick in an unlocked
    // list whether or not repeats are ignored.
    if (locked_ || (std::exchange(entry_, index) == index && rules_.ignoresSameEntry)) return;
    // Entry 3 is candidates_[2]; entry 0 and a negative index give the empty name.
    const std::string name = index > 0 ? GetNameAt(candidates_, static_cast<size_t>(index - 1)) : "";
    const bool asksForText = index == 0 && rules_.looksUpNoneText;
    const auto id = host_.VariableIdByName(asksForText ? host_.Ui().LoadResStringA(rules_.noneText) : name);
    // The name stays empty for the first entry, even if the host found a variable called like its
    // text and an id goes with it.
    onPicked_(id.value_or(kNoVariable), name);
}

}  // namespace tarvic
