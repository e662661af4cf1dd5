/*
 * Keeps word tables whose word 0 is their size in bytes, and carries a dialog's edits over to a
 * table that has changed meanwhile. Growth goes through Resize, which renews the size word. The
 * layout tests and repairs are interchangeable functions that Rebase takes from the dialog's
 * origin.
 */
#include "tables/Table.h"

#include <algorithm>
#include <stdexcept>

namespace tarvic {
namespace {

constexpr uint32_t kStoredNoVariable = 0xFFFF'0000;
// 32767 words, or 65534 bytes, the most that a 16-bit byte count can state for whole words.
constexpr size_t kMostWords = 0xFFFF / sizeof(uint16_t);

}  // namespace

std::span<const uint16_t> Table::Slice(size_t first, size_t count) const {
    // Subtracting, rather than adding first and count, keeps a huge count from overflowing past
    // the test.
    if (first > size() || count > size() - first) throw std::out_of_range("slice past the end of a table");
    return std::span(words_).subspan(first, count);
}

bool Table::HasHeader(std::span<const uint16_t> header) const {
    return size() > header.size() && std::ranges::equal(Slice(1, header.size()), header);
}

void Table::SetLong(size_t word, uint32_t value) {
    (*this)[word] = LowHalf(value);
    (*this)[word + 1] = HighHalf(value);
}

void Table::SetId(size_t word, VariableId id) {
    SetLong(word, id == kNoVariable ? kStoredNoVariable : static_cast<uint32_t>(id));
}

void Table::Overwrite(size_t first, std::span<const uint16_t> words) {
    for (const uint16_t word : words) (*this)[first++] = word;
}

void Table::Resize(size_t count) {
    if (count > kMostWords) throw std::length_error("table too long for its size word");
    words_.resize(count);
    if (!empty()) words_[0] = static_cast<uint16_t>(count * sizeof(uint16_t));
}

void Table::Append(std::span<const uint16_t> words) {
    // An empty table gets room for its size word first, so 8 words appended to it land in words 1
    // to 8 and the size word becomes 18.
    const size_t first = std::max<size_t>(size(), 1);
    const Words copy(words.begin(), words.end());  // they may be a slice of this table
    Resize(first + copy.size());
    Overwrite(first, copy);
}

Table SizedTable(std::span<const uint16_t> body) {
    Table table;
    table.Append(body);
    return table;
}

bool SameLength(const Table& found, const Table& now) { return found.size() == now.size(); }

bool SameSignature(const Table& found, const Table& now) {
    if (!SameLength(found, now)) return false;
    if (found.size() < 2) return true;
    // Word 1 is taken as the count of signature words after it: if it is 2, words 1 to 3 are
    // compared. The limit keeps a count that is too large inside the table.
    const size_t signature = std::min<size_t>(found.size(), 2 + size_t{found[1]});
    return std::equal(found.begin() + 1, found.begin() + static_cast<std::ptrdiff_t>(signature), now.begin() + 1);
}

bool SameDimensions(const Table& found, const Table& now) {
    if (!SameLength(found, now)) return false;
    return found.size() < 3 || (found[1] == now[1] && found[2] == now[2]);
}

TableRepair HeaderRepair(std::span<const uint16_t> header) {
    // The lambda owns a copy of the header, so it may outlive the span.
    return [header = Words(header.begin(), header.end())](const Table& table) -> std::optional<Table> {
        if (table.size() < 1 + header.size()) return std::nullopt;
        Table repaired = table;
        repaired.SetHeader(header);
        return repaired;
    };
}

TableRepair Chain(TableRepair first, TableRepair then) {
    // A missing repair is an empty function, which must not be called; the other then stands
    // alone, and two missing ones give an empty result.
    if (!first || !then) return first ? first : then;
    return [first = std::move(first), then = std::move(then)](const Table& table) -> std::optional<Table> {
        const auto repaired = first(table);
        return repaired ? then(*repaired) : std::nullopt;
    };
}

// Merges word by word. If the dialog opened on 5, 7, its user made that 6, 7, and the table is now
// 5, 9, the result is 6, 9. Where both changed a word, the user's value wins.
std::optional<Table> Rebase(const DialogOrigin& origin, const Table& edited, const Table& now) {
    const auto& [found, opened, sameLayout, repair] = origin;
    if (now == found) return edited;
    if (!sameLayout(found, now)) return std::nullopt;
    // The dialog may have opened on a repaired table, so the present one needs the same repair
    // before the two can be compared.
    const auto base = repair ? repair(now) : std::optional<Table>(now);
    if (!base || !sameLayout(opened, *base) || edited.size() != base->size()) return std::nullopt;
    Table rebased = *base;
    for (size_t word = 0; word < rebased.size(); ++word) {
        if (edited[word] != opened[word]) rebased[word] = edited[word];
    }
    return rebased;
}

}  // namespace tarvic
