/*
 * Edits its own copy of the limiter table, which the caller reads through Edited. Opening fills
 * the controls from table_; a chosen target goes into it at once, while the seven numbers follow
 * only on OK. kFields drives both directions, so each number returns to the word it came from.
 */
#include "VlyLim/dialogs/OrnCalLimDialog.h"

#include <array>
#include <utility>

#include "VlyLim/LimiterTable.h"
#include "VlyLim/resource.h"

namespace tarvic::lim {
namespace {

using enum LimiterTable::Word;

constexpr std::array kTargetTexts{std::pair{kInjection, IDS_TARGET_INJECTION},
                                  std::pair{kIgnition, IDS_TARGET_IGNITION}, std::pair{kBothTargets, IDS_TARGET_BOTH}};

constexpr std::array kFields{std::pair{IDC_RACE_LIMIT, kRaceLimit},       std::pair{IDC_LAUNCH_LIMIT, kLaunchLimit},
                             std::pair{IDC_LEAVE_TIME, kLeaveTime},       std::pair{IDC_LEAVE_DECAY, kLeaveDecay},
                             std::pair{IDC_REENTRY_LIMIT, kReentryLimit}, std::pair{IDC_REENTRY_TIME, kReentryTime},
                             std::pair{IDC_HYSTERESIS, kHysteresis}};

}  // namespace

COrnCalLimDialog::COrnCalLimDialog(CUi& ui, std::wstring title, Table table, uint16_t allowedTargets)
    : CDialog(ui, IDD_SETTING, std::move(title)),
      table_(std::move(table)),
      allowedTargets_(allowedTargets),
      target_(*this, IDC_TARGET, [this](int index) { OnCbnSelendokTarget(index); }) {
    // Done before the list is filled, so that the table's target is among the entries. It needs at
    // least one allowed bit.
    table_[kTarget] = AllowedTarget(table_[kTarget], allowedTargets);
}

void COrnCalLimDialog::OnInitDialog() {
    for (const auto& [id, word] : kFields) CEdit(*this, id).SetInteger(table_[word]);
    SetText(IDC_NOTE, IDS_NOTE);
    FillTargetCombo();
    target_.Focus();
}

void COrnCalLimDialog::FillTargetCombo() {
    std::vector<std::wstring> entries;
    int selection = 0;
    for (const auto& [target, text] : kTargetTexts) {
        // An entry is left out if it needs a bit that is not allowed. With 1 allowed, the targets
        // 2 and 3 both leave bit 2 over, and only the injection remains.
        if (target & ~allowedTargets_) continue;
        // The size before the entry is added is the index it will get.
        if (target == table_[kTarget]) selection = static_cast<int>(entries.size());
        entries.push_back(Ui().LoadResString(text));
        // Grows in step with entries, so an index in the list finds its target here.
        offered_.push_back(target);
    }
    target_.Fill(entries, selection);
}

void COrnCalLimDialog::OnCbnSelendokTarget(int index) { table_[kTarget] = offered_.at(static_cast<size_t>(index)); }

void COrnCalLimDialog::OnOK() {
    for (const auto& [id, word] : kFields) {
        const auto value = CEdit(*this, id).ReadInteger(kWordRange);
        // The dialog stays open. Numbers before the failing one are already in table_, but the
        // next OK reads all seven again.
        if (!value) return;
        table_[word] = static_cast<uint16_t>(*value);
    }
    // The base class is called only when every number has been taken over.
    CDialog::OnOK();
}

std::span<const HelpTopic> COrnCalLimDialog::HelpTopics() const {
    // Static, because the returned span still points to the array after the call.
    static constexpr std::array kTopics{HelpTopic{IDC_TARGET_GROUP, IDC_TARGET_LABEL, IDS_HELP_TARGET},
                                        HelpTopic{IDC_LIMITS_GROUP, IDC_LAUNCH_LIMIT_LABEL, IDS_HELP_LIMITS},
                                        HelpTopic{IDC_LEAVE_GROUP, IDC_LEAVE_DECAY, IDS_HELP_LEAVE},
                                        HelpTopic{IDC_REENTRY_GROUP, IDC_REENTRY_TIME, IDS_HELP_REENTRY},
                                        HelpTopic{IDC_HYSTERESIS, IDC_HYSTERESIS_LABEL, IDS_HELP_HYSTERESIS},
                                        HelpTopic{IDC_HYSTERESIS_GROUP, IDS_HELP_HYSTERESIS}};
    return kTopics;
}

}  // namespace tarvic::lim
