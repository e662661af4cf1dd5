#pragma once

#include "base/Bits.h"
#include "standin/samples/VlxXcan.h"
#include "tests/support/PluginTest.h"

namespace tarvic::standin::xcan {

inline constexpr const char* kModified = "Auxiliary CAN bus original configuration have been modified";
inline constexpr const char* kCancelled = "Auxiliary CAN bus original configuration have been canceled";
inline constexpr const char* kDataError = "Action canceled\nDll data error";

inline Words Patched(Words words, size_t index, uint16_t word) {
    words.at(index) = word;
    return words;
}

// Without its last words, and with a size word that says so.
inline Words Cut(const Words& words, int count) { return Sized(Words(words.begin() + 1, words.end() - count)); }

// In the 11-bit form each takes 35 words of a table, which can have 32767 at most.
inline std::vector<Frame> FullReceptionFrames(size_t count) {
    const Frame full{kReceive, 7, 0, std::vector<FrameVariable>(8)};
    return std::vector(count, full);
}

class XcanTest : public PluginTest {
protected:
    XcanTest() : PluginTest("VlxXcan") {}

    // Opens the sample on an ECU of that mask type which takes at most four frames.
    CEcu& OpenWith(uint16_t maskType, MachineIndex index = kDocument) {
        CEcu& ecu = Install(index);
        SetMaskType(ecu, maskType);
        Descriptor(ecu)[kMostFramesInt] = 4;
        ecu.Open();
        host.log.clear();
        return ecu;
    }

    // Gives the open document another table A from the start, so that it is checked and not repaired.
    void Reopen(CEcu& ecu, const Words& table) {
        ecu.Close();
        ecu[kTableA].value = table;
        ecu.Open();
        host.log.clear();
    }

    static Ints& Descriptor(CEcu& ecu) { return std::get<Ints>(ecu[kDescriptor].value); }
};

}  // namespace tarvic::standin::xcan
