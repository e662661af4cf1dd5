#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "tables/Findings.h"
#include "tables/Table.h"

namespace tarvic::vit {

// The five settings of a channel that the tuner changes through variables of their own, each named after the export
// that reports its change.
enum Watched : size_t { kAcm, kDcm, kTvd, kTmd, kTvf, kWatchedCount };

// Where the record names the scale inputs of one of the two speed limit maps.
struct LimitMapWords {
    size_t vertical;
    size_t horizontal;
};

// All that the ECU is told of a channel: the inputs of its limit maps and the values of its watched variables.
struct SpeedChannelRecord {
    static constexpr size_t kWords = 19;
    static constexpr std::array<uint16_t, 5> kHeader{4, 5, 7, 9, 11};
    static constexpr LimitMapWords kMinimumMap{.vertical = 6, .horizontal = 8};
    static constexpr LimitMapWords kMaximumMap{.vertical = 10, .horizontal = 12};

    // The word that holds each watched variable's value; the first two are stored the other way round.
    static constexpr std::array<size_t, kWatchedCount> kWatchedWord{15, 14, 16, 17, 18};
    static constexpr std::array kWatchedInRecordOrder{kDcm, kAcm, kTvd, kTmd, kTvf};
};

// The length and the header.
Findings CheckRecordFormat(const Table& record);

// The scale inputs of a record of the right format: each has to be a variable of one of the user lists in `lists`.
Findings CheckRecordInputs(CHost& host, const Table& record, uint32_t lists);

}  // namespace tarvic::vit
