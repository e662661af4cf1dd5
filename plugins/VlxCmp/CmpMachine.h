#pragma once

#include <optional>
#include <string>

#include "dialogs/VariableCombo.h"
#include "machine/ItemMachine.h"

namespace tarvic::cmp {

struct Command : ConfigItem {
    std::string pilotMap;
    std::string stateVariable;  // a text that tells the user whether the command is active
};

// A complementary command cuts or freezes a function of the ECU, as its pilot map says for two inputs of the tuner's
// choice.
class CCmpMachine final : public CItemMachine<Command> {
public:
    explicit CCmpMachine(const MachineSite& site);

    void BeginCommandEdit(const std::string& action);

private:
    bool ReadUserLists() override;
    bool ReadConfiguration(const std::string& descriptor) override { return ReadCommandList(descriptor); }
    void CheckItem(Command& command) override { CheckCommand(command); }

    bool ReadCommandList(const std::string& descriptor);
    std::optional<Command> ReadCommand(const Ints& ids);
    void CheckCommand(Command& command);
    void ApplyPilotMapScales(const Command& command);
    void WriteCommandState(const Command& command);
    void PrepareScaleSetting(const ItemPtr& command);
    void OpenScaleDialog(const ItemPtr& command, Table table);

    VariableRules rules_;
};

}  // namespace tarvic::cmp
