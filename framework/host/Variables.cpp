#include "host/Variables.h"

#include <array>
#include <utility>

namespace tarvic {
namespace {

struct LinkProperties {
    bool first;
    bool second;
};

LinkProperties ReadLinkProperties(CHost& host, const std::string& name) {
    return {host.GetVariableProperty23(name).value_or(1) != 0, host.GetVariableProperty24(name).value_or(1) != 0};
}

}  // namespace

bool HasAccessLevel(CHost& host, uint32_t atMost) {
    const auto level = host.GetAccessLevel();
    return level && *level <= atMost;
}

bool UserLists::Read(CHost& host, std::initializer_list<List> lists) {
    static constexpr std::array kConstants{
        std::pair{"VALUSER_LSTSEL", &UserLists::sel}, std::pair{"VALUSER_LSTSXC", &UserLists::sxc},
        std::pair{"VALUSER_LSTPIL", &UserLists::pil}, std::pair{"VALUSER_LSTPID", &UserLists::pid},
        std::pair{"VALUSER_LSTRME", &UserLists::rme}, std::pair{"VALUSER_LSTRXC", &UserLists::rxc},
        std::pair{"VALUSER_LSTINF", &UserLists::inf}};

    bool complete = true;
    for (const List list : lists) {
        const auto [constant, mask] = kConstants[list];
        this->*mask = static_cast<uint32_t>(host.GetConstantValue(constant).value_or(0));
        if (this->*mask == 0) complete = false;
    }
    return complete;
}

std::optional<std::string> NameIfListed(CHost& host, VariableId id, uint32_t lists) {
    auto name = host.GetVariableName(id);
    if (!name || !(host.GetVariableListMask(*name).value_or(0) & lists)) return std::nullopt;
    return name;
}

std::optional<std::string> FindActionVariable(CHost& host, const std::string& action) {
    if (auto name = host.GetFunctionVariableName(action); name && host.VariableExists(*name)) return name;
    const size_t underscore = action.find('_');
    if (underscore == std::string::npos) return std::nullopt;
    std::string name = action.substr(underscore + 1);
    if (!host.VariableExists(name)) return std::nullopt;
    return name;
}

void LinkVariable(CHost& host, const std::string& name) {
    const auto [first, second] = ReadLinkProperties(host, name);
    if (!first && !second) host.SendVariableMode3(name);
}

void UnlinkVariable(CHost& host, const std::string& name) {
    const auto [first, second] = ReadLinkProperties(host, name);
    if (first && second) host.SendVariableMode1(name);
}

bool ReplaceLabelLines(CHost& host, const std::string& name, const std::string& text) {
    const auto lines = host.ReadLabelLines(name);
    return lines && host.WriteLabelLines(name, NameList(lines->size(), text));
}

std::optional<VariableId> InputOfFormattedScale(CHost& host, const std::string& map) {
    if (!host.VariableExists(map) || host.GetVariableKind(map) != kMapKind) return std::nullopt;
    const auto position = host.GetMapCellPosition(map);
    if (!position || (position->first == -1) == (position->second == -1)) return std::nullopt;

    const bool variant = host.GetMapInputVariant(map).value_or(0) != 0;
    if (position->first == -1) return variant ? host.GetMapVerticalInputVariant(map) : host.GetMapVerticalInput(map);
    return variant ? host.GetMapHorizontalInputVariant(map) : host.GetMapHorizontalInput(map);
}

}  // namespace tarvic
