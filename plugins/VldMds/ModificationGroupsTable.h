#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "tables/Findings.h"
#include "tables/Table.h"

namespace tarvic::mds {

inline constexpr size_t kGroupCount = 3;

// A group of modification maps applies while its activation variable lies between two limits, in that variable's unit.
struct Limits {
    bool IsInverted() const { return maximum < minimum; }
    // Brings both into the range, then raises the maximum to the minimum: the check takes nothing else.
    Limits FittedTo(Range range) const;

    friend bool operator==(Limits, Limits) = default;

    uint16_t minimum = 0;
    uint16_t maximum = 0;
};

// The configuration table: size, header, the three activation variables, then the three pairs of limits. An object of
// this class always has the full length.
class ModificationGroupsTable {
public:
    // No group is enabled.
    ModificationGroupsTable();
    // Nothing for a table of another length.
    static std::optional<ModificationGroupsTable> From(Table table);

    bool HasHeader() const;

    bool IsEnabled(size_t group) const { return table_.HasId(IdWord(group)); }
    VariableId Variable(size_t group) const { return table_.Id(IdWord(group)); }
    void SetVariable(size_t group, VariableId id) { table_.SetId(IdWord(group), id); }
    // All groups are enabled, and on the same variable.
    bool SharesOneVariable() const;

    Limits LimitsOf(size_t group) const { return {table_[LimitsWord(group)], table_[LimitsWord(group) + 1]}; }
    void SetLimits(size_t group, Limits limits);

    // Puts the group on a variable, with its limits fitted to the range if that is known; no variable disables it.
    void Activate(size_t group, VariableId id, std::optional<Range> range);

    const Table& AsTable() const { return table_; }

private:
    enum Word : size_t { kVariables = 5, kLimits = 11, kWords = 17 };

    explicit ModificationGroupsTable(Table table) : table_(std::move(table)) {}
    static size_t IdWord(size_t group) { return kVariables + 2 * group; }
    static size_t LimitsWord(size_t group) { return kLimits + 2 * group; }

    Table table_;
};

// The name of the group's activation variable; nothing when the group is not enabled or the host does not know it.
std::optional<std::string> ActivationName(CHost& host, const ModificationGroupsTable& groups, size_t group);

// The group's lines for the report.
Findings CheckGroup(CHost& host, const ModificationGroupsTable& groups, size_t group);

// The table that the dialog opens on: the stored one, repaired if its check did not find it usable.
ModificationGroupsTable EditableGroups(CHost& host, Table stored, ConfigState state);

}  // namespace tarvic::mds
