/*
 * Judges a channel's record in two steps: first its length and header, then the inputs it names.
 * The second reads fixed words, so it needs a record that has passed the first.
 */
#include "VlyVit/SpeedChannelRecord.h"

#include "VlyVit/resource.h"
#include "host/Variables.h"

namespace tarvic::vit {

Findings CheckRecordFormat(const Table& record) {
    using Record = SpeedChannelRecord;
    return TableFormat{Record::kWords, Record::kHeader, IDS_UNKNOWN_CONFIGURATION, IDS_UNKNOWN_STRUCTURE}.Check(record);
}

Findings CheckRecordInputs(CHost& host, const Table& record, uint32_t lists) {
    Findings findings;
    const auto check = [&](size_t input, StringId unknown) {
        // A word that names no input passes. Each unlisted input adds an error of its own, so one
        // check can yield four.
        if (record.HasId(input) && !NameIfListed(host, record.Id(input), lists)) findings.AddError(unknown);
    };
    check(SpeedChannelRecord::kMinimumMap.vertical, IDS_UNKNOWN_MINIMUM_VERTICAL);
    check(SpeedChannelRecord::kMinimumMap.horizontal, IDS_UNKNOWN_MINIMUM_HORIZONTAL);
    check(SpeedChannelRecord::kMaximumMap.vertical, IDS_UNKNOWN_MAXIMUM_VERTICAL);
    check(SpeedChannelRecord::kMaximumMap.horizontal, IDS_UNKNOWN_MAXIMUM_HORIZONTAL);
    return findings;
}

}  // namespace tarvic::vit
