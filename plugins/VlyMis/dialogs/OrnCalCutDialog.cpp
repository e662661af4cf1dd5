/*
 * Offers the cut-off targets in a combo box and keeps the chosen one in target_. The combo's
 * callback updates it at each choice, so Edited() is valid before, during and after the run.
 */
#include "VlyMis/dialogs/OrnCalCutDialog.h"

#include <array>
#include <utility>
#include <vector>

#include "VlyMis/resource.h"

namespace tarvic::mis {
namespace {

// Masking keeps the target from 0 to 3, an index into the names below: 6 opens on 2, ignition.
constexpr int32_t kTargetBits = 3;
// An entry's index is its target.
constexpr std::array kTargetNames{IDS_NO_CUTOFF, IDS_CUT_INJECTION, IDS_CUT_IGNITION, IDS_CUT_BOTH};

}  // namespace

COrnCalCutDialog::COrnCalCutDialog(CUi& ui, std::wstring title, int32_t value)
    : CDialog(ui, IDD_CUTOFF, std::move(title)),
      target_(value & kTargetBits),
      targets_(*this, IDC_TARGET, [this](int index) { target_ = index; }) {}

void COrnCalCutDialog::OnInitDialog() {
    SetText(IDC_NOTE, IDS_CUTOFF_NOTE);
    FillTargetCombo();
}

void COrnCalCutDialog::FillTargetCombo() {
    std::vector<std::wstring> entries;
    entries.reserve(kTargetNames.size());
    for (const StringId name : kTargetNames) entries.push_back(Ui().LoadResString(name));
    targets_.Fill(entries, target_);
}

}  // namespace tarvic::mis
