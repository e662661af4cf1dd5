/*
 * Installs three commands, each made of an input table, a state text, a pilot map and an output.
 * Install describes them in one array, and a single routine adds the variables and wiring of each.
 * The descriptor comes last because it collects the ids of the tables and maps by name.
 */
#include "standin/samples/VlxCmp.h"

namespace tarvic::standin::cmp {
namespace {

struct Command {
    // A reference, so the names must outlive the command; those used here are namespace constants.
    const CommandNames& names;
    std::string label;
    std::string formatter;
    Words table;
    Words pilotMap;
};

// A pilot map that acts from that row on.
Words ActsFromRow(size_t first, const Words& vertical) {
    // `first` is a row index, not an axis value: 2 with {600, 900, 1050, 1200} gives 1 from 1050
    // up and 0 below.
    return MapWords(vertical, {1000, 3000, 5000, 7000}, [first](size_t row, size_t) { return row >= first; });
}

void AddCommand(CEcu& ecu, Wiring& wiring, const Command& command) {
    const CommandNames& names = command.names;
    ecu.Add({names.table, command.label, command.table});
    ecu.Add({names.stateText, command.label + " state", std::string()});
    ecu.Add({.name = names.pilotMap, .label = command.label + " pilot map", .value = command.pilotMap, .isMap = true});
    ecu.Add({names.output, command.label + " output", 0, {0, 1}});

    wiring.watches.push_back({names.table, "VALSETCMP"});
    wiring.transmissions.push_back({names.table, "FEMSETCMP", "ERRSETCMP"});
    wiring.actions.push_back({names.setting, command.label + " inputs", "DEBSETCMP", "RSTSETCMP", names.pilotMap});
    wiring.displays.push_back({names.output, command.formatter});
}

Wiring Install(CEcu& ecu, Condition condition) {
    const Command commands[] = {
        {kAntiLag, "Anti-lag cut", "AFFCBNG", CommandTable(ecu.Id(kWaterTemperature), ecu.Id(kEngineSpeed)),
         ActsFromRow(2, {600, 900, 1050, 1200})},
        {kLambda, "Lambda control cut", "AFFCLMB",
         CommandTable(ecu.Id(kThrottle), condition == Condition::Sound ? kNoVariable : kUnknownInput),
         ActsFromRow(3, {0, 300, 600, 850})},
        {kSlip, "Slip control freeze", "AFFGLIC", CommandTable(kNoVariable, kNoVariable), ActsFromRow(1, {0, 1})},
    };
    Wiring wiring{.descriptor = kDescriptor};
    Ints ids;
    for (const Command& command : commands) {
        AddCommand(ecu, wiring, command);
        // The descriptor takes the ids in pairs, table then pilot map, six in all.
        ids.insert(ids.end(), {ecu.Id(command.names.table), ecu.Id(command.names.pilotMap)});
    }
    ecu.Add({kDescriptor, "", SizedInts(ids)});
    return wiring;
}

const SampleEntry entry("VlxCmp", Install);

}  // namespace

Words CommandTable(VariableId vertical, VariableId horizontal) {
    // The count 2 is followed by the positions of the two ids, counted from that count as 0. An id
    // takes two words, hence 3 and 5.
    return Sized(Joined({{2, 3, 5}, IdWords(vertical), IdWords(horizontal)}));
}

}  // namespace tarvic::standin::cmp
