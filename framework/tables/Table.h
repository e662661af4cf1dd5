#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>

#include "base/Bits.h"
#include "host/Block.h"

namespace tarvic {

// A table of 16-bit words, word 0 being its byte size. Tables come from files and from a serial line: test the length
// before using a word. An access past the end throws, as a last line of defence.
class Table {
public:
    Table() = default;
    Table(Words words) : words_(std::move(words)) {}
    Table(std::initializer_list<uint16_t> words) : words_(words) {}

    size_t size() const { return words_.size(); }
    bool empty() const { return words_.empty(); }
    Words::const_iterator begin() const { return words_.begin(); }
    Words::const_iterator end() const { return words_.end(); }

    uint16_t operator[](size_t word) const { return words_.at(word); }
    uint16_t& operator[](size_t word) { return words_.at(word); }
    std::span<const uint16_t> Slice(size_t first, size_t count) const;

    // The length is `count` words, and word 0 says so.
    bool HasWords(size_t count) const { return !empty() && size() == count && words_[0] / sizeof(uint16_t) == count; }

    // A configuration table's format signature begins at word 1: its number of variable ids, then their positions.
    bool HasHeader(std::span<const uint16_t> header) const;
    void SetHeader(std::span<const uint16_t> header) { Overwrite(1, header); }

    // Two words, low half first.
    uint32_t Long(size_t word) const { return JoinHalves((*this)[word], (*this)[word + 1]); }
    void SetLong(size_t word, uint32_t value);

    // An id whose low half is 0 stands for no variable, whatever its high half; the absence is stored as 0xFFFF0000.
    bool HasId(size_t word) const { return (*this)[word] != 0; }
    VariableId Id(size_t word) const { return HasId(word) ? StoredId(word) : kNoVariable; }
    VariableId StoredId(size_t word) const { return static_cast<VariableId>(Long(word)); }
    void SetId(size_t word, VariableId id);

    void Overwrite(size_t first, std::span<const uint16_t> words);

    // These keep word 0 true.
    void Resize(size_t count);
    void Append(std::span<const uint16_t> words);
    void Append(std::initializer_list<uint16_t> words) { Append(std::span(words)); }

    friend bool operator==(const Table&, const Table&) = default;

private:
    Words words_;
};

// A table of the given words behind their size word.
Table SizedTable(std::span<const uint16_t> body);

// Whether two tables of one length lay their words out alike. Besides the length, the words that decide where the
// others sit are a configuration table's signature (its number of variable ids, then their positions) and a map's
// dimensions.
using LayoutTest = bool (*)(const Table& found, const Table& now);
bool SameLength(const Table& found, const Table& now);
bool SameSignature(const Table& found, const Table& now);
bool SameDimensions(const Table& found, const Table& now);

// What a dialog does to a table before it shows it: a conversion from an older format, a repair, a fit into the
// ranges, a completion. Nothing when it cannot be done to that table.
using TableRepair = std::function<std::optional<Table>(const Table&)>;

// A dialog's repair that puts the table's header right, from word 1 on.
TableRepair HeaderRepair(std::span<const uint16_t> header);

// One repair, then the other, on what the first made. Either may be none.
TableRepair Chain(TableRepair first, TableRepair then);

// What a confirmed dialog writes. It `found` the table as the host held it, and `opened` on that table or on its
// `repair`. When the host still holds the table that it found, its whole result. Else the repair is done again to the
// table as it is `now`, and the words in which the result differs from what the dialog opened on are put into that:
// the host's change, the repair and the user's change are all kept. So a dialog confirmed after another writes what
// its own user changed, and puts back nothing that the other confirmed. Nothing when the layouts no longer agree, or
// the repair cannot be done: a word of one would then land in another place of the other.
struct DialogOrigin {
    Table found;
    Table opened;
    LayoutTest sameLayout = SameSignature;
    TableRepair repair;  // none: the dialog opened on the table as it found it
};
std::optional<Table> Rebase(const DialogOrigin& origin, const Table& edited, const Table& now);

}  // namespace tarvic
