/*
 * Decides from a pilot map's cells whether a channel records minima, maxima or nothing, and builds
 * replacement maps when an input changes. ParseMap first trims the image to the size its own
 * counts call for. A new data input leaves one empty cell; a new condition keeps the first column.
 */
#include "VlyDep/PilotMap.h"

#include <algorithm>
#include <array>
#include <utility>

#include "tables/CalMapImage.h"

namespace tarvic::dep {
namespace {

enum Word : size_t { kRows = 1, kColumns, kModes };

// Words beyond the last cell do no harm.
std::optional<CalMapImage> ParseMap(Table image) {
    if (image.size() < CalMapImage::kHeaderWords) return std::nullopt;
    const uint64_t rows = image[kRows];
    const uint64_t columns = image[kColumns];
    // Summed in 64 bits: 65535 rows by 65535 columns, with scales and header, would overflow 32.
    const uint64_t words = CalMapImage::kHeaderWords + rows + columns + rows * columns;
    if (words < image.size()) image.Resize(static_cast<size_t>(words));
    return CalMapImage::From(std::move(image));
}

// The row offset uses the map's full width, even when fewer columns are examined.
bool HasOvershoot(const CalMapImage& map, size_t row, size_t columns) {
    return std::ranges::any_of(map.Cells().subspan(row * map.Columns(), columns), [](uint16_t c) { return c != 0; });
}

// Both bits are the host's: on a rebuilt map, the first calls for the second.
uint16_t RebuiltModes(uint16_t modes) { return modes & 0x80 ? modes | 0x40 : modes; }

}  // namespace

MapKind AnalysePilotMap(const Table& image, VariableId condition) {
    const auto map = ParseMap(image);
    if (!map || map->Rows() > 2) return MapKind::Inconsistent;
    if (map->Rows() == 1) return HasOvershoot(*map, 0, map->Columns()) ? MapKind::Inconsistent : MapKind::Nothing;

    // Without a condition, an overshoot in the second column is ignored.
    const size_t columns = condition == kNoVariable ? 1 : map->Columns();
    const bool low = HasOvershoot(*map, 0, columns);
    const bool high = HasOvershoot(*map, 1, columns);
    // Equal means overshoots in both rows or in neither; neither case names one side to record.
    if (low == high) return MapKind::Inconsistent;
    return low ? MapKind::Minimum : MapKind::Maximum;
}

std::optional<Table> BlankPilotMap(const Table& image, uint16_t dataPoint, uint16_t conditionPoint) {
    if (image.size() < CalMapImage::kHeaderWords) return std::nullopt;
    Table blank = SizedTable(image.Slice(1, CalMapImage::kHeaderWords - 1));
    blank[kRows] = blank[kColumns] = 1;
    blank[kModes] = RebuiltModes(image[kModes]);
    // Completes the 1 by 1 map with its two scale points and a zero cell, which AnalysePilotMap
    // reports as Nothing.
    blank.Append({dataPoint, conditionPoint, 0});
    return blank;
}

std::optional<Table> NarrowedPilotMap(const Table& image, uint16_t conditionPoint) {
    const auto map = ParseMap(image);
    if (!map) return std::nullopt;
    CalMapImage narrowed = map->WithAxes(map->VerticalAxis(), std::array{conditionPoint});
    narrowed.SetModes(RebuiltModes(map->Modes()));
    // The rows survive, so overshoots in the first column keep their low or high side.
    for (size_t row = 0; row < map->Rows(); ++row) narrowed.Cell(row, 0) = map->Cell(row, 0);
    return narrowed.AsTable();
}

}  // namespace tarvic::dep
