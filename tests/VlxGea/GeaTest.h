/*
 * Helpers for the VlxGea tests. The free functions return new word tables built from the ones they
 * are given, and the fixture installs an ECU, opens it at an access level and runs actions under a
 * dialog script. OpenAs and Act clear the host's log, so a test's checks see just the calls made
 * after that.
 */
#pragma once

#include <map>

#include "standin/samples/VlxGea.h"
#include "tests/support/PluginTest.h"

namespace tarvic::standin::gea {

// The words run on from 10, so kUpLevel is 16. The gear records start at word 33 and go to the
// table's end.
enum TableWord { kBlanking = 10, kDownRpm, kUpRpm, kUpThrottle, kFlags, kDownLevel, kUpLevel, kFirstGear = 33 };

using Changes = std::map<size_t, uint16_t>;

inline const Words kSignature{8, 16, 18, 20, 22, 24, 26, 28, 30};

inline Words With(Words table, const Changes& changes) {
    // at throws on a word beyond the table, so a wrong index cannot grow it or write past its end.
    for (const auto& [word, value] : changes) table.at(word) = value;
    return table;
}

inline Words WithId(const Words& table, size_t word, VariableId id) {
    return With(table, {{word, IdWords(id)[0]}, {word + 1, IdWords(id)[1]}});
}

inline Words WithGears(const Words& table, const Words& records) {
    return Sized(Joined({Words(table.begin() + 1, table.begin() + kFirstGear), records}));
}

inline Words NoInputs(size_t count) {
    Words words;
    while (count-- > 0) words = Joined({words, {0, 0xFFFF}});
    return words;
}

inline Words GearsOf(CEcu& ecu) { return Words(ecu[kGears].Table().begin() + kFirstGear, ecu[kGears].Table().end()); }

class Gea : public PluginTest {
protected:
    Gea() : PluginTest("VlxGea") {}

    CEcu& OpenAs(int32_t accessLevel, MachineIndex index = kDocument, Condition condition = Condition::Sound) {
        CEcu& ecu = Install(index, condition);
        ecu.accessLevel = accessLevel;
        ecu.Open();
        host.log.clear();
        return ecu;
    }

    static void Rewire(CEcu& ecu, const char* input, uint16_t kind, const std::string& measure = {}) {
        SetSensor(ecu, input, kind, measure);
        ecu.Notify(kSensorTable);
    }

    // Runs an action with the script for its dialog. The log then holds that action's calls only.
    void Act(CEcu& ecu, const std::string& action, CUser::Script script) {
        host.log.clear();
        user.InDialog(std::move(script));
        ecu.Start(action);
    }
};

}  // namespace tarvic::standin::gea
