#include "VlxGea/GearRepair.h"

#include <algorithm>
#include <optional>

namespace tarvic::gea {
namespace {

// A range that the host refuses is not known, and the limits are not held to a guess of it.
void RepairGears(GearTable& gears, const Gearbox& gearbox, std::optional<Range> positions) {
    gears.KeepGears(gearbox.maximumGears);
    for (size_t index = 0; index < gears.GearCount(); ++index) {
        Gear gear = gears.GearAt(index);
        gear.high = ClampWord(gear.high, positions.value_or(kWordRange));
        gear.low = std::min(ClampWord(gear.low, positions.value_or(kWordRange)), gear.high);
        gear.name = gear.name < kReverse ? kNeutral : std::min(gear.name, gearbox.HighestName());
        gears.SetGear(index, gear);
    }
    // A gear made afresh spans the millivolts that the check holds it to.
    if (gears.GearCount() == 0) gears.AddGear(kNeutral, positions.value_or(kMillivolts));
}

void RepairFlags(GearTable& gears, const Gearbox& gearbox) {
    gears[GearTable::kFlags] &= gearbox.allowedFlags;
    const uint16_t type = gears[GearTable::kFlags] & kSwitchTypes;
    if (CountBits16(type) == 1 && gearbox.SuitsSwitch(type)) return;

    const bool onOff = gearbox.SuitsSwitch(kOnOffSwitch) && gearbox.Allows(kOnOffSwitch);
    gears.Set(kOnOffSwitch, onOff);
    gears.Set(kAnalogSwitch, !onOff);
}

void Repair(CHost& host, const Gearbox& gearbox, GearTable& gears) {
    RepairGears(gears, gearbox, ReadInputRange(host, gearbox.position));
    RepairFlags(gears, gearbox);
    const auto levels = gears.HasAny(kAnalogSwitch) ? ReadInputRange(host, gearbox.shiftSwitch) : kWordRange;
    FitSwitchLevels(gears, levels.value_or(kWordRange));
    for (const auto [word, highest] : kShiftLimits) gears[word] = std::min(gears[word], highest);
}

}  // namespace

GearTable NormaliseGearTable(CHost& host, const Gearbox& gearbox, const Table& stored, ConfigState state) {
    GearTable gears = state == ConfigState::FormatUnknown ? GearTable::Default() : GearTable::Salvage(stored);
    // The state may be that of an earlier table, since checks wait while an action runs.
    const bool hasShape =
        gears.AsTable() == stored && gears.GearCount() > 0 && gears.GearCount() <= gearbox.maximumGears;
    if (state != ConfigState::Usable || !hasShape) Repair(host, Gearbox(gearbox), gears);
    DropImpossibleInterventions(gears, gearbox);
    return gears;
}

void DropImpossibleInterventions(GearTable& gears, const Gearbox& gearbox) {
    // An on-off switch only signals upshifts.
    if (gears.HasAny(kOnOffSwitch)) gears.Set(kDownshiftInterventions, false);
    if (!gearbox.motorisedThrottle) gears.Set(kDownshiftBlip, false);
    if (!gears.HasTimedUpshift()) gears.Set(kWholeTime, false);
}

void FitSwitchLevels(GearTable& gears, Range levels) {
    const bool onOff = gears.HasAny(kOnOffSwitch);
    uint16_t& down = gears[GearTable::kDownshiftLevel];
    uint16_t& up = gears[GearTable::kUpshiftLevel];
    down = onOff ? uint16_t{0} : ClampWord(down, levels);
    up = onOff ? uint16_t{0xFFFF} : ClampWord(up, levels);
}

}  // namespace tarvic::gea
