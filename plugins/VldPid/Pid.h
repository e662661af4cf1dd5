#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "VldPid/PidRecord.h"
#include "machine/ItemMachine.h"
#include "tables/DefinitionText.h"

namespace tarvic::pid {

struct NamedVariable {
    VariableId id = kNoVariable;
    std::string name;
};

// The variables in which the ECU shows a regulator at work. Only the first two have a meaning here.
enum Operation : size_t { kSetPoint, kDelta, kOperationCount = 6 };

// One regulator. Its `config` is its PidConfigurationRecord.
struct Pid : ConfigItem {
    // --- From the descriptor
    std::string stateVariable;
    std::array<NamedVariable, kMapCount> maps;
    std::array<NamedVariable, kOperationCount> operations;
    DefinitionRecord hostItems;    // shown only while the regulator is activated
    DefinitionRecord dialogItems;  // bound to the looping target; there is a value for each

    // --- From the check of the record
    Findings recordFindings;
    std::optional<NamedVariable> loopingTarget;  // only a usable one
    std::optional<VariableId> boundTarget;       // what the dialog items were last bound to

    // --- The target map, which also changes and is checked by itself
    HostTable targetMap;
    ConfigState mapState = ConfigState::NotReceived;
    Findings mapFindings;
    CheckSchedule mapChecks;
};

// Reads the descriptor and all that it names; nothing if any of it fails.
std::optional<std::vector<Pid>> ReadPids(CHost& host, const std::string& descriptor);

// Puts "(PID1) " and so on in the label lines of the operation variables, by the hexadecimal number that ends each
// one's name. False for a name without one.
bool LabelPidVariables(CHost& host, std::span<const Pid> pids);

}  // namespace tarvic::pid
