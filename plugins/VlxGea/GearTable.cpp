/*
 * Checks, converts and edits the word table that holds the gear settings. A table gets in only
 * through a format check, a conversion from the older layout or the built-in default, so the fixed
 * word offsets hold for the object's life. Salvage tries the conversion first, then mends the
 * length and checks the format, and falls back on the default.
 */
#include "VlxGea/GearTable.h"

#include <algorithm>
#include <span>

namespace tarvic::gea {
namespace {

constexpr std::array<uint16_t, 9> kSignature{8, 16, 18, 20, 22, 24, 26, 28, 30};
constexpr size_t kFirstInput = 17;
constexpr size_t kIdWords = 2;

// The older format has one engine speed for both directions, and nine ids of which the first five are still in use.
namespace older {
constexpr std::array<uint16_t, 10> kSignature{9, 16, 18, 20, 22, 24, 26, 28, 30, 32};
enum Word : size_t { kBlankingTime = 11, kRpm, kThrottle, kEndOfKeptInputs = 27, kFirstGear = 35 };
}  // namespace older

// The size test comes first because the subtraction is unsigned and would wrap on a shorter table.
// A table without gears passes too: 33 words leave 0, and 39 words make two gears.
bool HasFormat(const Table& table, std::span<const uint16_t> signature, size_t firstGear) {
    return table.size() >= firstGear && table.HasWords(table.size()) && table.HasHeader(signature) &&
           (table.size() - firstGear) % GearTable::kGearWords == 0;
}

Table EmptyTable() {
    Table table = SizedTable(kSignature);
    table.Resize(GearTable::kFirstGear);
    for (size_t word = kFirstInput; word < GearTable::kFirstGear; word += kIdWords) table.SetId(word, kNoVariable);
    return table;
}

}  // namespace

std::optional<GearTable> GearTable::From(Table table) {
    if (!HasFormat(table, kSignature, kFirstGear)) return std::nullopt;
    return GearTable(std::move(table));
}

std::optional<GearTable> GearTable::FromOlderFormat(const Table& older) {
    if (!HasFormat(older, older::kSignature, older::kFirstGear)) return std::nullopt;
    Table table = EmptyTable();
    table[kBlankingTime] = older[older::kBlankingTime];
    table[kDownshiftRpm] = table[kUpshiftRpm] = older[older::kRpm];
    // Words 13 to 26 have the same place in both formats: the throttle, the flags, two levels and
    // five ids. The last three ids stay at kNoVariable.
    table.Overwrite(kUpshiftThrottle, older.Slice(older::kThrottle, older::kEndOfKeptInputs - older::kThrottle));
    table.Append(older.Slice(older::kFirstGear, older.size() - older::kFirstGear));
    return GearTable(std::move(table));
}

GearTable GearTable::Default() {
    GearTable gears(EmptyTable());
    for (const auto [word, highest] : kShiftLimits) gears[word] = highest;
    gears.AddGear(kNeutral, {0, 0});
    return gears;
}

GearTable GearTable::Salvage(Table table) {
    if (auto converted = FromOlderFormat(table)) return std::move(*converted);
    if (table.size() < kFirstGear) {
        // Half an id is no variable: the whole one comes from the default.
        size_t kept = table.size();
        // With 20 words, 3 lie past word 17, so one is dropped and 19 are kept, which ends on a
        // whole id.
        if (kept > kFirstInput) kept -= (kept - kFirstInput) % kIdWords;
        Table completed = Default().table_;
        completed.Overwrite(0, table.Slice(0, kept));
        table = std::move(completed);
    }
    // A partial last gear is cut off: 40 words become 39, which is two gears.
    table.Resize(table.size() - (table.size() - kFirstGear) % kGearWords);
    return From(std::move(table)).value_or(Default());
}

void GearTable::Set(uint16_t flags, bool on) {
    table_[kFlags] = static_cast<uint16_t>(on ? table_[kFlags] | flags : table_[kFlags] & ~flags);
}

Gear GearTable::GearAt(size_t index) const {
    const auto words = table_.Slice(GearWord(index), kGearWords);
    return {.low = words[0], .high = words[1], .name = words[2]};
}

void GearTable::SetGear(size_t index, Gear gear) {
    table_.Overwrite(GearWord(index), std::array{gear.low, gear.high, gear.name});
}

void GearTable::AddGear(uint16_t name, Range positions) {
    table_.Append({ClampWord(positions.minimum, positions), ClampWord(positions.maximum, positions), name});
}

// A count above the present one changes nothing, so this can't add gears.
void GearTable::KeepGears(size_t count) { table_.Resize(GearWord(std::min(count, GearCount()))); }

}  // namespace tarvic::gea
