/*
 * Builds the list of regulators from a descriptor and marks their operation variables with the
 * regulator's number. ReadPids reads the ids and both definition texts, then lets ReadPid resolve
 * each regulator's ids and adds the records that belong to it. It is all or nothing: a single id
 * that cannot be resolved yields no list.
 */
#include "VldPid/Pid.h"

#include <algorithm>
#include <utility>

namespace tarvic::pid {
namespace {

// The descriptor is this head, then these ids for each regulator.
enum HeadInt : size_t { kItemText = 1, kDialogText, kHeadInts };
// Positions within one regulator's ids. Maps start at 2 and operations at 2 + kMapCount, so a
// change to either count changes the descriptor's expected length.
enum PidInt : size_t {
    kState,
    kRecord,
    kFirstMap,
    kFirstOperation = kFirstMap + kMapCount,
    kPidInts = kFirstOperation + kOperationCount,
};

bool Resolve(CHost& host, VariableId id, NamedVariable& variable) {
    variable.id = id;
    return ResolveName(host, id, variable.name);
}

std::optional<Pid> ReadPid(CHost& host, const Ints& ids) {
    Pid pid;
    if (!ResolveName(host, ids[kState], pid.stateVariable) || !pid.config.Open(host, ids[kRecord]) ||
        !pid.targetMap.Open(host, ids[kFirstMap])) {
        return std::nullopt;
    }
    // The target map was opened above and already has its name, so the loop starts at the
    // proportional map.
    pid.maps[kTargetMap] = {ids[kFirstMap], pid.targetMap.name};
    for (size_t map = kProportionalMap; map < kMapCount; ++map) {
        if (!Resolve(host, ids[kFirstMap + map], pid.maps[map])) return std::nullopt;
    }
    for (size_t operation = 0; operation < kOperationCount; ++operation) {
        if (!Resolve(host, ids[kFirstOperation + operation], pid.operations[operation])) return std::nullopt;
    }
    return pid;
}

// Lets later code pair items with values by index; surplus values do no harm.
bool HasValueForEachDialogItem(const DefinitionRecord& record) {
    return record.values.size() >= record.dlgItems.size();
}

// A regulator's record stands at its index, and has that index as its condition. Without one it has no items.
DefinitionRecord RecordOf(const DefinitionRecords& records, size_t index) {
    const bool found = index < records.size() && std::cmp_equal(records[index].condition, index);
    // The comparison is by mathematical value, so a negative condition never matches an index.
    return found ? records[index] : DefinitionRecord();
}

// The digits after the last underscore are read as hexadecimal: a name ending in "_1F" gives 31,
// and its label then starts with "(PID32) ".
std::optional<uint32_t> NumberInName(const std::string& name) {
    const size_t underscore = name.rfind('_');
    if (underscore == std::string::npos) return std::nullopt;
    return ParseInteger("0x" + name.substr(underscore + 1));
}

}  // namespace

std::optional<std::vector<Pid>> ReadPids(CHost& host, const std::string& descriptor) {
    const auto ids = ReadListDescriptor(host, descriptor, kHeadInts, kPidInts);
    if (!ids) return std::nullopt;
    const auto items = ReadDefinitions(host, ids->head[kItemText], DefinitionGrammar::ItemsAndDialogs);
    if (!items) return std::nullopt;
    const auto dialogs = ReadDefinitions(host, ids->head[kDialogText], DefinitionGrammar::ItemsAndDialogs);
    if (!dialogs || !std::ranges::all_of(*dialogs, HasValueForEachDialogItem)) return std::nullopt;

    std::vector<Pid> pids;
    for (const Ints& pidIds : ids->items) {
        auto pid = ReadPid(host, pidIds);
        if (!pid) return std::nullopt;
        // Until the regulator is added, the size of the list is its index.
        pid->hostItems = RecordOf(*items, pids.size());
        pid->dialogItems = RecordOf(*dialogs, pids.size());
        pids.push_back(std::move(*pid));
    }
    return pids;
}

bool LabelPidVariables(CHost& host, std::span<const Pid> pids) {
    for (size_t operation = 0; operation < kOperationCount; ++operation) {
        for (const Pid& pid : pids) {
            const std::string& name = pid.operations[operation].name;
            const auto number = NumberInName(name);
            // Labels replaced before the failure stay replaced.
            if (!number) return false;
            ReplaceLabelLines(host, name, Printf("(PID%u) ", *number + 1));
        }
    }
    return true;
}

}  // namespace tarvic::pid
