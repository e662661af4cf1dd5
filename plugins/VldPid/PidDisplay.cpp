// The texts of set points and deltas. The host asks for one for every cell that it paints.
#include "VldPid/PidMachine.h"
#include "VldPid/resource.h"

namespace tarvic::pid {
namespace {

constexpr const char* kNothingToShow = "        ";

// Every value but 0, negative ones included, goes without the range check in FormatForTarget.
FormatMode ModeOf(int32_t mode) { return mode == 0 ? FormatMode::Checked : FormatMode::Unchecked; }

}  // namespace

// A map that belongs to no regulator gets the text of an inactive value, where the two functions
// below give blanks.
std::string CPidMachine::FormatMapSetPoint(VariableId map, int32_t value, int32_t mode) {
    const ItemPtr pid = Find(map, [](const Pid& p) { return p.maps[kTargetMap].id; });
    return pid ? FormatForTarget(*pid, value, ModeOf(mode)) : Ui().LoadResStringA(IDS_VALUE_INACTIVE);
}

std::string CPidMachine::FormatSetPoint(VariableId variable, int32_t value, int32_t mode) {
    const ItemPtr pid = FindByOperation(variable, kSetPoint);
    return pid ? FormatForTarget(*pid, value, ModeOf(mode)) : kNothingToShow;
}

std::string CPidMachine::FormatDelta(VariableId variable, int32_t value) {
    const ItemPtr pid = FindByOperation(variable, kDelta);
    return pid ? FormatForTarget(*pid, value, FormatMode::Unchecked) : kNothingToShow;
}

// The variable is first taken as the operation variable itself. Failing that, it is taken as a
// map, whose name leads to the input of the scale being painted; the proportional map's vertical
// scale, for one, leads to the set point. Null if neither way finds a regulator.
CPidMachine::ItemPtr CPidMachine::FindByOperation(VariableId variable, Operation operation) {
    const auto idOfOperation = [operation](const Pid& pid) { return pid.operations[operation].id; };
    if (ItemPtr pid = Find(variable, idOfOperation)) return pid;
    const auto map = host_.GetVariableName(variable);
    const auto input = map ? InputOfFormattedScale(host_, *map) : std::nullopt;
    return input ? Find(*input, idOfOperation) : nullptr;
}

std::string CPidMachine::FormatForTarget(const Pid& pid, int32_t value, FormatMode mode) {
    const auto target = pid.loopingTarget;
    if (!target) return Ui().LoadResStringA(IDS_VALUE_INACTIVE);
    if (mode == FormatMode::Checked) {
        // Both limits are allowed: with a range of 100 to 200, 99 is too low, 201 is too high, and
        // 100 and 200 are formatted.
        const Range range = host_.GetVariableRange(target->name).value_or(kWordRange);
        if (value < range.minimum) return Ui().LoadResStringA(IDS_VALUE_TOO_LOW);
        if (value > range.maximum) return Ui().LoadResStringA(IDS_VALUE_TOO_HIGH);
    }
    const auto text = host_.FormatVariableValueEx(target->name, value, mode);
    return text ? *text : Ui().LoadResStringA(IDS_VALUE_SYSTEM_ERROR);
}

}  // namespace tarvic::pid
