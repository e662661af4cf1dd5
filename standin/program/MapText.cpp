/*
 * Turns the words of a map into a table of text and reads such a table back. Both ways rely on one
 * layout: nine header words with the row count in word 1 and the column count in word 2, the
 * vertical axis, the horizontal axis, then the cells row by row.
 */
#include "standin/program/MapText.h"

#include <algorithm>
#include <sstream>

#include "standin/host/Document.h"

namespace tarvic::standin {
namespace {

constexpr size_t kHeaderWords = 9;

std::optional<Words> ParseRow(std::string line) {
    std::ranges::replace(line, '|', ' ');
    std::istringstream numbers(line);
    Words row;
    // Blanks are skipped before the end test, so a trailing '\r' does no harm and a blank line
    // gives an empty row.
    for (int64_t number = 0; numbers >> std::ws && !numbers.eof();) {
        if (!(numbers >> number) || !kWordRange.Contains(number)) return std::nullopt;
        row.push_back(static_cast<uint16_t>(number));
    }
    return row;
}

}  // namespace

std::optional<std::string> MapText(const Words& map, const std::function<std::string(uint16_t)>& showCell) {
    if (map.size() < kHeaderWords) return std::nullopt;
    const size_t rows = map[1];
    const size_t columns = map[2];
    const size_t firstCell = kHeaderWords + rows + columns;
    // Two rows and three columns put the first cell at 9 + 2 + 3 = 14 and need exactly 20 words.
    if (map.size() != firstCell + rows * columns) return std::nullopt;

    std::string text = "      |";
    for (size_t column = 0; column < columns; ++column) text += Printf(" %8d", map[kHeaderWords + rows + column]);
    for (size_t row = 0; row < rows; ++row) {
        text += Printf("\r\n%5d |", map[kHeaderWords + row]);
        for (size_t column = 0; column < columns; ++column) {
            text += Printf(" %8s", showCell(map[firstCell + row * columns + column]).c_str());
        }
    }
    return text;
}

std::optional<Words> ParseMapText(const std::string& text, const Words& earlier) {
    std::vector<Words> rows;
    for (const std::string& line : Split(text, '\n')) {
        const auto row = ParseRow(line);
        // Lines after the horizontal axis start with their vertical point, hence one number more.
        if (!row || (!rows.empty() && !row->empty() && row->size() != rows[0].size() + 1)) return std::nullopt;
        if (!row->empty()) rows.push_back(*row);
    }
    if (rows.size() < 2 || earlier.size() < kHeaderWords) return std::nullopt;

    Words vertical;
    for (size_t row = 1; row < rows.size(); ++row) vertical.push_back(rows[row][0]);
    Words map = MapWords(vertical, rows[0], [&](size_t row, size_t column) { return rows[row + 1][column + 1]; });
    // Words 0 to 2 stay as MapWords made them, since the text may have other dimensions than the
    // earlier map.
    std::copy(earlier.begin() + 3, earlier.begin() + kHeaderWords, map.begin() + 3);
    return map;
}

}  // namespace tarvic::standin
