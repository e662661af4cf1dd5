#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "tables/Table.h"
#include "ui/Controls.h"

namespace tarvic::dep {

// The two alarms' check boxes and the four numbers that go with them.
class CAlarmFields {
public:
    using Numbers = std::array<uint32_t, 4>;

    explicit CAlarmFields(CDialog& dialog);

    // Offers the alarms that the channel allows, if it records something.
    void Show(const Table& record, bool records, uint16_t allowed);
    // Nothing, after a message, when a field holds no unsigned integer.
    std::optional<Numbers> ReadNumbers();
    // Stores which of the offered alarms are ticked, and the numbers of those. False, after a message, when one is too
    // high.
    bool Store(const Numbers& numbers, Table& record);

private:
    uint16_t CheckedAlarms() const;
    void EnableNumbers();

    CUi& ui_;
    uint16_t offered_ = 0;
    CButton immediate_;
    CButton cumulative_;
    std::array<CEdit, 4> edits_;
};

}  // namespace tarvic::dep
