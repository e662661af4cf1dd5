#pragma once

#include <optional>

#include "standin/host/Ecu.h"

namespace tarvic::standin {

// Shows a map for a person to change, accept or refuse.
std::optional<Words> EditMap(CEcu& ecu, const Variable& map, VariableId vertical, VariableId horizontal);

}  // namespace tarvic::standin
