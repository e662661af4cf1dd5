/*
 * Edits a copy of the two levels through one value field each. Each field writes its level
 * straight into levels_, so Edited() is up to date without a step that collects the values.
 */
#include "VlyRsw/dialogs/OrnCalRswDialog.h"

#include <array>
#include <utility>

#include "VlyRsw/RaceSwitchLevels.h"
#include "VlyRsw/resource.h"

namespace tarvic::rsw {

using enum RaceSwitchLevels::Word;

COrnCalRswDialog::COrnCalRswDialog(CHost& host, std::wstring title, Table levels, std::string measure, Range range)
    : CDialog(host.Ui(), IDD_SETTING, std::move(title)),
      host_(host),
      levels_(std::move(levels)),
      measure_(std::move(measure)),
      range_(range),
      on_(LevelField({IDC_ON_SLIDER, IDC_ON_SPIN, IDC_ON_VALUE}, kOn)),
      off_(LevelField({IDC_OFF_SLIDER, IDC_OFF_SPIN, IDC_OFF_VALUE}, kOff)) {}

// Both callbacks hold the dialog's address, so a field must not be used beyond the life of this
// very object. A level that the host cannot format is shown as its plain number, 512 as "512".
CValueField COrnCalRswDialog::LevelField(CValueField::Ids ids, size_t word) {
    return {
        *this, ids,
        [this](uint16_t level) { return host_.FormatVariableValue(measure_, level).value_or(std::to_wstring(level)); },
        [this, word](uint16_t level) { levels_[word] = level; }};
}

void COrnCalRswDialog::OnInitDialog() {
    SetText(IDC_NOTE, IDS_NOTE);
    const std::wstring label = Ui().Widen(host_.GetVariableLabel(measure_).value_or(""));
    SetText(IDC_ON_GROUP, Ui().FormatResString(IDS_ON_GROUP, {label}));
    SetText(IDC_OFF_GROUP, Ui().FormatResString(IDS_OFF_GROUP, {label}));
    RefreshLevels();
}

void COrnCalRswDialog::RefreshLevels() {
    on_.Show(range_, levels_[kOn]);
    off_.Show(range_, levels_[kOff]);
}

std::span<const HelpTopic> COrnCalRswDialog::HelpTopics() const {
    // Static because the returned span only refers to the array, which must outlive the call.
    static constexpr std::array kTopics{HelpTopic{IDC_ON_GROUP, IDC_ON_LABEL, IDS_HELP_ON_LEVEL},
                                        HelpTopic{IDC_OFF_GROUP, IDC_OFF_LABEL, IDS_HELP_OFF_LEVEL}};
    return kTopics;
}

}  // namespace tarvic::rsw
