#include "VlxXcan/BusTypes.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "VlxXcan/resource.h"

namespace tarvic::xcan {
namespace {

constexpr BusType::Reservation kDashboardFrames{{0x300, 0x303}, IDS_RESERVED_BY_DASHBOARD};
constexpr BusType::Reservation kExtensionFrames{{0x308, 0x30F}, IDS_RESERVED_BY_EXTENSION};

constexpr std::array kBusTypes{
    BusType{0, IDS_BUS_OFF},
    BusType{0x0800, IDS_BUS_125_KBITS},
    BusType{0x1000, IDS_BUS_250_KBITS},
    BusType{0x2000, IDS_BUS_500_KBITS},
    BusType{0x4000, IDS_BUS_1_MBIT},
    BusType{0x8000, IDS_BUS_ORDANE, kDashboardFrames},
    BusType{0x0200, IDS_BUS_VENTEL, kDashboardFrames},
    BusType{0x0400, IDS_BUS_EXTENSION, kExtensionFrames},
    BusType{0x0100, IDS_BUS_REDUCED_EXTENSION, kExtensionFrames},
};

}  // namespace

bool BusType::ConflictsWith(const Frames& frames) const {
    return reserved && std::ranges::any_of(frames, [this](const XcanFrame& frame) {
               return frame.emission && !frame.extended && reserved->identifiers.Contains(frame.identifier);
           });
}

BusTypes SupportedBusTypes(uint16_t supported) {
    BusTypes types;
    std::ranges::copy_if(kBusTypes, std::back_inserter(types),
                         [supported](const BusType& type) { return (type.word & ~supported) == 0; });
    return types;
}

std::optional<int> FindBusType(const BusTypes& types, uint16_t word) {
    const auto found = std::ranges::find(types, word, &BusType::word);
    if (found == types.end()) return std::nullopt;
    return static_cast<int>(found - types.begin());
}

std::vector<std::wstring> BusTypeNames(const CUi& ui, const BusTypes& types) {
    std::vector<std::wstring> names;
    for (const BusType& type : types) names.push_back(ui.LoadResString(type.name));
    return names;
}

}  // namespace tarvic::xcan
