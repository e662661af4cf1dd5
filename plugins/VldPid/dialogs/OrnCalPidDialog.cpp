/*
 * Lets the user pick the looping target from a list of candidates. Edited puts the choice into a
 * fresh copy of the record, whose other words stay as they were given.
 */
#include "VldPid/dialogs/OrnCalPidDialog.h"

#include <utility>

#include "VldPid/PidRecord.h"
#include "VldPid/resource.h"

namespace tarvic::pid {

// The target field is built from record_, which must therefore stay declared before it.
COrnCalPidDialog::COrnCalPidDialog(CHost& host, std::wstring title, const VariableRules& rules, Table record)
    : CDialog(host.Ui(), IDD_TARGET, std::move(title)),
      host_(host),
      rules_(rules),
      record_(std::move(record)),
      target_(*this, IDC_TARGET, host, rules, ScaleInput::Stored(PidConfigurationRecord::kLoopingTarget), record_) {}

Table COrnCalPidDialog::Edited() const {
    Table record = record_;
    target_.Store(record);
    return record;
}

void COrnCalPidDialog::OnInitDialog() {
    SetText(IDC_NOTE, IDS_NOTE);
    target_.Fill(BuildCandidateList(host_, rules_));
}

}  // namespace tarvic::pid
