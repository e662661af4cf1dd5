/*
 * Shows and edits one gear at a time, chosen by its tab, directly in the gear table shared with
 * the owner dialog. Each change to a field writes the whole gear back, and a gear with inverted
 * limits can't be left for another tab or page. The page with full rights adds the number and
 * names of the gears; it overrides the display step, which the base class also calls from its own
 * initialisation and after a recording.
 */
#include "VlxGea/dialogs/GearPages.h"

#include <vector>

#include "VlxGea/dialogs/GearNames.h"
#include "base/Text.h"

namespace tarvic::gea {
namespace {

// Adds "01", "02" and so on.
std::vector<std::wstring> WithNumbers(std::vector<std::wstring> entries, size_t last) {
    for (size_t n = 1; n <= last; ++n) entries.push_back(TwoDigits(n));
    return entries;
}

}  // namespace

CGearLimitsPage::CGearLimitsPage(CGeaSettingDialog& owner, const Form& form)
    : CGeaPage(owner, form.layout),
      owner_(owner),
      form_(form),
      tabs_(*this, form.tabs,
            {.mayLeave = [this] { return MayLeaveGear(); },
             .onChanged = [this](int index) { OnSelchangeGearTab(index); }}),
      low_(LimitField(form.low, &Gear::low)),
      high_(LimitField(form.high, &Gear::high)),
      record_(*this, form.record, [this] { OnRecordGears(); }) {}

// The member pointer binds one field to one limit, so both limits share this code. The text comes
// from the position input, since the host formats the values of a calculated one.
CValueField CGearLimitsPage::LimitField(CValueField::Ids ids, uint16_t Gear::*limit) {
    return {*this, ids, [this](uint16_t value) { return InputValueText(host_, gearbox_.position, value); },
            [this, limit](uint16_t value) { SetInCurrentGear(limit, value); }};
}

void CGearLimitsPage::OnInitDialog() {
    SetText(form_.note, form_.noteText);
    // This is read before the first display and kept: the limit fields and any gear added later
    // use the same range.
    positions_ = ReadInputRange(host_, gearbox_.position);
    FillGearTabs();
    ShowCurrentGear();
}

void CGearLimitsPage::FillGearTabs() {
    std::vector<std::wstring> captions;
    for (size_t index = 0; index < gears_.GearCount(); ++index) {
        captions.push_back(GearNameText(Ui(), gears_.GearAt(index).name));
    }
    tabs_.Fill(captions, static_cast<int>(current_));
}

void CGearLimitsPage::ShowCurrentGear() {
    high_.Show(positions_, CurrentGear().high);
    low_.Show(positions_, CurrentGear().low);
}

// GearAt returns a copy, so the changed gear has to be stored again; the other two words go back
// as they were.
void CGearLimitsPage::SetInCurrentGear(uint16_t Gear::*field, uint16_t value) {
    Gear gear = CurrentGear();
    gear.*field = value;
    gears_.SetGear(current_, gear);
}

bool CGearLimitsPage::MayLeaveGear() {
    // Equal limits are not inverted and pass.
    if (!CurrentGear().IsInverted()) return true;
    low_.Focus();
    Ui().ShowError(IDS_LIMITS_INVERTED);
    return false;
}

void CGearLimitsPage::OnSelchangeGearTab(int index) {
    current_ = static_cast<size_t>(index);
    ShowCurrentGear();
}

void CGearLimitsPage::OnRecordGears() {
    // After a cancelled or refused recording the table is as before, and the fields stay as they
    // are.
    if (owner_.RecordGears()) ShowCurrentGear();
}

COrnCliGeaPGear::COrnCliGeaPGear(CGeaSettingDialog& owner)
    : CGearLimitsPage(owner, {.layout = IDD_CLI_GEARS,
                              .tabs = IDC_CLI_GEAR_TABS,
                              .low = {IDC_CLI_LOW_SLIDER, IDC_CLI_LOW_SPIN, IDC_CLI_LOW_VALUE},
                              .high = {IDC_CLI_HIGH_SLIDER, IDC_CLI_HIGH_SPIN, IDC_CLI_HIGH_VALUE},
                              .record = IDC_CLI_RECORD,
                              .note = IDC_CLI_GEARS_NOTE,
                              .noteText = IDS_CLI_GEARS_NOTE}) {}

COrnCalGeaPGear::COrnCalGeaPGear(CGeaSettingDialog& owner)
    : CGearLimitsPage(owner, {.layout = IDD_GEARS,
                              .tabs = IDC_GEAR_TABS,
                              .low = {IDC_LOW_SLIDER, IDC_LOW_SPIN, IDC_LOW_VALUE},
                              .high = {IDC_HIGH_SLIDER, IDC_HIGH_SPIN, IDC_HIGH_VALUE},
                              .record = IDC_RECORD,
                              .note = IDC_GEARS_NOTE,
                              .noteText = IDS_GEARS_NOTE}),
      maximumGears_(gearbox_.maximumGears),
      count_(*this, IDC_GEAR_COUNT, [this](int index) { OnSelendokGearCount(index); }),
      name_(*this, IDC_GEAR_NAME, [this](int index) { OnSelendokGearName(index); }) {}

// The lists are filled before the base class runs, because its initialisation calls
// ShowCurrentGear, which selects an entry in the name list.
void COrnCalGeaPGear::OnInitDialog() {
    FillGearCountCombo();
    FillGearNameCombo();
    CGearLimitsPage::OnInitDialog();
    count_.Focus();
}

// Entry 0 stands for one gear, so a table with five gears selects entry 4.
void COrnCalGeaPGear::FillGearCountCombo() { count_.Fill(WithNumbers({}, maximumGears_), GearCountEntry()); }

// The entries follow the name codes, from kReverse upwards.
void COrnCalGeaPGear::FillGearNameCombo() {
    name_.Fill(WithNumbers({GearNameText(Ui(), kReverse), GearNameText(Ui(), kNeutral)}, maximumGears_), -1);
}

void COrnCalGeaPGear::ShowCurrentGear() {
    CGearLimitsPage::ShowCurrentGear();
    const uint16_t name = CurrentGear().name;
    // With six gears at most, codes 0x7FFF to 0x8006 are listed, and 0x8003 selects entry 4, "03".
    // Any other code shows as neutral, but the table keeps it until a name is picked.
    const bool listed = name >= kReverse && name <= kNeutral + maximumGears_;
    name_.Select((listed ? name : kNeutral) - kReverse);
}

void COrnCalGeaPGear::OnSelendokGearCount(int index) {
    // The list goes back before the message comes up.
    if (CurrentGear().IsInverted()) count_.Select(GearCountEntry());
    if (MayLeaveGear()) ApplyGearCount(static_cast<size_t>(index) + 1);
}

// The count must be at least 1, because each new gear takes its name from the one before it: after
// a last gear 0x8002 come 0x8003 and 0x8004. Gears that stay keep their limits and names.
void COrnCalGeaPGear::ApplyGearCount(size_t count) {
    gears_.KeepGears(count);
    for (size_t index = gears_.GearCount(); index < count; ++index) {
        // Without a range, a new gear spans the millivolts that the check then holds it to.
        gears_.AddGear(static_cast<uint16_t>(gears_.GearAt(index - 1).name + 1), positions_.value_or(kMillivolts));
    }
    // The index is corrected before the tabs are filled, since they select it: with gear index 5
    // current and four gears left, it becomes 3. The fields need a new display only in that case.
    const bool currentIsGone = current_ >= count;
    if (currentIsGone) current_ = count - 1;
    FillGearTabs();
    if (currentIsGone) ShowCurrentGear();
}

void COrnCalGeaPGear::OnSelendokGearName(int index) {
    // The entries run on from kReverse, so entry 2 gives 0x8001, the first gear.
    SetInCurrentGear(&Gear::name, static_cast<uint16_t>(kReverse + index));
    // The tab captions are made from the names.
    FillGearTabs();
}

}  // namespace tarvic::gea
