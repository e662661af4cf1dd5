#pragma once

#include <optional>
#include <string>

#include "VldPid/Pid.h"
#include "machine/ItemMachine.h"

namespace tarvic::pid {

// An auxiliary regulator makes one ECU variable, its looping target, follow the set point that its target map gives.
class CPidMachine final : public CItemMachine<Pid> {
public:
    explicit CPidMachine(const MachineSite& site);

    void OnTargetMapChanged(const std::string& variable);
    // Has the ECU send the operation variables of the activated regulators, as soon as every record is usable.
    void OnConnect();
    // The action's name is one character followed by the name of a regulator's record, or of one of its maps.
    void BeginSetting(const std::string& action);

    // Values in the looping target's unit. In mode 0 a set point is held against that variable's range. `variable` is
    // an operation variable, or a map that has one as the input of the scale being painted.
    std::string FormatMapSetPoint(VariableId map, int32_t value, int32_t mode);
    std::string FormatSetPoint(VariableId variable, int32_t value, int32_t mode);
    std::string FormatDelta(VariableId variable, int32_t value);

private:
    // --- PidMachine.cpp
    bool ReadUserLists() override;
    bool ReadConfiguration(const std::string& descriptor) override;
    bool BlocksSave() const override;
    // Only the action's own transmissions count, of whichever regulator.
    std::optional<LabelForm> TransmissionLabel() const override { return LabelForm::Ex; }
    std::optional<Table> PrepareSetting(const Pid& pid);
    void OpenTargetDialog(const ItemPtr& pid);
    void OpenScaleDialog(const ItemPtr& pid, Map map);

    // --- PidCheck.cpp
    void CheckItem(Pid& pid) override { CheckPid(pid); }
    void CheckPid(Pid& pid);
    void CheckRecord(Pid& pid, const Table& record);
    std::optional<NamedVariable> CheckVariables(const Table& record, Findings& findings);
    void CheckTargetMap(Pid& pid);
    Findings CheckSetPoints(const Pid& pid);
    void SetMapScaleInputs(Pid& pid, const Table& record);
    VariableId UsableInput(const Table& record, const MapInput& input);
    void BindDialogItems(Pid& pid);
    void WritePidState(const Pid& pid, const Table& record);
    std::string StateText(const Pid& pid, const Table& record);
    void ReportFindings(const Pid& pid);

    // --- PidDisplay.cpp
    ItemPtr FindByOperation(VariableId variable, Operation operation);
    std::string FormatForTarget(const Pid& pid, int32_t value, FormatMode mode);

    UserLists lists_;
    bool connectionPending_ = false;
};

}  // namespace tarvic::pid
