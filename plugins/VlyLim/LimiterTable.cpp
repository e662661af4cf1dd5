/*
 * Checks a limiter table and brings older ones into the present layout. CheckLimiterTable reads
 * fixed positions without testing the length, so a table goes through InPresentFormat first, whose
 * fallback must have the present length itself.
 */
#include "VlyLim/LimiterTable.h"

namespace tarvic::lim {

using enum LimiterTable::Word;

Findings CheckLimiterTable(const Table& table, uint16_t allowedTargets,
                           const std::function<bool(VariableId)>& isKnownVariable) {
    Findings findings;
    if (!table.HasHeader(LimiterTable::kHeader)) findings.AddError(IDS_UNKNOWN_STRUCTURE);
    // A stored target of 3 where only 1 is allowed leaves bit 2, an error. A target of 0 passes
    // here and is caught by the next line.
    if (table[kTarget] & ~allowedTargets) findings.AddError(IDS_UNKNOWN_TARGET);
    if (table[kTarget] == 0) findings.AddError(IDS_NO_TARGET);
    for (const MapInput& input : kMapInputs) {
        if (table.HasId(input.word) && !isKnownVariable(table.StoredId(input.word))) findings.AddError(input.unknown);
    }
    return findings;
}

std::optional<Table> FromOlderFormat(const Table& older) {
    // Both hold the target and six values, then one id, which is dropped. The later one adds the hysteresis.
    constexpr std::array<uint16_t, 2> kOlderHeader{1, 9};
    constexpr size_t kOlderTarget = 3;
    constexpr size_t kOlderHysteresis = 12;
    constexpr uint16_t kDefaultHysteresis = 500;

    // The earlier format has 12 words, the later one 13, with the hysteresis last.
    const bool hasHysteresis = older.HasWords(kOlderHysteresis + 1);
    if (!(hasHysteresis || older.HasWords(kOlderHysteresis)) || !older.HasHeader(kOlderHeader)) return std::nullopt;

    Table table;
    table.Resize(kWords);
    table.SetHeader(LimiterTable::kHeader);
    // Copies 16 - 9 = 7 words, the target and six values, from words 3 to 9 into words 9 to 15.
    table.Overwrite(kTarget, older.Slice(kOlderTarget, kHysteresis - kTarget));
    table[kHysteresis] = hasHysteresis ? older[kOlderHysteresis] : kDefaultHysteresis;
    for (const MapInput& input : kMapInputs) table.SetId(input.word, kNoVariable);
    return table;
}

Table InPresentFormat(const Table& table, const Table& fallback) {
    if (table.HasWords(kWords)) return table;
    return FromOlderFormat(table).value_or(fallback);
}

uint16_t AllowedTarget(uint16_t stored, uint16_t allowedTargets) {
    // A stored 3 with only 2 allowed gives 2. A stored 1 shares no bit with 2, so the choice falls
    // to the line below.
    if (const uint16_t allowedPart = stored & allowedTargets) return allowedPart;
    return allowedTargets & kIgnition ? kIgnition : kInjection;
}

}  // namespace tarvic::lim
