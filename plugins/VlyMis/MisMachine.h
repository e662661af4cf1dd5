#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "VlyMis/CoilMap.h"
#include "machine/Machine.h"

namespace tarvic::mis {

// Two settings that need no check of the document: the coil loading times and the deceleration cut-off. Each start
// reads its data anew.
class CMisMachine final : public CMachine {
public:
    using CMachine::CMachine;

    void BeginCoilEdit(const std::string& action);
    void EndCoilWrite(const std::string& variable);
    // For the coil dialog, which may have to put a map back after the action's reset. False: nothing was written.
    bool WriteCoilMap(const std::string& name, const Table& map);

    void BeginCutoffEdit(const std::string& action);
    void EndCutoffWrite(const std::string& variable);

private:
    // An error in any transmission counts. The end of one is told apart by its export.
    bool AwaitsTransmission(const std::string&) const override { return true; }

    void LoadCoilTables(const std::string& name);
    std::optional<Table> ReadTableOfSize(const std::string& name, size_t words);
    void RunCoilDialog(const std::string& name, const CalMapImage& map, const CoilLoading& loading);

    void LoadCutoff();
    void RunCutoffDialog(int32_t value);
    // A failure ends the action.
    bool WriteCutoff(int32_t target);

    // In place of CMachine's, as OK always writes: transmits if an ECU is there, and otherwise ends the action.
    void RequestTransmission(const std::string& variable);

    std::string coilMapName_;
};

}  // namespace tarvic::mis
