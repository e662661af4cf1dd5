#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/ScopeExit.h"
#include "host/HostPort.h"
#include "ui/Ui.h"

namespace tarvic {

// What a variable's attribute word says of its value.
enum class VariableClass {
    Unknown = 0,       // no such variable, or nothing has been received for it
    Received = 1,      // the host holds the ECU's value
    Provisional = -1,  // there is a value, but it is not to be relied on
};

// How a variable that has been marked faulty is classed.
enum class IfFaulty { Received, Provisional };

// The two requests with which a label can be asked for.
enum class LabelForm { Plain, Ex };

enum class Axis { Vertical, Horizontal };

enum class FormatMode { Checked, Unchecked };

inline constexpr int32_t kNotConnected = -1;

inline constexpr int32_t kValueKind = 0;
inline constexpr int32_t kMapKind = 2;

// The part of a map that the host is formatting: a scale has only one of the two indexes, the other is -1.
struct CellPosition {
    int32_t first;
    int32_t second;
};

// The host as one machine sees it. A call that fails, or whose reply fails its check, shows the host error box and
// answers nothing or false; those marked silent show no box.
//
// The host may call any export from inside any of these calls.
class CHost {
public:
    CHost(HostLink link, MachineIndex index, CUi& ui);

    CUi& Ui() const { return ui_; }

    // The machine name, a line break and the text.
    void ShowMachineMessage(const std::wstring& text, Icon icon = Icon::Error);
    void ShowHostError(ActionResult result);

    // Marks the running of one handler. Should the document be closed under it, from inside a host call or a message
    // box, all that handler knows is about a document that is gone: its further writes are dropped, silently, and
    // answer false.
    [[nodiscard]] auto EnterHandler() {
        outlived_.push_back(false);
        return ScopeExit([this] { outlived_.pop_back(); });
    }
    void OnDocumentClosed() { outlived_.assign(outlived_.size(), true); }

    // --- The machine and the user

    std::optional<int32_t> GetMachineGeneration();
    // A lower level grants more rights.
    std::optional<uint32_t> GetAccessLevel();
    // kNotConnected when no live machine is connected.
    std::optional<int32_t> GetConnectionState();
    bool ReadMachineName();
    // Silent: answers the last name known when the host gives none.
    std::wstring GetMachineName();
    // In milliseconds.
    std::optional<uint32_t> GetHostClock();
    bool RefuseDocumentSave();

    // --- Actions and items

    // Silent.
    void EndAction(const std::string& action);
    std::optional<std::string> GetFunctionVariableName(const std::string& action);
    // Silent.
    std::optional<int32_t> GetConstantValue(const std::string& name);
    // Silent; 0 on any failure.
    int32_t QueryFncItem(const std::string& name);
    int32_t QuerySupItem(const std::string& name);
    int32_t QueryDlgItem(const std::string& name);
    bool SwitchFncItem(const std::string& name, bool on);
    bool SwitchSupItem(const std::string& name, bool on);
    bool SwitchDatItem(const std::string& name, bool on);
    // 0 when the dialog item is bound to the variable, -1 when it is not.
    std::optional<int32_t> QueryDlgBinding(const std::string& name, VariableId variable);
    bool BindDlgItem(const std::string& name, VariableId variable, int32_t value);
    bool ReleaseDlgItem(const std::string& name, VariableId variable);

    // --- Finding variables

    // Silent; empty on failure.
    NameList GetVariableList();
    std::optional<VariableId> GetVariableId(const std::string& name);
    // Silent.
    bool VariableExists(const std::string& name);
    // The id of a variable that need not exist.
    std::optional<VariableId> VariableIdByName(const std::string& name);
    // Silent; searches the variable list when the host cannot name the id directly.
    std::optional<std::string> GetVariableName(VariableId id);

    // --- What a variable is

    std::optional<int32_t> GetVariableKind(const std::string& name);
    std::optional<uint32_t> GetVariableAttributes(const std::string& name);
    VariableClass GetVariableClass(const std::string& name, IfFaulty ifFaulty);
    // Of any class but Unknown.
    bool IsKnown(const std::string& name);
    // Received and not marked faulty.
    bool IsSound(const std::string& name);
    std::optional<Range> GetVariableRange(const std::string& name);
    std::optional<uint32_t> GetVariableListMask(const std::string& name);
    // Non-zero when the variable has to be read again.
    std::optional<int32_t> GetVariableState(const std::string& name);
    bool HasChanged(const std::string& name) { return GetVariableState(name).value_or(0) != 0; }
    std::optional<int32_t> GetVariableProperty10(const std::string& name);
    std::optional<int32_t> GetVariableProperty12(const std::string& name);
    std::optional<int32_t> GetVariableProperty23(const std::string& name);
    std::optional<int32_t> GetVariableProperty24(const std::string& name);
    std::optional<int32_t> GetVariableProperty25(const std::string& name);
    std::optional<int32_t> GetVariableProperty27(const std::string& name);
    std::optional<int32_t> GetVariableStatus(const std::string& name);
    bool SetVariableStatus(const std::string& name, int32_t status);
    // With `onlyIfReceived`, does nothing, silently, for a variable of another class.
    bool SetVariableErrorFlag(const std::string& name, bool faulty, bool onlyIfReceived);
    bool RefreshVariable39(const std::string& name);
    bool RefreshVariable3A(const std::string& name);

