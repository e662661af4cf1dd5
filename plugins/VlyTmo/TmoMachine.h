#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "machine/TableMachine.h"

namespace tarvic::tmo {

class COrnCalTmoDialog;

// Fires the injection and ignition outputs of an ECU on the bench. Its configuration table is the TestCommandRecord.
class CTmoMachine final : public CTableMachine {
public:
    explicit CTmoMachine(const MachineSite& site);

    // A test dialog that the reset ends takes the ECU out of test mode first, as Exit tests would; so does the closing.
    void CancelSetting(const std::string& action) override;

    void OnValueChanged(const std::string& variable) override;
    void BeginTest(const std::string& action);
    void OnConnect();
    void OnDisconnect();

    // Hands the ECU a record while the test goes on: an error of its transmission ends the action, its end ends
    // nothing. The one that ends the test goes through WriteConfigTable. False when the host has refused to store or to
    // transmit it: the ECU goes on as before.
    bool SendTestCommand(const Table& record);
    // For a test dialog that ends other than by Exit tests: writes the normal-mode record, and has it transmitted to a
    // live machine, unless the host's record has the ECU in normal mode already, or is of a type that is not known.
    void LeaveTestMode();

private:
    void OnClosing() override;
    bool ReadUserLists() override;
    bool ReadConfiguration(const std::string& descriptor) override;
    void CheckConfiguration() override;

    void PrepareTest();
    // In microseconds. 0 while the coil map has not been received; nothing when it or the supply voltage is unusable.
    std::optional<uint16_t> CoilLoadingTime();
    void OpenTestDialog(uint16_t coilTime);

    std::string coilMapName_;
    bool lastCommandFailed_ = false;      // so the host may hold a record that the ECU has not got
    COrnCalTmoDialog* dialog_ = nullptr;  // after a take-over, the one in front
};

}  // namespace tarvic::tmo
