/*
 * Checks the table that ties each group to an activation variable, reports what it finds, writes a
 * title line for each group to the host and opens the dialog that edits the table.
 * CheckConfiguration goes through the table first, then the state mark, then the titles, which
 * depend on the state just found. It also keeps the names of the variables quoted in the titles,
 * so that a changed label rewrites the text only if it is one of them.
 */
#include "VldMds/MdsMachine.h"

#include <algorithm>
#include <utility>

#include "VldMds/dialogs/OrnCalMdsDialog.h"
#include "VldMds/resource.h"

namespace tarvic::mds {
namespace {

// Numbering starts at 1, so the integer at index 0 of the descriptor is not used here.
enum DescriptorInt : size_t { kGroups = 1, kTitle, kDescriptorInts };

constexpr ReportForm kReport{
    .layout = IDD_REPORT, .list = IDC_REPORT_LIST, .title = IDS_REPORT_TITLE, .kind = ReportForm::Kind::Items};

// Groups count from 0 in the code and from 1 in texts: group 0 is shown as "1".
std::wstring Numbered(const CUi& ui, StringId pattern, size_t group) {
    return ui.FormatResString(pattern, {std::to_wstring(group + 1)});
}

}  // namespace

CMdsMachine::CMdsMachine(const MachineSite& site) : CTableMachine(site, kReport) {}

void CMdsMachine::Reset() {
    CTableMachine::Reset();
    activationVariables_.clear();
}

// The two flags are set after the standard rules are read, and also when that reading was
// incomplete; the result only tells the caller which it was.
bool CMdsMachine::ReadUserLists() {
    const bool complete = rules_.ReadStandard(host_, IDS_NO_VARIABLE);
    rules_.looksUpNoneText = false;
    rules_.ignoresSameEntry = true;
    return complete;
}

// Stops at the first failure, so the table is not opened unless the descriptor was read and the
// title variable has a name.
bool CMdsMachine::ReadConfiguration(const std::string& descriptor) {
    const auto ids = ReadDescriptor(host_, descriptor, kDescriptorInts);
    return ids && ResolveName(host_, (*ids)[kTitle], titleVariable_) && config_.Open(host_, (*ids)[kGroups]);
}

std::vector<std::wstring> CMdsMachine::ReportCaptions() {
    std::vector<std::wstring> captions;
    for (size_t group = 0; group < kGroupCount; ++group) captions.push_back(Numbered(Ui(), IDS_REPORT_CAPTION, group));
    return captions;
}

// The list is emptied before the check and filled again at the end. An unreadable table leaves it
// empty and clears the title text, and label changes are then ignored.
void CMdsMachine::CheckConfiguration() {
    activationVariables_.clear();
    if (host_.IsKnown(config_.name)) {
        CheckTable();
    } else {
        SetReport({});
    }
    MarkIfFaulty(host_, config_.name, state_);

    GroupTitles titles = IsReadable(state_) ? BuildGroupTitles() : GroupTitles();
    activationVariables_ = std::move(titles.variables);
    host_.WriteVariableText(titleVariable_, titles.text);
}

// A table of the wrong form leaves the groups' blocks in the report as they are.
void CMdsMachine::CheckTable() {
    const auto groups = ModificationGroupsTable::From(config_.words);
    Findings general;
    if (!groups) {
        general.AddUnknownFormat(IDS_UNKNOWN_CONFIGURATION);
    } else if (!groups->HasHeader()) {
        general.AddError(IDS_UNKNOWN_STRUCTURE);
    }
    SetReport(general.Text(Ui()));
    // A missing table has put a finding into the general ones, so the groups are dereferenced only
    // when they exist.
    state_ = general.IsClean() ? CheckGroups(*groups) : general.State();
    if (state_ == ConfigState::Usable) MarkUsable(host_, config_.name);
}

ConfigState CMdsMachine::CheckGroups(const ModificationGroupsTable& groups) {
    ConfigState state = ConfigState::Usable;
    for (size_t group = 0; group < kGroupCount; ++group) {
        const Findings findings = CheckGroup(host_, groups, group);
        SetItemReport(group, findings.Text(Ui()));
        // The smallest state wins, which relies on ConfigState ranking worse states below Usable.
        // One faulty group is enough to spoil the whole table, but the others still get their
        // reports.
        state = std::min(state, findings.State());
    }
    return state;
}

void CMdsMachine::UpdateGroupTitles(const std::string& variable) {
    if (!IsOpen() || !FindNameIndex(activationVariables_, variable)) return;
    host_.WriteVariableText(titleVariable_, BuildGroupTitles().text);
}

// An enabled group whose variable the host does not know gets the "not enabled" text too, and adds
// no name to the list. Groups on the same variable add its name once each. The line break goes
// before each group but the first, so three groups give three lines with no empty one at the end.
CMdsMachine::GroupTitles CMdsMachine::BuildGroupTitles() {
    GroupTitles titles;
    const auto groups = ModificationGroupsTable::From(config_.words);
    for (size_t group = 0; groups && group < kGroupCount; ++group) {
        std::wstring status = Ui().LoadResString(IDS_GROUP_NOT_ENABLED);
        if (const auto name = ActivationName(host_, *groups, group)) {
            titles.variables.push_back(*name);
            const std::wstring label = Ui().Widen(host_.GetVariableLabel(*name).value_or(""));
            status = Ui().FormatResString(IDS_GROUP_ACTIVATED, {label});
        }
        if (group > 0) titles.text += '\n';
        titles.text += Ui().Narrow(Numbered(Ui(), IDS_GROUP_TITLE, group) + L'\t' + status);
    }
    return titles;
}

void CMdsMachine::BeginSetting(const std::string& action) {
    if (!BeginEditing(ActionKind::Setting, action)) return;
    // A table of unknown format is no reason to refuse: the dialog replaces it.
    if (state_ == ConfigState::NotReceived) {
        Refuse(IDS_NOT_RECEIVED);
    } else {
        OpenSettingDialog();
    }
}

void CMdsMachine::OpenSettingDialog() {
    // The state is captured by value, so the refit at OK uses the one from the dialog's opening,
    // even if state_ has changed since.
    const std::wstring title = Title(IDS_SETTING_TITLE);
    // The limits are fitted again at OK, should the host change the table meanwhile.
    const auto editable = [this, state = state_](const Table& table) { return EditableGroups(host_, table, state); };
    Edit(COrnCalMdsDialog(host_, title, rules_, editable(config_.held)),
         [editable](const Table& table) { return std::optional(editable(table).AsTable()); });
}

StringId CMdsMachine::LayoutChangedMessage() const { return IDS_UNKNOWN_CONFIGURATION; }

}  // namespace tarvic::mds
