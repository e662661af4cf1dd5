#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "tables/Table.h"

namespace tarvic {

// An engine cycle, two crank revolutions, takes this many microseconds at 1 rpm.
inline constexpr int32_t kCycleMicroseconds = 120'000'000;

// An ECU map: byte size, the point counts of its two axes, six header words, the vertical axis, the horizontal axis,
// then one row of cells for each vertical point. An object of this class always has the length that its counts call
// for.
class CalMapImage {
public:
    static constexpr size_t kHeaderWords = 9;

    // Bits of Modes(): the axis is not interpolated, the ECU takes the point below or above.
    static constexpr uint16_t kVerticalLower = 1;
    static constexpr uint16_t kHorizontalLower = 2;
    static constexpr uint16_t kVerticalUpper = 4;
    static constexpr uint16_t kHorizontalUpper = 8;

    // Nothing unless both counts are non-zero and agree with the table's length.
    static std::optional<CalMapImage> From(Table table);

    // A map with this one's six header words, the given axes (neither empty) and every cell 0.
    CalMapImage WithAxes(std::span<const uint16_t> vertical, std::span<const uint16_t> horizontal) const;

    size_t Rows() const { return table_[kRows]; }
    size_t Columns() const { return table_[kColumns]; }
    uint16_t Modes() const { return table_[kModes]; }
    void SetModes(uint16_t modes) { table_[kModes] = modes; }

    std::span<const uint16_t> VerticalAxis() const { return table_.Slice(kHeaderWords, Rows()); }
    std::span<const uint16_t> HorizontalAxis() const { return table_.Slice(kHeaderWords + Rows(), Columns()); }
    std::span<const uint16_t> Cells() const { return table_.Slice(FirstCell(), Rows() * Columns()); }
    uint16_t Cell(size_t row, size_t column) const { return table_[CellWord(row, column)]; }
    uint16_t& Cell(size_t row, size_t column) { return table_[CellWord(row, column)]; }

    bool HasShapeOf(const CalMapImage& other) const { return Rows() == other.Rows() && Columns() == other.Columns(); }
    // The other map must have this one's shape.
    void CopyAxes(const CalMapImage& other);

    const Table& AsTable() const { return table_; }

    friend bool operator==(const CalMapImage&, const CalMapImage&) = default;

private:
    enum Word : size_t { kRows = 1, kColumns, kModes };

    explicit CalMapImage(Table table) : table_(std::move(table)) {}
    size_t FirstCell() const { return kHeaderWords + Rows() + Columns(); }
    size_t CellWord(size_t row, size_t column) const;

    Table table_;
};

// Which axes have to be strictly increasing.
enum class Increasing { InterpolatedAxes, BothAxes };

// The map, if its length and its axes are sound.
std::optional<CalMapImage> CheckMapLayout(Table table, Increasing rule = Increasing::InterpolatedAxes);

}  // namespace tarvic
