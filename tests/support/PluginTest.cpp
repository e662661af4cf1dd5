#include "tests/support/PluginTest.h"

namespace tarvic::standin {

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

}  // namespace tarvic::standin
