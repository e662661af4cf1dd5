#pragma once

#include <string>

#include "VlxXcan/BusTypes.h"
#include "VlxXcan/XcanEcu.h"
#include "tables/Findings.h"
#include "ui/Controls.h"

namespace tarvic::xcan {

// What the restricted dialog opens on: the table, or the empty configuration in place of one that the check has found
// faulty or that is not in this ECU's form, which such a user cannot take over.
Table LoadRestrictedCopy(const XcanCapabilities& capabilities, const Table& table, ConfigState state);

// For a user without full rights, who may pick a dashboard type unless a tuner has put the bus to another use.
class COrnPosXcanDialog final : public CDialog {
public:
    COrnPosXcanDialog(CUi& ui, std::wstring title, const XcanCapabilities& capabilities, const Table& table,
                      ConfigState state);

    const Table& Edited() const { return table_; }

private:
    void OnInitDialog() override;
    void OnOK() override;
    std::span<const HelpTopic> HelpTopics() const override;

    void FillRestrictedBusTypeCombo();

    bool cancelled_;  // the stored configuration has given way to the empty one
    Table table_;
    StoredConfig config_;
    bool editable_;
    BusTypes busTypes_;
    CComboBox busType_;
};

}  // namespace tarvic::xcan
