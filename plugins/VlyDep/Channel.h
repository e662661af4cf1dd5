#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "machine/ItemMachine.h"

namespace tarvic::dep {

// One of the ECU's recording channels. Its table is an OvershootChannelRecord.
struct Channel : ConfigItem {
    std::string pilotMap;
    uint16_t allowedAlarms = 0;

    // The host edits a map in the document itself, so a setting changes it before the user has confirmed anything. This
    // is what to put back; nothing outside a setting, or when the map could not be read.
    std::optional<Table> mapBeforeSetting;
};

// The homogeneity control of a channel's record, held against its pilot map and the host's variables.
Findings CheckChannelRecord(CHost& host, const Channel& channel, const Table& record);

}  // namespace tarvic::dep
