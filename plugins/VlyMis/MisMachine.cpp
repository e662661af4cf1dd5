/*
 * Runs two edits, of the coil map and of the deceleration cut-off, each from a host event through
 * a dialog to a write and a transmission. A start opens the action, reads the data and runs the
 * dialog; the end of the transmission comes back later as an event of its own. The coil dialog
 * calls back into the machine to merge and write while it is still open, whereas the cut-off is
 * judged and written after its dialog has closed.
 */
#include "VlyMis/MisMachine.h"

#include "VlyMis/dialogs/OrnCalCboDialog.h"
#include "VlyMis/dialogs/OrnCalCutDialog.h"
#include "VlyMis/resource.h"
#include "host/Variables.h"

namespace tarvic::mis {
namespace {

constexpr const char* kEngineTable = "TAB_CNFENG";
constexpr const char* kCoilTable = "TAB_CNFVLM";
constexpr const char* kCutoff = "PERM_COUDECEL_0";

}  // namespace

// --- Coil loading

void CMisMachine::BeginCoilEdit(const std::string& action) {
    if (!BeginAction(ActionKind::Setting, action)) return;
    const auto name = FindActionVariable(host_, action);
    if (!name) return EndAction();
    coilMapName_ = *name;
    LoadCoilTables(*name);
}

void CMisMachine::LoadCoilTables(const std::string& name) {
    if (!host_.IsKnown(name) || !host_.IsKnown(kEngineTable)) return Refuse(IDS_NOT_RECEIVED);
    const auto words = host_.ReadVariableTable16(name);
    if (!words) return EndAction();
    // The layout is checked before anything is computed, as the dialog and PresentLoading work on
    // the checked image and not on the raw words.
    const auto map = CheckMapLayout(*words);
    if (!map) return Refuse(IDS_COIL_MAP_UNKNOWN);

    const auto engine = ReadTableOfSize(kEngineTable, EngineConfiguration::kWords);
    // The coil table is read only when the engine table has its length, so the one test of coil
    // below covers both, and PresentLoading gets the full tables it requires.
    const auto coil = engine ? ReadTableOfSize(kCoilTable, CoilConfiguration::kWords) : std::nullopt;
    if (!coil) return Refuse(IDS_ENGINE_TABLE_UNKNOWN);
    RunCoilDialog(name, *map, PresentLoading(*map, *engine, *coil));
}

std::optional<Table> CMisMachine::ReadTableOfSize(const std::string& name, size_t words) {
    // A failed read becomes an empty table, which fails the length test just as a table of another
    // size does.
    Table table = host_.ReadVariableTable16(name).value_or(Words());
    if (!table.HasWords(words)) return std::nullopt;
    return table;
}

// The dialog keeps the name of its own map: an action that takes over may work on another.
void CMisMachine::RunCoilDialog(const std::string& name, const CalMapImage& map, const CoilLoading& loading) {
    COrnCalCboDialog dialog(*this, Title(IDS_COIL_TITLE), {name, map.AsTable()}, loading);
    if (!RunDialog(dialog)) return;
    // Another coil action may have replaced the name while the dialog was open. EndCoilWrite
    // compares with it, so it must again be the map that is about to be sent.
    coilMapName_ = name;
    RequestTransmission(name);
}

bool CMisMachine::WriteCoilMap(const std::string& name, const Table& map) { return WriteForAction(name, map); }

bool CMisMachine::PutCoilMapBack(const std::string& name, const Table& map) { return WriteUnowned(name, map); }

StringId CMisMachine::LayoutChangedMessage() const { return IDS_COIL_MAP_UNKNOWN; }

std::optional<CMisMachine::CoilWrite> CMisMachine::CoilMapToWrite(const std::string& name, const DialogOrigin& origin,
                                                                  const Table& edited) {
    HostTable map{name, origin.found};
    // Loading times that give the map another layout give another map, which is written whole.
    const bool isRelaid = origin.opened.size() != origin.found.size() || edited.size() != origin.found.size();
    if (isRelaid) {
        // Nothing is merged here, but the read is still needed: map.words is returned as the table
        // to put back, and must be what the host holds now, not what the dialog opened on.
        if (!ReadForMerge(map, origin)) return std::nullopt;
        return CoilWrite{edited, map.words};
    }
    const auto merged = Merge(map, origin, edited);
    if (!merged) return std::nullopt;
    return CoilWrite{*merged, map.words};
}

void CMisMachine::EndCoilWrite(const std::string& variable) {
    if (variable == coilMapName_) EndWrite(variable);
}

// --- Deceleration cut-off

void CMisMachine::BeginCutoffEdit(const std::string& action) {
    if (!BeginAction(ActionKind::Setting, action)) return;
    if (!host_.VariableExists(kCutoff)) return EndAction();
    LoadCutoff();
}

void CMisMachine::LoadCutoff() {
    if (!host_.IsKnown(kCutoff)) return Refuse(IDS_NOT_RECEIVED);
    const auto value = host_.ReadVariableValue(kCutoff);
    if (!value) return EndAction();
    RunCutoffDialog(*value);
}

void CMisMachine::RunCutoffDialog(int32_t value) {
    COrnCalCutDialog dialog(Ui(), Title(IDS_CUTOFF_TITLE), value);
    // Taken before the dialog runs, while Edited() still gives the target it opened on. For a
    // value of 5, found is 5 and opened is 1.
    const CutoffOrigin origin{value, dialog.Edited(), ActionSerial()};
    if (!RunDialog(dialog)) return;
    const int32_t edited = dialog.Edited();
    switch (JudgeCutoff(origin, edited)) {
        case CutoffOutcome::Write:
            // The action may be over even after a write that succeeded, so both are tested before
            // anything is sent.
            if (WriteCutoff(edited) && IsRunning()) RequestTransmission(kCutoff);
            break;
        case CutoffOutcome::LeaveAsItIs:
            if (IsRunning()) FinishEdit(kCutoff, /*written=*/false);
            break;
        case CutoffOutcome::Ended: break;
    }
}

// As a table's merge, for one value that is read again at OK: the host may have changed it under the dialog, without a
// notice yet, and what the user left as it was stays as the host holds it.
CMisMachine::CutoffOutcome CMisMachine::JudgeCutoff(const CutoffOrigin& origin, int32_t edited) {
    // A target that the user has changed is written whatever the host holds now; the value is read
    // again only for one left as it was.
    if (edited != origin.opened) return CutoffOutcome::Write;
    // A newer dialog has written, or may yet.
    if (ActionSerial() != origin.serial || !CanWrite()) return CutoffOutcome::LeaveAsItIs;
    const auto now = host_.ReadVariableValue(kCutoff);
    if (!now) {
        EndAction();
        return CutoffOutcome::Ended;
    }
    // Compares the whole value, not just the target. If 5 was found and is still there, an
    // untouched OK writes 1, which drops the other bit; if the host now holds 6, that stays.
    return *now == origin.found ? CutoffOutcome::Write : CutoffOutcome::LeaveAsItIs;
}

bool CMisMachine::WriteCutoff(int32_t target) { return WriteValueForAction(kCutoff, target); }

void CMisMachine::EndCutoffWrite(const std::string& variable) {
    if (variable == kCutoff) EndWrite(variable);
}

// --- Both

void CMisMachine::RequestTransmission(const std::string& variable) {
    // Once a transmission has started, the action stays open until its end or error event. Without
    // one no such event would follow, so the action is ended at once.
    if (IsConnected() && IsLive()) {
        Transmit(variable);
    } else {
        EndAction();
    }
}

}  // namespace tarvic::mis
