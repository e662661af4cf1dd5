#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "standin/host/StandInHost.h"
#include "standin/samples/Samples.h"
#include "standin/user/User.h"

namespace tarvic::standin {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

inline constexpr MachineIndex kDocument = 0;
inline constexpr MachineIndex kLiveMachine = 8;

// The calls that tell how an action went: write, transmission, end of action.
inline constexpr std::initializer_list<uint32_t> kOutcome{0x40032, 0x40050, 0x30003};

// A logged call as Call::Text() gives it, from its parts: Logged("40032", kTable, "[4 1]").
std::string Logged(const std::string& code, const std::string& name, const std::string& request = {});
std::string LoggedWrite(const std::string& name, const Words& words);
inline std::string LoggedSend(const std::string& name) { return Logged("40050", name, "=-1"); }
inline std::string LoggedEnd(const std::string& action) { return Logged("30003", action); }

// The table with these words in place of its own, from `first` on.
inline Words With(Words table, size_t first, const Words& words) {
    for (const uint16_t word : words) table.at(first++) = word;
    return table;
}

// What someone does who means to change nothing: a slider is taken by its thumb and let go where it stands, a spin's
// arrows are pressed once each way, the upper one first. A disabled control cannot be touched.
inline void LeaveAsItIs(CForm& dialog, ControlId id) {
    const ControlState control = dialog.Look(id);
    if (!control.enabled) return;
    if (control.kind == ControlKind::Slider) dialog.Slide(id, control.position);
    if (control.kind == ControlKind::Spin) {
        dialog.Spin(id, +1);
        dialog.Spin(id, -1);
    }
}

// The host changes a table, and tells the plug-in at once or not yet.
inline void ChangeTable(CEcu& ecu, const std::string& name, Words words, bool notified) {
    ecu[name].value = std::move(words);
    if (notified) ecu.Notify(name);
}

// A message about the sample machine: its name, a line break and the text.
inline std::string AboutMachine(const std::string& text) { return "Bench ECU\n" + text; }

// At least one message, and each of them this one: for a failure that a dialog meets again at each redraw.
inline auto OneOrMoreOf(const std::string& message) { return testing::AllOf(Not(IsEmpty()), testing::Each(message)); }

// A stand-in host and a simulated user. The test fails on a breach of the protocol, a complaint of the user, or a
// message box that it has not taken.
class HostTest : public testing::Test {
protected:
    void TearDown() override;
    void ExpectAllInOrder();

    CStandInHost host;
    CUser user{host};
};

// The same with one plug-in, which is reached through its exports only.
class PluginTest : public HostTest {
protected:
    explicit PluginTest(std::string plugin) : plugin_(std::move(plugin)) {}

    // Loads the plug-in afresh and gives it a new machine with its sample, not opened yet; the earlier machine is gone.
    // A table of cases calls this, or Open, once for each.
    CEcu& Install(MachineIndex index = kDocument, Condition condition = Condition::Sound);
    // Install, then the opening, whose calls are dropped from the log.
    CEcu& Open(MachineIndex index = kDocument, Condition condition = Condition::Sound);

private:
    std::string plugin_;
};

// A folder made fresh for one test, from which the host takes its plug-ins while the object lives. A test that puts
// files of its own beside a plug-in does it here: the build's folder is read by every test that runs meanwhile.
class CPluginFolder {
public:
    explicit CPluginFolder(CStandInHost& host);
    CPluginFolder(const CPluginFolder&) = delete;
    CPluginFolder& operator=(const CPluginFolder&) = delete;
    // Unloads every plug-in first, since a loaded library cannot be removed.
    ~CPluginFolder();

    // Copies the library from the build's folder, under another plug-in's name if one is given.
    void Copy(const std::string& plugin, const std::string& as = {}) const;

private:
    CStandInHost& host_;
    std::filesystem::path path_;
};

}  // namespace tarvic::standin
