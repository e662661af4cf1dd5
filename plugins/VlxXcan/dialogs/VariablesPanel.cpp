/*
 * Shows and edits one variable of the frame that frame_ answers with, at the position current_.
 * Byte positions go into the frame as soon as they are picked, whereas the variable and the value
 * typed wait in their controls for ValidateVariable. It must therefore succeed before another
 * variable is shown, because ShowVariable overwrites those controls. Initialise has to come before
 * the first ShowFrame, as it builds the candidates and lists that are selected from.
 */
#include "VlxXcan/dialogs/VariablesPanel.h"

#include <algorithm>
#include <utility>

#include "VlxXcan/dialogs/DialogParts.h"
#include "VlxXcan/resource.h"
#include "dialogs/VariableCombo.h"

namespace tarvic::xcan {
namespace {

constexpr TabMenu kMenu{IDS_INSERT_VARIABLE_BEFORE, IDS_INSERT_VARIABLE_BEHIND, IDS_SUPPRESS_VARIABLE};

// The lists of positions begin with "NOT USED" and count the bytes from 1.
int ItemOfByte(uint8_t byte) { return byte < kFrameBytes ? byte + 1 : 0; }
// Item 1 is byte 0, and item 0 stands for no byte. In the other direction, a stored byte of
// kFrameBytes or more shows as item 0.
uint8_t ByteOfItem(int item) { return item > 0 ? static_cast<uint8_t>(item - 1) : kByteNotUsed; }

}  // namespace

CVariablesPanel::CVariablesPanel(CDialog& dialog, CHost& host, FrameSource frame)
    : dialog_(dialog),
      host_(host),
      frame_(std::move(frame)),
      count_(dialog, IDC_VARIABLE_COUNT, [this](int count) { OnSelendokVariableCount(count); }),
      tabs_(dialog, IDC_VARIABLE_TABS,
            {.onChanged = [this](int index) { OnSelchangeVariableTab(index); },
             .onRightClicked = [this](int index) { OnRclickVariableTab(index); }}),
      variable_(dialog, IDC_VARIABLE, [this](int) { OnSelendokVariable(); }),
      value_(dialog, IDC_VALUE),
      valueLabel_(dialog, IDC_VALUE_LABEL),
      lsb_(dialog, IDC_LSB, [this](int item) { OnSelendokLsb(item); }),
      msb_(dialog, IDC_MSB, [this](int item) { OnSelendokMsb(item); }) {}

void CVariablesPanel::Initialise(const XcanEcu& ecu) {
    emissionCandidates_ = BuildCandidateList(host_, {.offered = ecu.EmissionLists()});
    // Reception also offers the ECU's own reception names, which emission is not given here.
    receptionCandidates_ = BuildCandidateList(host_, {.offered = ecu.lists.sel}, ecu.receptionNames);

    count_.Fill(Numbered(0, kMostVariables), 0);
    // This makes one item more than there are bytes, since the first, "00", gives way to the text
    // for an unused position.
    auto positions = Numbered(0, kFrameBytes);
    positions.front() = dialog_.Ui().LoadResString(IDS_NOT_USED);
    lsb_.Fill(positions, 0);
    msb_.Fill(positions, 0);
}

int CVariablesPanel::Count() const { return frame_() ? static_cast<int>(frame_()->variables.size()) : 0; }

// The pointer leads into the frame's vector, so it must not be kept while variables are inserted
// or removed.
XcanFrameVariable* CVariablesPanel::Current() const {
    return current_ >= 0 && current_ < Count() ? &frame_()->variables[current_] : nullptr;
}

bool CVariablesPanel::IsEmission() const { return frame_() && frame_()->emission; }

// --- Showing

void CVariablesPanel::ShowFrame() {
    ShowControls(dialog_, {IDC_VARIABLES_GROUP, IDC_VARIABLE_COUNT_LABEL, IDC_VARIABLE_COUNT}, frame_() != nullptr);
    valueLabel_.SetText(IsEmission() ? IDS_EMISSION_VALUE : IDS_RECEPTION_VALUE);
    // For a frame without variables, or no frame, this ends at current_ = -1 and hides the
    // variable's controls.
    ShowVariable(0);
}

void CVariablesPanel::SyncVariableTabs() {
    count_.Select(Count());
    tabs_.Fill(TabCaptions(dialog_.Ui(), IDS_VARIABLE, Count()), current_);
}

// An index past the end stands for the last variable.
void CVariablesPanel::ShowVariable(int index) {
    current_ = std::min(index, Count() - 1);
    SyncVariableTabs();
    if (Current()) {
        // A copy, so that nothing refers into the frame while the host is asked for names.
        const XcanFrameVariable variable = *Current();
        FillVariableCombo(variable);
        value_.SetInteger(variable.value);
        lsb_.Select(ItemOfByte(variable.lsb));
        msb_.Select(ItemOfByte(variable.msb));
    }
    // Comes after the combo box is filled, because ValueApplies reads its selection.
    ShowVariableControls();
}

void CVariablesPanel::FillVariableCombo(const XcanFrameVariable& variable) {
    const std::wstring none = dialog_.Ui().LoadResString(IsEmission() ? IDS_FIXED_VALUE : IDS_NO_DATA);
    // An id that the host cannot name matches no candidate, and the first entry is then selected.
    const auto name = variable.IsMarkedNone() ? std::nullopt : host_.GetVariableName(variable.Id());
    std::vector<std::wstring> entries{none};
    int selection = 0;
    for (const std::string& candidate : Candidates()) {
        // Taken before the entry is added, the size is the index it will get: 1 for the first
        // candidate, behind the entry for none.
        if (candidate == name) selection = static_cast<int>(entries.size());
        const auto label = host_.GetVariableLabelEx(candidate);
        // A candidate without a label still takes up an entry. Leaving it out would shift the
        // later ones, and ValidateVariable would look up the wrong name.
        entries.push_back(label ? dialog_.Ui().Widen(*label) : none);
    }
    variable_.Fill(entries, selection);
}

void CVariablesPanel::ShowVariableControls() {
    ShowControls(dialog_,
                 {IDC_VARIABLE_TABS, IDC_VARIABLE_LABEL, IDC_VARIABLE, IDC_LSB_LABEL, IDC_LSB, IDC_MSB_LABEL, IDC_MSB},
                 Current() != nullptr);
    // In an emitted frame the value shows for item 0, a fixed value; in a received one it shows
    // for item 1 and up, a real variable.
    ShowControls(dialog_, {IDC_VALUE_LABEL, IDC_VALUE}, Current() && ValueApplies());
}

// --- Editing

FieldError CVariablesPanel::ValidateVariable() {
    if (!Current()) return std::nullopt;
    std::optional<uint32_t> id = XcanFrameVariable::kNone;
    if (const int item = variable_.Selection(); item > 0) id = host_.GetVariableId(GetNameAt(Candidates(), item - 1));

    // Fetched only after the host call, so that no pointer into the frame is held across it, and
    // tested again.
    XcanFrameVariable* const variable = Current();
    if (!variable) return std::nullopt;
    // If the host gives no id for the name, the stored one is kept.
    variable->storedId = id.value_or(variable->storedId);
    return ValueApplies() ? StoreValue(*variable, dialog_.Ui().Narrow(value_.Text())) : std::nullopt;
}

void CVariablesPanel::OnSelendokVariableCount(int count) {
    if (!frame_()) return;
    SetVariableCount(*frame_(), count);
    // A variable that stays on display keeps what has been typed for it.
    if (Current()) {
        SyncVariableTabs();
    } else {
        // A count of 0 passes -1, which hides the variable's controls.
        ShowVariable(count - 1);
    }
}

void CVariablesPanel::OnSelchangeVariableTab(int index) {
    if (index == current_) return;
    if (const FieldError error = ValidateVariable()) {
        tabs_.Select(current_);
        dialog_.Ui().ShowError(*error);
    } else {
        ShowVariable(index);
    }
}

void CVariablesPanel::OnRclickVariableTab(int index) {
    if (index < 0) return;
    if (const FieldError error = ValidateVariable()) {
        dialog_.Ui().ShowError(*error);
        return;
    }
    const auto choice = kMenu.Track(dialog_, index, std::cmp_less(Count(), kMostVariables));
    // Count() is 0 without a frame, so this test also guards the uses of *frame_() below.
    if (!choice || index >= Count()) return;
    if (choice->inserts) {
        InsertVariable(*frame_(), choice->index);
        ShowVariable(choice->index);
    } else {
        SuppressVariable(*frame_(), choice->index);
        // The position is kept, so the variable that moved up is shown, or the last one if the end
        // was removed.
        ShowVariable(current_);
    }
}

void CVariablesPanel::OnSelendokVariable() {
    if (!Current()) return;
    // A value that no longer applies is cleared in the frame at once, because ValidateVariable
    // would skip it. The variable picked is stored only there.
    if (!ValueApplies()) Current()->value = 0;
    value_.SetInteger(Current()->value);
    ShowVariableControls();
}

void CVariablesPanel::OnSelendokLsb(int item) {
    if (Current()) Current()->lsb = ByteOfItem(item);
}

void CVariablesPanel::OnSelendokMsb(int item) {
    if (Current()) Current()->msb = ByteOfItem(item);
}

}  // namespace tarvic::xcan
