/*
 * Edits one draft for each recording channel, shown on tab pages, with current_ choosing the draft
 * that the handlers work on. Opening repairs the drafts, fills the tabs and loads the first page.
 * Each change of tab and OK go through LeavePage, which checks the page, has the pilot map edited
 * where the draft needs it, and offers to reset stale results. Pilot maps are written through
 * machine_ while the dialog is open, but the records stay in drafts_ for the caller to collect.
 * Calls into the host can end with the dialog closed, so IsOpen is asked again after them.
 */
#include "VlyDep/dialogs/OrnCalDepDialog.h"

#include <array>
#include <functional>
#include <utility>

#include "VlyDep/DepMachine.h"
#include "VlyDep/resource.h"

namespace tarvic::dep {
namespace {

using enum OvershootChannelRecord::Word;

constexpr std::array kHelpTopics{
    HelpTopic{IDC_RESET, IDS_HELP_RESET},
    HelpTopic{IDC_EXTREME, IDS_HELP_EXTREME},
    HelpTopic{IDC_COUNT, IDS_HELP_COUNT},
    HelpTopic{IDC_EXTREME_DURATION, IDS_HELP_EXTREME_DURATION},
    HelpTopic{IDC_TOTAL_DURATION, IDS_HELP_TOTAL_DURATION},
    HelpTopic{IDC_DATA_LABEL, IDS_HELP_DATA},
    HelpTopic{IDC_CONDITION_LABEL, IDS_HELP_CONDITION},
    HelpTopic{IDC_EDIT_MAP, IDS_HELP_EDIT_MAP},
    HelpTopic{IDC_IMMEDIATE, IDS_HELP_IMMEDIATE},
    HelpTopic{IDC_IMMEDIATE_TIME_LABEL, IDS_HELP_IMMEDIATE_TIME},
    HelpTopic{IDC_CUMULATIVE, IDS_HELP_CUMULATIVE},
    HelpTopic{IDC_CUMULATIVE_TIME_LABEL, IDS_HELP_CUMULATIVE_TIME},
    HelpTopic{IDC_SWITCH_OFF_TIME_LABEL, IDS_HELP_SWITCH_OFF_TIME},
    HelpTopic{IDC_LATCH_COUNT_LABEL, IDS_HELP_LATCH_COUNT},
};

}  // namespace

COrnCalDepDialog::COrnCalDepDialog(CDepMachine& machine, std::wstring title, const VariableRules& rules)
    : CDialog(machine.Ui(), IDD_SETTING, std::move(title)),
      machine_(machine),
      host_(machine.Host()),
      settingNumber_(machine.SettingNumber()),
      rules_(rules),
      tabs_(*this, IDC_CHANNELS,
            {.mayLeave = [this] { return OnTabChanging(); }, .onChanged = [this](int index) { OnTabChange(index); }}),
      data_(*this, IDC_DATA, host_, rules, std::bind_front(&COrnCalDepDialog::OnRecordSelEndOk, this)),
      condition_(*this, IDC_CONDITION, host_, rules, std::bind_front(&COrnCalDepDialog::OnConditionSelEndOk, this)),
      editMap_(*this, IDC_EDIT_MAP, [this] { OnEditPilotMap(); }),
      reset_(*this, IDC_RESET, [this] { ResetRecording(); }),
      alarms_(*this) {
    // Both closures capture this dialog, so the drafts must not use them once it is gone. mayWrite
    // turns false when the dialog closes or a newer setting takes over.
    const auto mayWrite = [this] { return IsOpen() && !IsTakenOver(); };
    const auto writeMap = [this](const std::string& map, const Table& image) { machine_.WritePilotMap(map, image); };
    for (auto& channel : machine.Items()) drafts_.emplace_back(host_, std::move(channel), mayWrite, writeMap);
}

// The number was noted at construction, so a difference means that the machine has gone on to
// another setting.
bool COrnCalDepDialog::IsTakenOver() const { return machine_.SettingNumber() != settingNumber_; }

void COrnCalDepDialog::OnInitDialog() {
    RepairChannels();
    // The repairs can end with the dialog closed, and then there is nothing left to fill.
    if (!IsOpen()) return;
    SetText(IDC_NOTE, IDS_NOTE);
    // Built once, before the first page is loaded, since LoadChannelPage fills both variable lists
    // from it.
    candidates_ = BuildCandidateList(host_, rules_);
    FillTabs();
    LoadChannelPage();
    if (const auto report = machine_.Report(); IsOpen() && report && report->IsOpen() && report->HasText()) {
        Window().PlaceBehind(report->Window());
    }
}

// Also once a newer setting has taken the action over: its user's changes are written all the same, over what the newer
// one wrote, but the pilot maps are no longer this one's to change.
void COrnCalDepDialog::OnOK() {
    // A page that fails its checks keeps the dialog open, with the fault already reported.
    if (LeavePage()) EndDialog(DialogResult::Ok);
}

// Dropping the drafts is not enough to undo the user's work, because pilot maps may have been
// written already.
void COrnCalDepDialog::OnCancelled() { machine_.RestorePilotMaps(); }

std::span<const HelpTopic> COrnCalDepDialog::HelpTopics() const { return kHelpTopics; }

void COrnCalDepDialog::OnTabChange(int index) {
    const auto channel = static_cast<size_t>(index);
    // The exchange sets current_ and gives back the old index, so choosing the tab already shown
    // loads nothing. Going from tab 0 to tab 1 gives back 0, which differs from 1, and the page is
    // loaded.
    if (std::exchange(current_, channel) != channel) LoadChannelPage();
}

void COrnCalDepDialog::OnRecordSelEndOk(VariableId id, const std::string& name) {
    Current().ChooseData(id, name);
    RefreshPage();
    // This has to follow RefreshPage, which moves the focus to the OK button.
    data_.Combo().Focus();
}

void COrnCalDepDialog::OnConditionSelEndOk(VariableId id, const std::string& name) {
    Current().ChooseCondition(id, name);
}

// A failed edit comes back as Inconsistent, and the label then says that nothing is recorded.
void COrnCalDepDialog::OnEditPilotMap() { ShowKind(EditPilotMap()); }

// --- Showing a channel

void COrnCalDepDialog::RepairChannels() {
    // With a single loop, a later channel's map would be remembered only after the earlier
    // channels had been repaired.
    for (CChannelDraft& draft : drafts_) {
        if (IsOpen()) draft.RememberPilotMap();
    }
    for (CChannelDraft& draft : drafts_) {
        const bool repaired = IsOpen() && draft.Repair();
        // Asked again because the repair itself may have seen the dialog closed.
        if (repaired && IsOpen()) machine_.SetItemReport(draft.Target().index, Ui().LoadResString(IDS_REPAIRED));
    }
}

void COrnCalDepDialog::FillTabs() {
    std::vector<std::wstring> captions;
    // Captions count from 1 while tab indexes count from 0, so tab 0 carries the number 1.
    for (size_t number = 1; number <= drafts_.size(); ++number) {
        captions.push_back(Ui().LoadResString(IDS_CHANNEL) + L"  " + std::to_wstring(number));
    }
    tabs_.Fill(captions, 0);
}

void COrnCalDepDialog::LoadChannelPage() {
    data_.FillScaleCombo(candidates_, Current().Inputs().data);
    condition_.FillScaleCombo(candidates_, Current().Inputs().condition);
    RefreshPage();
}

void COrnCalDepDialog::RefreshPage() {
    // Without a data variable there is nothing to record or to watch, so the draft loses its
    // recording and alarm bits. This comes first because the alarm boxes and the recording label
    // below are set from those bits.
    if (!Current().Inputs().HasData()) SetModeBits(Current().Record(), kRecordings | kAlarms, 0);
    RefreshAlarms();
    RefreshDurations();
    RefreshResults();
    Window().Focus(kOkButton);
}

void COrnCalDepDialog::RefreshAlarms() {
    alarms_.Show(Current().Record(), Current().Inputs().HasData(), Current().Target().allowedAlarms);
}

void COrnCalDepDialog::RefreshDurations() {
    const Table& record = Current().Record();
    SetText(IDC_EXTREME_DURATION, FormatDuration(record.Long(kExtremeDuration)));
    SetText(IDC_TOTAL_DURATION, FormatDuration(record.Long(kTotalDuration)));
}

void COrnCalDepDialog::RefreshResults() {
    const Table record = Current().Record();
    std::wstring extreme;
    std::wstring count;
    // With a count of 0 the stored extreme means nothing, so both fields stay empty.
    if (Current().Inputs().HasData() && record[kCount] != 0) {
        const uint16_t value = record[kExtreme];
        // The plain number stands in when the host cannot format the value.
        extreme = host_.FormatVariableValue(Current().DataName(), value).value_or(std::to_wstring(value));
        count = std::to_wstring(record[kCount]);
    }
    SetText(IDC_EXTREME, extreme);
    SetText(IDC_COUNT, count);
    ShowKind(RecordingKind(record));
}

void COrnCalDepDialog::ShowKind(MapKind kind) {
    const StringId recording = kind == MapKind::Minimum ? IDS_RECORDS_MINIMUM : IDS_RECORDS_MAXIMUM;
    // The minimum has its own text, and each other kind that records is shown as a maximum.
    SetText(IDC_EXTREME_LABEL, Records(kind) ? recording : IDS_RECORDS_NOTHING);
}

// --- Changing a channel

bool COrnCalDepDialog::LeavePage() {
    if (!ValidatePage()) return false;
    // EditPilotMap checks the condition itself, so only the other branch has to do it here.
    if (Current().NeedsMapEdit()) {
        const MapKind kind = EditPilotMap();
        if (!Records(kind)) return false;
        // The page was validated against the map that this one replaces.
        Current().SetRecordingKind(kind);
    } else if (!ValidateSecondCondition()) {
        return false;
    }
    // Comes last, so that no results are cleared for a page that the user cannot leave yet.
    OfferRecordingReset();
    return true;
}

bool COrnCalDepDialog::ValidatePage() {
    // Read before anything is changed, so an unreadable number leaves the draft as it was.
    const auto numbers = alarms_.ReadNumbers();
    if (!numbers) return false;
    CChannelDraft& draft = Current();
    const auto kind = draft.Inputs().HasData() ? draft.ReadMapKind() : std::nullopt;
    // No data variable and an unreadable map both give no kind, which is stored as Nothing and
    // passes. Only a map that was read and records nothing is refused below.
    draft.SetRecordingKind(kind.value_or(MapKind::Nothing));
    if (kind && !Records(*kind)) {
        Ui().ShowError(IDS_MAP_RECORDS_NOTHING);
        editMap_.Focus();
        return false;
    }
    if (!alarms_.Store(*numbers, draft.Record())) return false;
    Window().Focus(kOkButton);
    return true;
}

bool COrnCalDepDialog::ValidateSecondCondition() {
    CChannelDraft& draft = Current();
    // A condition only makes sense for a channel that records something. Data without a condition
    // passes, and so does a channel with neither.
    if (draft.Inputs().HasData() || !draft.Inputs().HasCondition()) return true;
    Ui().ShowError(IDS_CONDITION_NEEDS_DATA);
    // A locked variable is listed alone, with no entry for none.
    if (condition_.IsLocked()) condition_.FillScaleCombo(candidates_, kNoVariable);
    condition_.Combo().Select(0);
    // The draft is changed together with the list, so that both agree when the page is checked
    // again.
    draft.ChooseCondition(host_.VariableIdByName("").value_or(kNoVariable), "");
    data_.Combo().Focus();
    return false;
}

// Answers Inconsistent unless the channel comes out with a data and a map that records it.
MapKind COrnCalDepDialog::EditPilotMap() {
    if (!ValidateSecondCondition()) return MapKind::Inconsistent;
    CChannelDraft& draft = Current();
    // draft refers to the current channel, so the tabs, lists and closing buttons are switched off
    // until the host's editor returns.
    draft.PrepareMapEdit();
    // The host's editor leaves this dialog alive.
    EnableNavigation(false);
    draft.EditMapInHost();
    EnableNavigation(true);

    // If the dialog has closed or the channel has no data, no map is read and the answer is
    // Inconsistent without a message.
    const auto kind = IsOpen() && draft.Inputs().HasData() ? draft.ReadMapKind() : std::nullopt;
    if (kind && Records(*kind)) return *kind;
    if (kind) Ui().ShowError(IDS_MAP_RECORDS_NOTHING);
    return MapKind::Inconsistent;
}

void COrnCalDepDialog::EnableNavigation(bool enabled) {
    for (const ControlId id : {IDC_CHANNELS, IDC_DATA, IDC_CONDITION, IDC_EDIT_MAP, kOkButton, kCancelButton}) {
        Window().Enable(id, enabled);
    }
}

void COrnCalDepDialog::OfferRecordingReset() {
    if (!IsOpen() || !Current().HasStaleResults()) return;
    // Without results there is nothing to lose, so the reset goes ahead unasked. Otherwise the
    // user decides, and a No leaves the record as it is.
    if (!HasResults(Current().Record()) ||
        Ui().AskYesNo(Ui().LoadResString(IDS_ASK_RESET), Icon::Question, DefaultAnswer::Yes)) {
        ResetRecording();
    }
}

void COrnCalDepDialog::ResetRecording() {
    Current().ResetRecording();
    RefreshPage();
}

}  // namespace tarvic::dep
