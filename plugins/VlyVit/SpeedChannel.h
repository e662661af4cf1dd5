#pragma once

#include <array>
#include <optional>
#include <string>

#include "VlyVit/SpeedChannelRecord.h"
#include "machine/ItemMachine.h"

namespace tarvic::vit {

// One speed measurement. Its `config` is a SpeedChannelRecord.
struct SpeedChannel : ConfigItem {
    // What the descriptor lists of each channel.
    enum Slot : size_t {
        kSensor,
        kFirstLinked,
        kSecondLinked,
        kRecord,
        kMinimumMap,
        kMaximumMap,
        kFirstWatched,
        kSlots = kFirstWatched + size_t{kWatchedCount},
    };

    // Finds the names of the channel's variables, all of which have to exist, and reads its record.
    static std::optional<SpeedChannel> Read(CHost& host, const Ints& ids);

    // The state is that of the last check, and the record may have been read again since.
    bool HasFormat() const { return CheckRecordFormat(config.words).IsClean(); }
    // The input that the record names at that word; none unless the channel is usable.
    VariableId Input(size_t word) const;
    // The variables that are switched on and off with the channel.
    NameList SwitchedVariables() const;

    VariableId sensor = kNoVariable;
    std::string firstLinked;
    std::string secondLinked;
    std::string minimumMap;
    std::string maximumMap;
    std::array<std::string, kWatchedCount> watched;

    bool mirrorReady = false;  // the watched variables have been given the record's values
    bool writeFailed = false;  // `config` holds a watched value that the host's record lacks
    OwnWriteMark ownWrite;
};

}  // namespace tarvic::vit
