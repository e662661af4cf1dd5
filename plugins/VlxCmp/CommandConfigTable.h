#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "tables/Findings.h"
#include "tables/Table.h"

namespace tarvic::cmp {

// Names the two scale inputs of a command's pilot map. With neither, the ECU does not run the command.
struct CommandConfigTable {
    enum Word : size_t { kVerticalInput = 4, kHorizontalInput = 6, kWords = 8 };

    static constexpr std::array<uint16_t, 3> kHeader{2, 3, 5};
};

// The lines for the report. The host is asked whether it knows the inputs.
Findings CheckCommandTable(CHost& host, const Table& table);

// What the user is told of a command whose table is usable.
StringId ActivationText(const Table& table);

}  // namespace tarvic::cmp
