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
    // For the coil dialog. False: nothing was written; a failure has ended the action.
    bool WriteCoilMap(const std::string& name, const Table& map);
    // A map that the host's editor did not accept goes back, even after the action's reset.
    bool PutCoilMapBack(const std::string& name, const Table& map);
    // What a coil dialog writes at OK: what its own user changed, over the map as the host holds it now. Nothing when
    // the action has been ended: the map could not be read, or has changed its length under the dialog.
    struct CoilWrite {
        Table map;
        Table before;  // what goes back if the host's editor does not accept it
    };
    std::optional<CoilWrite> CoilMapToWrite(const std::string& name, const DialogOrigin& origin, const Table& edited);

    void BeginCutoffEdit(const std::string& action);
    void EndCutoffWrite(const std::string& variable);

private:
    StringId LayoutChangedMessage() const override;
    // An error in any transmission counts. The end of one is told apart by its export.

    void LoadCoilTables(const std::string& name);
    std::optional<Table> ReadTableOfSize(const std::string& name, size_t words);
    void RunCoilDialog(const std::string& name, const CalMapImage& map, const CoilLoading& loading);

    void LoadCutoff();
    void RunCutoffDialog(int32_t value);
    struct CutoffOrigin {
        int32_t found;   // the value as read
        int32_t opened;  // the dialog's target for it
        uint32_t serial;
    };
    enum class CutoffOutcome { Write, LeaveAsItIs, Ended };
    // Whether OK writes the dialog's target: not when the user has left it as it was, and the host holds another value
    // now, or a newer dialog has come.
    CutoffOutcome JudgeCutoff(const CutoffOrigin& origin, int32_t edited);
    // A failure ends the action.
    bool WriteCutoff(int32_t target);

    // In place of CMachine's, as OK always writes: transmits if an ECU is there, and otherwise ends the action.
    void RequestTransmission(const std::string& variable);

    std::string coilMapName_;
};

}  // namespace tarvic::mis
