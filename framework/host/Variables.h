// Short conversations with the host that several plug-ins hold in the same way.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "host/Host.h"

namespace tarvic {

inline constexpr uint32_t kFullRightsLevel = 4;

// False too when the level cannot be read.
bool HasAccessLevel(CHost& host, uint32_t atMost);

// The masks of the host's user lists, named after their constants "VALUSER_LSTSEL" and so on; 0 when not read.
struct UserLists {
    enum List { Sel, Sxc, Pil, Pid, Rme, Rxc, Inf };

    // Asks for the masks in the given order; true when none of them is 0.
    bool Read(CHost& host, std::initializer_list<List> lists);

    uint32_t sel = 0;
    uint32_t sxc = 0;
    uint32_t pil = 0;
    uint32_t pid = 0;
    uint32_t rme = 0;
    uint32_t rxc = 0;
    uint32_t inf = 0;
};

// The name of the variable, provided that it belongs to one of the lists.
std::optional<std::string> NameIfListed(CHost& host, VariableId id, uint32_t lists);

// The variable that an action works on: the one its host function names, or else what follows the first '_' of the
// action's name. Either has to exist.
std::optional<std::string> FindActionVariable(CHost& host, const std::string& action);

// Sends mode 3 for a variable whose two link properties are both 0, as is done when a machine connects.
void LinkVariable(CHost& host, const std::string& name);
// Sends mode 1 for a variable whose two link properties are both set or unreadable, as is done when it disconnects.
void UnlinkVariable(CHost& host, const std::string& name);

// Replaces the variable's label line in each of the host's languages.
bool ReplaceLabelLines(CHost& host, const std::string& name, const std::string& text);

// While the host formats a point on one of a map's scales: the input of that scale. Nothing for a cell of the map's
// body, or for a variable that is no map.
std::optional<VariableId> InputOfFormattedScale(CHost& host, const std::string& map);

}  // namespace tarvic
