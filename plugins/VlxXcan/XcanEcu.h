#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VlxXcan/XcanConfigTable.h"
#include "host/Variables.h"

namespace tarvic::xcan {

struct XcanCapabilities {
    uint16_t mostFrames = 0;
    uint16_t busTypes = 0;  // one bit for each type supported
    MaskType maskType;
};

struct XcanDescriptor {
    // A variable that reception frames can fill, and the one that holds its init and error value.
    struct Pair {
        VariableId reception;
        VariableId initValue;
    };

    VariableId tableA;
    VariableId tableB;
    XcanCapabilities capabilities;
    std::vector<Pair> pairs;
};

// Nothing when it cannot be read, or describes an ECU of an unknown kind.
std::optional<XcanDescriptor> ReadXcanDescriptor(CHost& host, const std::string& name);

// What one ECU offers its auxiliary bus. None of it changes while a document is open.
struct XcanEcu {
    // False when one of the variables has no name.
    bool NamePairs(CHost& host, const std::vector<XcanDescriptor::Pair>& pairs);
    // Labels each one with its number, counted from 1. False when its name does not end in that, counted from 0.
    bool LabelReceptionVariables(CHost& host) const;

    uint32_t EmissionLists() const { return lists.sel | lists.inf | lists.rme; }
    bool CanEmit(CHost& host, VariableId id) const;
    bool CanReceive(CHost& host, VariableId id) const;
    // Leaves the frame with no ids but those that this ECU can use. True when that has cost it a variable.
    bool DropUnknownVariables(CHost& host, XcanFrame& frame) const;

    XcanCapabilities capabilities;
    UserLists lists;
    // One entry for each pair.
    std::vector<VariableId> receptionIds;
    NameList receptionNames;
    NameList initValueNames;
};

}  // namespace tarvic::xcan
