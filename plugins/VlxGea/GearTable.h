#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "tables/Table.h"

namespace tarvic::gea {

// Bits of the flags word. The descriptor uses the same ones for what the ECU supports.
inline constexpr uint16_t kOnOffSwitch = 0x0001;
inline constexpr uint16_t kAnalogSwitch = 0x0002;
inline constexpr uint16_t kUpshiftAdvance = 0x0400;
inline constexpr uint16_t kUpshiftCut = 0x0800;
inline constexpr uint16_t kDownshiftBlip = 0x1000;
inline constexpr uint16_t kDownshiftCut = 0x2000;
inline constexpr uint16_t kWholeTime = 0x4000;  // the upshift intervention lasts all its programmed time

inline constexpr uint16_t kSwitchTypes = kOnOffSwitch | kAnalogSwitch;
inline constexpr uint16_t kUpshiftInterventions = kUpshiftAdvance | kUpshiftCut;
inline constexpr uint16_t kDownshiftInterventions = kDownshiftBlip | kDownshiftCut;
inline constexpr uint16_t kKnownFlags = kSwitchTypes | kUpshiftInterventions | kDownshiftInterventions | kWholeTime;

// Name codes. Gear n is kNeutral + n.
inline constexpr uint16_t kReverse = 0x7FFF;
inline constexpr uint16_t kNeutral = 0x8000;

// The ECU takes a gear to be engaged while the position input lies between its two limits.
struct Gear {
    uint16_t low;
    uint16_t high;
    uint16_t name;

    bool IsInverted() const { return low > high; }
};

// A gear table in the current format: the signature, the words named below, the ids of eight map inputs, then three
// words for each gear.
class GearTable {
public:
    enum Word : size_t {
        kBlankingTime = 10,  // ms after a shift; 0 on a robotised gearbox
        kDownshiftRpm,       // there is no intervention below these three
        kUpshiftRpm,
        kUpshiftThrottle,
        kFlags,
        kDownshiftLevel,  // of an analog switch
        kUpshiftLevel,
    };

    static constexpr size_t kFirstGear = 33;
    static constexpr size_t kGearWords = 3;
    // With more, word 0 could not hold the size.
    static constexpr size_t kMostGears = (0xFFFF / sizeof(uint16_t) - kFirstGear) / kGearWords;

    // Nothing unless the table has that format.
    static std::optional<GearTable> From(Table table);
    static std::optional<GearTable> FromOlderFormat(const Table& older);
    // One gear, no switch type, and thresholds so high that the ECU never intervenes.
    static GearTable Default();
    // What can be kept of a table whose format nobody has checked; the rest comes from the default.
    static GearTable Salvage(Table table);

    uint16_t operator[](Word word) const { return table_[word]; }
    uint16_t& operator[](Word word) { return table_[word]; }

    bool HasAny(uint16_t flags) const { return (table_[kFlags] & flags) != 0; }
    void Set(uint16_t flags, bool on);

    // A robotised gearbox has no programmed time: it intervenes for as long as its switch is on.
    bool HasTimedUpshift() const { return HasAny(kUpshiftInterventions) && table_[kBlankingTime] != 0; }

    size_t GearCount() const { return (table_.size() - kFirstGear) / kGearWords; }
    Gear GearAt(size_t index) const;
    void SetGear(size_t index, Gear gear);
    // The new gear spans all the positions.
    void AddGear(uint16_t name, Range positions);
    void KeepGears(size_t count);

    const Table& AsTable() const { return table_; }

private:
    explicit GearTable(Table table) : table_(std::move(table)) {}
    static size_t GearWord(size_t index) { return kFirstGear + index * kGearWords; }

    Table table_;
};

// The highest value that the ECU takes in a word.
struct ShiftLimit {
    GearTable::Word word;
    uint16_t highest;
};

inline constexpr ShiftLimit kBlankingLimit{GearTable::kBlankingTime, 10'000};
inline constexpr ShiftLimit kDownshiftRpmLimit{GearTable::kDownshiftRpm, 60'000};
inline constexpr ShiftLimit kUpshiftRpmLimit{GearTable::kUpshiftRpm, 60'000};
inline constexpr ShiftLimit kUpshiftThrottleLimit{GearTable::kUpshiftThrottle, 1000};
inline constexpr std::array kShiftLimits{kBlankingLimit, kDownshiftRpmLimit, kUpshiftRpmLimit, kUpshiftThrottleLimit};

}  // namespace tarvic::gea
