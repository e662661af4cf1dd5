#pragma once

#include <string>

#include "dialogs/OrnCalMapDialog.h"

namespace tarvic::pid {

// Chooses a regulator's looping target, in a copy of its record.
class COrnCalPidDialog final : public CDialog {
public:
    // The record must have its full length.
    COrnCalPidDialog(CHost& host, std::wstring title, const VariableRules& rules, Table record);

    Table Edited() const;
    TableRepair OpeningRepair() const { return InputRepair(host_, {target_.Input()}); }

private:
    void OnInitDialog() override;

    CHost& host_;
    VariableRules rules_;
    Table record_;
    CScaleInputField target_;
};

}  // namespace tarvic::pid
