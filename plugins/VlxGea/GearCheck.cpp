/*
 * Checks a gear table against the gearbox it is meant for and collects the errors for the report.
 * The gear count is tested first, and a bad one ends the check. Gears, shift values and switch
 * flags are then tested independently, so one pass can report several errors. The switch input
 * comes last, and just when nothing else was found.
 */
#include "VlxGea/GearCheck.h"

#include <algorithm>
#include <optional>

#include "VlxGea/resource.h"

namespace tarvic::gea {
namespace {

using Error = std::optional<StringId>;

constexpr uint16_t kUnknownInterventions = 0x0300;

Error GearCountError(const Gearbox& gearbox, const GearTable& gears) {
    if (gears.GearCount() > gearbox.maximumGears) return IDS_TOO_MANY_GEARS;
    if (gears.GearCount() == 0) return IDS_NO_GEAR;
    return std::nullopt;
}

// Stops at the first bad gear, so the report gets one line however many are wrong.
Error FirstGearError(const Gearbox& gearbox, const GearTable& gears, Range positions) {
    for (size_t index = 0; index < gears.GearCount(); ++index) {
        const Gear gear = gears.GearAt(index);
        if (gear.name < kReverse || gear.name > gearbox.HighestName()) return IDS_BAD_GEAR_NAME;
        if (!positions.Contains(gear.low) || !positions.Contains(gear.high) || gear.IsInverted()) {
            return IDS_BAD_GEAR_POSITION;
        }
    }
    return std::nullopt;
}

void CheckShiftValues(const GearTable& gears, Findings& findings) {
    // One error stands for all limits that are exceeded; a value equal to its limit passes.
    if (std::ranges::any_of(kShiftLimits, [&](ShiftLimit limit) { return gears[limit.word] > limit.highest; })) {
        findings.AddError(IDS_BAD_SHIFT_VALUES);
    }
    if (gears.HasAny(kUnknownInterventions)) findings.AddError(IDS_UNKNOWN_INTERVENTION);
}

void CheckSwitchFlags(const Gearbox& gearbox, const GearTable& gears, Findings& findings) {
    if (gearbox.shiftSwitch.kind == kMissingInput) return findings.AddError(IDS_NO_SWITCH_INPUT);
    const uint16_t flags = gears[GearTable::kFlags];
    // The bits of kUnknownInterventions are left out here because CheckShiftValues reports them
    // already.
    if (flags & ~(kUnknownInterventions | gearbox.allowedFlags)) findings.AddError(IDS_FEATURE_NOT_ALLOWED);
    if ((flags & kSwitchTypes) == 0) findings.AddError(IDS_NO_SWITCH_TYPE);
    if ((flags & kSwitchTypes) == kSwitchTypes) findings.AddError(IDS_TWO_SWITCH_TYPES);
}

Error SwitchInputError(CHost& host, const Gearbox& gearbox, const GearTable& gears) {
    if (!gearbox.SuitsSwitch(gears[GearTable::kFlags] & kSwitchTypes)) return IDS_WRONG_SWITCH_TYPE;
    // The two levels matter to an analog switch alone, so other types skip the range test.
    if (!gears.HasAny(kAnalogSwitch)) return std::nullopt;
    const Range levels = InputRange(host, gearbox.shiftSwitch);
    if (!levels.Contains(gears[GearTable::kDownshiftLevel]) || !levels.Contains(gears[GearTable::kUpshiftLevel])) {
        return IDS_BAD_SHIFT_VALUES;
    }
    return std::nullopt;
}

}  // namespace

Findings CheckGearTable(CHost& host, const Gearbox& gearbox, const GearTable& gears) {
    Findings findings;
    const auto report = [&](Error error) {
        if (error) findings.AddError(*error);
    };

    report(GearCountError(gearbox, gears));
    // The gear loop runs up to GearCount, so it must not start with a count above the maximum.
    if (!findings.IsClean()) return findings;
    report(FirstGearError(gearbox, gears, InputRange(host, gearbox.position)));
    CheckShiftValues(gears, findings);
    CheckSwitchFlags(gearbox, gears, findings);
    // A clean result means that exactly one switch type is set, which SwitchInputError relies on.
    if (findings.IsClean()) report(SwitchInputError(host, gearbox, gears));
    return findings;
}

}  // namespace tarvic::gea
