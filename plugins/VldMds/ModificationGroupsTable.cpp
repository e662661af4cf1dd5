/*
 * Reads, checks and repairs the table that gives each group an activation variable and a pair of
 * limits. From admits a table by its length alone; the header is tested apart, so that a wrong
 * length and a wrong header can be reported differently. CheckGroup only reports, whereas
 * EditableGroups changes its own copy to give the dialog something it can work on.
 */
#include "VldMds/ModificationGroupsTable.h"

#include <algorithm>
#include <array>

#include "VldMds/resource.h"

namespace tarvic::mds {
namespace {

constexpr std::array<uint16_t, 4> kHeader{3, 4, 6, 8};

// Activating the group on the variable it already has serves to fit its limits to the range. A
// variable without a name cannot be offered, so the group is disabled instead.
void RepairGroup(CHost& host, ModificationGroupsTable& groups, size_t group) {
    if (const auto name = ActivationName(host, groups, group)) {
        groups.Activate(group, groups.Variable(group), host.GetVariableRange(*name));
    } else {
        groups.SetVariable(group, kNoVariable);
    }
}

}  // namespace

// In a range of 0 to 100, limits of 50 and 200 become 50 and 100, and inverted limits of 80 and 20
// become 80 and 80.
Limits Limits::FittedTo(Range range) const {
    const uint16_t low = ClampWord(minimum, range);
    return {low, std::max(low, ClampWord(maximum, range))};
}

ModificationGroupsTable::ModificationGroupsTable() {
    table_.Resize(kWords);
    table_.SetHeader(kHeader);
    for (size_t group = 0; group < kGroupCount; ++group) SetVariable(group, kNoVariable);
}

std::optional<ModificationGroupsTable> ModificationGroupsTable::From(Table table) {
    if (!table.HasWords(kWords)) return std::nullopt;
    return ModificationGroupsTable(std::move(table));
}

bool ModificationGroupsTable::HasHeader() const { return table_.HasHeader(kHeader); }

// One disabled group makes this false, so it is also false when no group is enabled.
bool ModificationGroupsTable::SharesOneVariable() const {
    for (size_t group = 0; group < kGroupCount; ++group) {
        if (!IsEnabled(group) || Variable(group) != Variable(0)) return false;
    }
    return true;
}

// For group 2 the pair goes to words 11 + 2 * 2 = 15 and 16, the last of the 17.
void ModificationGroupsTable::SetLimits(size_t group, Limits limits) {
    table_.Overwrite(LimitsWord(group), std::array{limits.minimum, limits.maximum});
}

// A disabled group gets limits of zero. With an unknown range the old limits stay, even if they
// are inverted.
void ModificationGroupsTable::Activate(size_t group, VariableId id, std::optional<Range> range) {
    SetVariable(group, id);
    if (!IsEnabled(group)) {
        SetLimits(group, {});
    } else if (range) {
        SetLimits(group, LimitsOf(group).FittedTo(*range));
    }
}

std::optional<std::string> ActivationName(CHost& host, const ModificationGroupsTable& groups, size_t group) {
    return groups.IsEnabled(group) ? host.GetVariableName(groups.Variable(group)) : std::nullopt;
}

// Limits are judged only against a known range; without one, even inverted limits bring no
// finding.
Findings CheckGroup(CHost& host, const ModificationGroupsTable& groups, size_t group) {
    Findings findings;
    if (!groups.IsEnabled(group)) return findings;
    const Limits limits = groups.LimitsOf(group);
    if (const auto name = ActivationName(host, groups, group); !name) {
        findings.AddError(IDS_UNKNOWN_VARIABLE);
    } else if (const auto range = host.GetVariableRange(*name)) {
        if (!range->Contains(limits.minimum) || !range->Contains(limits.maximum) || limits.IsInverted()) {
            findings.AddError(IDS_WRONG_LIMITS);
        }
    }
    return findings;
}

ModificationGroupsTable EditableGroups(CHost& host, Table stored, ConfigState state) {
    // The length counts too: the state can be older than the table, whose check is put off during an action.
    auto groups = ModificationGroupsTable::From(std::move(stored));
    if (!groups || state == ConfigState::FormatUnknown) return {};
    for (size_t group = 0; group < kGroupCount; ++group) {
        if (state == ConfigState::HasErrors && groups->IsEnabled(group)) RepairGroup(host, *groups, group);
        // Comes after the repair, which may just have disabled the group. The dialog tests the
        // limits of disabled groups as well at OK, so inverted leftovers would block it.
        if (!groups->IsEnabled(group)) groups->SetLimits(group, {});
    }
    return *groups;
}

}  // namespace tarvic::mds
