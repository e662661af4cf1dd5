/*
 * Installs a table of three groups, each tying a variable to a range of values, with a title and a
 * descriptor that lists both by id. The wiring it returns tells which notices go with the table,
 * and adds a command that renames the rotary switch while the sample runs.
 */
#include "standin/samples/VldMds.h"

namespace tarvic::standin::mds {
namespace {

void RenameRotarySwitch(CEcu& ecu) {
    std::string& label = ecu[kRotarySwitch].label;
    // Works as a toggle, so running the command twice restores the label. The notice goes out
    // after the change.
    label = label == "Map selector" ? "Rotary switch position" : "Map selector";
    ecu.Send("TITSETMDS", kRotarySwitch);
}

Wiring Install(CEcu& ecu, Condition condition) {
    const VariableId rotary = ecu.Id(kRotarySwitch);
    const uint16_t lastPosition = condition == Condition::Sound ? 5 : 15;
    ecu.Add({kGroups, "Supplementary modifications",
             GroupWords({rotary, 2, 2}, {rotary, 3, lastPosition}, {ecu.Id(kBoostTarget), 2200, 3000})});
    ecu.Add({kTitle, "Modification groups", std::string()});
    // Ids are looked up by name, so the table and the title must have been added before the
    // descriptor.
    ecu.Add({kDescriptor, "", SizedInts({ecu.Id(kGroups), ecu.Id(kTitle)})});

    return {.descriptor = kDescriptor,
            .watches = {{kGroups, "VALSETMDS"}},
            .transmissions = {{kGroups, "FEMSETMDS", "ERRSETMDS"}},
            .actions = {{kSetting, "Supplementary modifications", "DEBSETMDS", "RSTSETMDS"}},
            .commands = {{kRename, [&ecu] { RenameRotarySwitch(ecu); }}}};
}

const SampleEntry entry("VldMds", Install);

}  // namespace

Words GroupWords(Group first, Group second, Group third) {
    return Sized(
        Joined({{3, 4, 6, 8},
                IdWords(first.variable),
                IdWords(second.variable),
                IdWords(third.variable),
                {first.minimum, first.maximum, second.minimum, second.maximum, third.minimum, third.maximum}}));
}

}  // namespace tarvic::standin::mds
