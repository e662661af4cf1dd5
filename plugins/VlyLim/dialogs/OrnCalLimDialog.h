#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/Table.h"
#include "ui/Controls.h"

namespace tarvic::lim {

// Sets the limiter's target, among those that the ECU allows, and its seven limits and times.
class COrnCalLimDialog final : public CDialog {
public:
    // The table must have the present format's length.
    COrnCalLimDialog(CUi& ui, std::wstring title, Table table, uint16_t allowedTargets);

    const Table& Edited() const { return table_; }

private:
    void OnInitDialog() override;
    void OnOK() override;
    std::span<const HelpTopic> HelpTopics() const override;

    void FillTargetCombo();
    void OnCbnSelendokTarget(int index);

    Table table_;
    uint16_t allowedTargets_;
    std::vector<uint16_t> offered_;  // the target of each entry of the list
    CComboBox target_;
};

}  // namespace tarvic::lim