    // --- Values

    std::optional<int32_t> ReadVariableValue(const std::string& name);
    std::optional<Words> ReadVariableTable16(const std::string& name);
    std::optional<Ints> ReadVariableTable32(const std::string& name);
    // Any block, unchecked.
    std::optional<Block> ReadVariableBlock(const std::string& name);
    // Values and tables are written, and transmissions asked for, by the context alone (CMachine): what an action
    // writes goes through its one path there, which keeps the protocol; the rest through calls named for what no
    // action owns. The key is what lets a caller in.
    class WriteKey {
        friend class CMachine;
        WriteKey() = default;
    };
    bool WriteVariableValue(WriteKey, const std::string& name, int32_t value);
    bool WriteVariableTable(WriteKey, const std::string& name, std::span<const uint16_t> words);
    // The same two without their box: the host's result, or nothing when the write was dropped. Settle shows the box.
    std::optional<ActionResult> TryWriteVariableValue(WriteKey, const std::string& name, int32_t value);
    std::optional<ActionResult> TryWriteVariableTable(WriteKey, const std::string& name,
                                                      std::span<const uint16_t> words);
    bool Settle(std::optional<ActionResult> result) { return result && Succeeded(*result); }
    // A state text or a title, which the plug-in writes whenever its check finds them, in an action or not.
    bool WriteVariableText(const std::string& name, const std::string& text);

    // --- Texts

    std::optional<std::string> GetVariableLabel(const std::string& name, LabelForm form = LabelForm::Plain);
    std::optional<std::string> GetVariableLabelEx(const std::string& name);
    std::optional<NameList> ReadLabelLines(const std::string& name);
    bool WriteLabelLines(const std::string& name, const NameList& lines);
    // How the host would show the value in that variable.
    std::optional<std::wstring> FormatVariableValue(const std::string& name, int32_t value, uint32_t firstSelector = 0,
                                                    uint32_t secondSelector = 0);
    std::optional<std::string> FormatVariableValueEx(const std::string& name, int32_t value, FormatMode mode);
    // How the host shows the variable's present value.
    std::optional<std::wstring> GetValueText(const std::string& name, uint16_t a = 0, uint16_t b = 0);

    // --- Transmission

    // The host answers later, or at once, through the end-of-transmission or transmission-error export.
    bool SendVariable(WriteKey, const std::string& name);
    bool SendVariableMode1(const std::string& name);
    bool SendVariableMode3(const std::string& name);
    std::optional<int32_t> GetTransmissionError(const std::string& name);
    std::optional<std::wstring> GetTransmissionErrorText(const std::string& name);

    // --- Maps

    std::optional<CellPosition> GetMapCellPosition(const std::string& map);
    std::optional<VariableId> GetMapVerticalInput(const std::string& map);
    std::optional<VariableId> GetMapHorizontalInput(const std::string& map);
    // Non-zero when the map's alternate inputs apply.
    std::optional<int32_t> GetMapInputVariant(const std::string& map);
    std::optional<VariableId> GetMapVerticalInputVariant(const std::string& map);
    std::optional<VariableId> GetMapHorizontalInputVariant(const std::string& map);
    bool SetMapVerticalInput(const std::string& map, VariableId input);
    bool SetMapHorizontalInput(const std::string& map, VariableId input);
    bool SetMapInput(const std::string& map, Axis axis, VariableId input);
    // Lets the user edit the map in the host; true when the edit was accepted.
    bool EditMapWithInputs(const std::string& map, VariableId vertical, VariableId horizontal);

private:
    template <class T>
    std::optional<T> Query(std::optional<T> (Block::*reader)() const, ActionCode code, const std::string& name,
                           Block request = {});
    std::optional<int32_t> QueryScalar(ActionCode code, const std::string& name = {}, Block request = {});
    std::optional<std::wstring> QueryWideText(ActionCode code, const std::string& name, Block request = {});
    std::optional<int32_t> ProbeScalar(ActionCode code, const std::string& name);
    bool WriteScalar(ActionCode code, const std::string& name, int32_t value);
    // Nothing when the handler's document is gone, and the write dropped.
    std::optional<ActionResult> TryWrite(ActionCode code, const std::string& name, Block request);
    bool Write(ActionCode code, const std::string& name, Block request);
    bool MayWrite() const { return outlived_.empty() || !outlived_.back(); }
    bool Succeeded(ActionResult result);

    CHostPort port_;
    CUi& ui_;
    std::wstring machineName_ = L"Machine";
    std::vector<bool> outlived_;  // for each handler that is running, the innermost last
};

}  // namespace tarvic
