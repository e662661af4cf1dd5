#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VlxXcan/XcanFrame.h"
#include "ui/Ui.h"

namespace tarvic::xcan {

// A bus speed, or a special type on which the ECU emits a dashboard's frames by itself, besides the user's.
struct BusType {
    struct Reservation {
        Range identifiers;
        StringId refusal;
    };

    bool IsSpeed() const { return word != 0 && !reserved; }
    // One of the frames would be emitted under an identifier that the ECU uses for its own.
    bool ConflictsWith(const Frames& frames) const;

    uint16_t word;  // one bit, or 0 for a bus that is not activated
    StringId name;
    std::optional<Reservation> reserved;
};

using BusTypes = std::vector<BusType>;

inline constexpr uint16_t kAllBusTypes = 0xFF00;

// "Not activated", then the types among `supported`, in the order in which the user is offered them.
BusTypes SupportedBusTypes(uint16_t supported);
std::optional<int> FindBusType(const BusTypes& types, uint16_t word);
std::vector<std::wstring> BusTypeNames(const CUi& ui, const BusTypes& types);

}  // namespace tarvic::xcan
