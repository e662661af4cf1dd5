#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VlxGea/GeaMachine.h"
#include "ui/Controls.h"

namespace tarvic::gea {

// Asks for each gear in turn, averages the position input while it is engaged, and derives the limits of all of them.
// It serves both setting dialogs, and runs on the host's timer.
class COrnCalRecDialog final : public CDialog {
public:
    COrnCalRecDialog(CGeaMachine& machine, std::wstring title, GearTable gears);

    // After OK: the table with the new limits.
    const GearTable& Recorded() const { return gears_; }

    void OnTimerTick();
    // Shows the reason and cancels the dialog.
    void Abandon(StringId reason);

private:
    struct Sampling {
        uint32_t start;  // host clock
        uint32_t sum;
        uint32_t count;
    };

    void OnInitDialog() override;
    // Only the last gear's recording confirms this dialog.
    void OnOK() override {}

    void OnRecordAndNext();
    void Sample();
    void FinishGear(uint32_t mean);
    void ShowNextGear();
    uint32_t Position() const { return static_cast<uint32_t>(machine_.GearPosition()); }

    CGeaMachine& machine_;
    GearTable gears_;
    CButton record_;
    CProgressCtrl progress_;
    std::optional<Sampling> sampling_;
    std::vector<uint32_t> means_;  // of the gears done so far
    bool inTick_ = false;
};

}  // namespace tarvic::gea
