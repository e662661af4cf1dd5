/*
 * Wraps a raw word table as a two-axis map, refusing a table whose length disagrees with its point
 * counts. Maps are built through From, so the accessors slice axes and cells without testing the
 * length again. CheckMapLayout adds a test of the axes' order on top of that.
 */
#include "tables/CalMapImage.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace tarvic {

std::optional<CalMapImage> CalMapImage::From(Table table) {
    if (table.size() < kHeaderWords || !table.HasWords(table.size())) return std::nullopt;
    const uint64_t rows = table[kRows];
    const uint64_t columns = table[kColumns];
    // The 64-bit counts keep the product from overflowing. A map of 2 rows and 3 columns needs 9 +
    // 2 + 3 + 6 = 20 words.
    if (rows == 0 || columns == 0 || table.size() != kHeaderWords + rows + columns + rows * columns)
        return std::nullopt;
    return CalMapImage(std::move(table));
}

CalMapImage CalMapImage::WithAxes(std::span<const uint16_t> vertical, std::span<const uint16_t> horizontal) const {
    Table table = SizedTable(table_.Slice(1, kHeaderWords - 1));
    table.Append(vertical);
    table.Append(horizontal);
    table.Resize(table.size() + vertical.size() * horizontal.size());
    // The header copied above still carries this map's counts; until both are replaced, From would
    // measure against the wrong shape.
    table[kRows] = static_cast<uint16_t>(vertical.size());
    table[kColumns] = static_cast<uint16_t>(horizontal.size());
    return From(std::move(table)).value();
}

void CalMapImage::CopyAxes(const CalMapImage& other) {
    if (!HasShapeOf(other)) throw std::invalid_argument("axes of a map of another shape");
    table_.Overwrite(kHeaderWords, other.table_.Slice(kHeaderWords, Rows() + Columns()));
}

size_t CalMapImage::CellWord(size_t row, size_t column) const {
    if (row >= Rows() || column >= Columns()) throw std::out_of_range("cell outside a map");
    return FirstCell() + row * Columns() + column;
}

std::optional<CalMapImage> CheckMapLayout(Table table, Increasing rule) {
    auto map = CalMapImage::From(std::move(table));
    if (!map) return std::nullopt;

    const auto isSound = [&](std::span<const uint16_t> axis, uint16_t steppedModes) {
        if (rule == Increasing::InterpolatedAxes && (map->Modes() & steppedModes)) return true;
        // Equal neighbours fail too: 10, 20, 20 is refused. An axis of one point passes.
        return std::ranges::adjacent_find(axis, std::greater_equal()) == axis.end();
    };
    if (!isSound(map->VerticalAxis(), CalMapImage::kVerticalLower | CalMapImage::kVerticalUpper) ||
        !isSound(map->HorizontalAxis(), CalMapImage::kHorizontalLower | CalMapImage::kHorizontalUpper)) {
        return std::nullopt;
    }
    return map;
}

}  // namespace tarvic
