/*
 * Backs the test fixtures with log lines to compare against, fresh sample machines and a temporary
 * plug-in folder. Installing and tearing down both unload the plug-ins before they check for
 * leftovers, so what unloading itself causes counts against the case that just ran.
 */
#include "tests/support/PluginTest.h"

namespace tarvic::standin {

// An empty part goes with its space: "30003" and "A" give "30003 A".
std::string Logged(const std::string& code, const std::string& name, const std::string& request) {
    return code + (name.empty() ? "" : " " + name) + (request.empty() ? "" : " " + request);
}

std::string LoggedWrite(const std::string& name, const Words& words) {
    return Call{0, 0x40032, name, Payload::Array(words)}.Text();
}

void HostTest::ExpectAllInOrder() {
    EXPECT_THAT(user.TakeMessages(), IsEmpty()) << "message boxes that the test did not expect";
    EXPECT_THAT(user.TakeComplaints(), IsEmpty());
    EXPECT_THAT(host.TakeViolations(), IsEmpty());
}

void HostTest::TearDown() {
    host.UnloadAll();
    EXPECT_THAT(user.Windows().size(), 0) << "windows left behind";
    ExpectAllInOrder();
}

CEcu& PluginTest::Install(MachineIndex index, Condition condition) {
    host.UnloadAll();
    ExpectAllInOrder();
    host.Load(plugin_);
    // Drops the calls of loading; those of InstallSample stay.
    host.log.clear();
    CEcu& ecu = host.Machine(index);
    InstallSample(ecu, plugin_, condition);
    return ecu;
}

CEcu& PluginTest::Open(MachineIndex index, Condition condition) {
    CEcu& ecu = Install(index, condition);
    ecu.Open();
    host.log.clear();
    return ecu;
}

CPluginFolder::CPluginFolder(CStandInHost& host) : host_(host) {
    // The temporary folder may be shared with other runs, and may hold what a run that died has left.
    for (int number = 0;; ++number) {
        path_ = std::filesystem::temp_directory_path() / ("tarvic-plugins-" + std::to_string(number));
        // False means that the folder exists, so creating it also claims the number: with 0 and 1
        // taken, this run gets 2.
        if (std::filesystem::create_directory(path_)) break;
    }
    host_.UnloadAll();
    TakePluginsFrom(path_.string());
}

CPluginFolder::~CPluginFolder() {
    host_.UnloadAll();
    TakePluginsFrom({});
    // With an error code the removal reports failure instead of throwing out of a destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    EXPECT_FALSE(error) << "cannot remove " << path_ << ": " << error.message();
}

void CPluginFolder::Copy(const std::string& plugin, const std::string& as) const {
    // Keeps only the file name, whichever folder PluginPath gives.
    const auto file = [](const std::string& name) { return std::filesystem::path(PluginPath(name)).filename(); };
    // Throws if the target already exists.
    std::filesystem::copy_file(std::filesystem::path(ProgramFolder()) / file(plugin),
                               path_ / file(as.empty() ? plugin : as));
}

}  // namespace tarvic::standin
