#include "VlxGea/dialogs/SwitchPages.h"

#include <array>
#include <utility>

#include "VlxGea/GearRepair.h"

namespace tarvic::gea {
namespace {

StringId InputTypeWord(uint32_t kind) {
    const bool analog = (kind & kAnalogInput) != 0;
    const bool logic = (kind & kLogicInputs) != 0;
    if (analog) return logic ? IDS_INPUT_MIXED : IDS_INPUT_ANALOG;
    if (logic) return IDS_INPUT_LOGIC;
    if (kind & kDifferentialInput) return IDS_INPUT_DIFFERENTIAL;
    return kind & kTransmittedInput ? IDS_INPUT_TRANSMISSION : IDS_INPUT_CALCULATED;
}

}  // namespace

CSwitchLevelsPage::CSwitchLevelsPage(CGeaSettingDialog& owner, const Form& form)
    : CGeaPage(owner, form.layout),
      form_(form),
      up_(LevelField(form.up, GearTable::kUpshiftLevel)),
      down_(LevelField(form.down, GearTable::kDownshiftLevel)) {}

CValueField CSwitchLevelsPage::LevelField(CValueField::Ids ids, GearTable::Word word) {
    return {*this, ids,
            [this](uint16_t level) { return HasLevels() ? InputValueText(host_, gearbox_.shiftSwitch, level) : L""; },
            [this, word](uint16_t level) {
                if (HasLevels()) gears_[word] = level;
            }};
}

void CSwitchLevelsPage::OnInitDialog() {
    SetText(form_.note, form_.noteText);
    levels_ = ReadInputRange(host_, gearbox_.shiftSwitch);
    ShowSwitchType();
    RefreshLevels();
}

void CSwitchLevelsPage::RefreshLevels() {
    // Without a range the levels stay as they are, and their controls stay off.
    FitSwitchLevels(gears_, levels_.value_or(kWordRange));
    ShowLevel(up_, GearTable::kUpshiftLevel);
    ShowLevel(down_, GearTable::kDownshiftLevel);
}

void CSwitchLevelsPage::ShowLevel(CValueField& field, GearTable::Word word) {
    if (HasLevels()) {
        field.Show(levels_, gears_[word]);
    } else {
        field.Show(kWordRange, 0);
    }
    field.Enable(HasLevels());
    field.Display().Enable(HasLevels());
}

COrnCliGeaPSwitch::COrnCliGeaPSwitch(CGeaSettingDialog& owner)
    : CSwitchLevelsPage(owner, {.layout = IDD_CLI_SWITCH,
                                .up = {IDC_CLI_UP_SLIDER, IDC_CLI_UP_SPIN, IDC_CLI_UP_VALUE},
                                .down = {IDC_CLI_DOWN_SLIDER, IDC_CLI_DOWN_SPIN, IDC_CLI_DOWN_VALUE},
                                .note = IDC_CLI_SWITCH_NOTE,
                                .noteText = IDS_CLI_SWITCH_NOTE}) {}

COrnCalGeaPSwitch::COrnCalGeaPSwitch(CGeaSettingDialog& owner)
    : CSwitchLevelsPage(owner, {.layout = IDD_SWITCH,
                                .up = {IDC_UP_SLIDER, IDC_UP_SPIN, IDC_UP_VALUE},
                                .down = {IDC_DOWN_SLIDER, IDC_DOWN_SPIN, IDC_DOWN_VALUE},
                                .note = IDC_SWITCH_NOTE,
                                .noteText = IDS_SWITCH_NOTE}),
      type_(*this, IDC_SWITCH_TYPE, [this](int index) { OnSelendokSwitchType(index); }) {}

void COrnCalGeaPSwitch::ShowSwitchType() {
    const Input input = gearbox_.shiftSwitch;
    SetText(IDC_SWITCH_HINT, Ui().LoadResString(IDS_SWITCH_HINT, InputTypeWord(input.kind)));
    if (input.IsCalculated()) {
        type_.Fill(std::array{Ui().Widen(host_.GetVariableLabel(input.measure).value_or(""))}, 0);
    } else {
        FillSwitchTypeCombo();
    }
}

void COrnCalGeaPSwitch::FillSwitchTypeCombo() {
    constexpr std::array kTypes{std::pair{kOnOffSwitch, IDS_ON_OFF_SWITCH},
                                std::pair{kAnalogSwitch, IDS_ANALOG_SWITCH}};
    std::vector<std::wstring> entries;
    int selection = -1;
    for (const auto& [type, text] : kTypes) {
        if (!gearbox_.Allows(type) || !gearbox_.SuitsSwitch(type)) continue;
        if (gears_.HasAny(type)) selection = static_cast<int>(entries.size());
        entries.push_back(Ui().LoadResString(text));
        types_.push_back(type);
    }
    type_.Fill(entries, selection);
}

void COrnCalGeaPSwitch::OnSelendokSwitchType(int index) {
    if (types_.empty()) return;
    const uint16_t type = types_.at(static_cast<size_t>(index));
    gears_.Set(kSwitchTypes, false);
    gears_.Set(type, true);
    if (type == kOnOffSwitch) gears_.Set(kDownshiftInterventions, false);
    RefreshLevels();
}

}  // namespace tarvic::gea
