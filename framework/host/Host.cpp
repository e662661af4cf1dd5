#include "host/Host.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Bits.h"

namespace tarvic {
namespace {

using Code = ActionCode;

constexpr int32_t kDefaultAccessLevel = 5;
constexpr int32_t kSaveRefused = -3;

constexpr uint32_t kClassBits = 0xE800'0000;
constexpr uint32_t kReceived = 0x8000'0000;
constexpr uint32_t kReceivedFaulty = 0x8800'0000;
constexpr uint32_t kProvisional = 0x4000'0000;

StringId ErrorText(ActionResult result) {
    switch (result) {
        case kInternalError: return IDS_HOST_INTERNAL_ERROR;
        case 1: return IDS_HOST_DATA_ERROR;
        case 2: return IDS_HOST_TARGET_ERROR;
        case 3: return IDS_HOST_ACTION_ERROR;
        case 4: return IDS_HOST_RIGHTS_ERROR;
        case 5: return IDS_HOST_TRANSFER_ERROR;
        default: return IDS_HOST_UNKNOWN_ERROR;
    }
}

uint16_t Selector(uint32_t value) { return LowHalf(std::min<uint32_t>(value, 0xFFFF)); }

}  // namespace

CHost::CHost(HostLink link, MachineIndex index, CUi& ui) : port_(link, static_cast<int32_t>(index)), ui_(ui) {}

void CHost::ShowMachineMessage(const std::wstring& text, Icon icon) {
    ui_.ShowMessage(GetMachineName() + L'\n' + text, icon);
}

void CHost::ShowHostError(ActionResult result) { ShowMachineMessage(ui_.LoadResString(ErrorText(result))); }

bool CHost::Succeeded(ActionResult result) {
    if (result != kSuccess) ShowHostError(result);
    return result == kSuccess;
}

template <class T>
std::optional<T> CHost::Query(std::optional<T> (Block::*reader)() const, Code code, const std::string& name,
                              Block request) {
    Reply reply = port_.Read(code, name, std::move(request));
    auto value = (std::exchange(reply.block, {}).*reader)();
    if (!value) ShowHostError(reply.result == kSuccess ? kInternalError : reply.result);
    return value;
}

std::optional<int32_t> CHost::QueryScalar(Code code, const std::string& name, Block request) {
    return Query(&Block::AsScalar, code, name, std::move(request));
}

std::optional<std::wstring> CHost::QueryWideText(Code code, const std::string& name, Block request) {
    const auto text = Query(&Block::AsText, code, name, std::move(request));
    if (!text) return std::nullopt;
    return ui_.Widen(*text);
}

std::optional<int32_t> CHost::ProbeScalar(Code code, const std::string& name) {
    return port_.Read(code, name).block.AsScalar();
}

std::optional<ActionResult> CHost::TryWrite(Code code, const std::string& name, Block request) {
    if (!MayWrite()) return std::nullopt;
    return port_.Write(code, name, std::move(request));
}

bool CHost::Write(Code code, const std::string& name, Block request) {
    return Settle(TryWrite(code, name, std::move(request)));
}

bool CHost::WriteScalar(Code code, const std::string& name, int32_t value) {
    return Write(code, name, port_.Scalar(value));
}

// --- The machine and the user

std::optional<int32_t> CHost::GetMachineGeneration() { return QueryScalar(Code::MachineGeneration); }

std::optional<uint32_t> CHost::GetAccessLevel() {
    return QueryScalar(Code::AccessLevel, {}, port_.Scalar(kDefaultAccessLevel));
}

std::optional<int32_t> CHost::GetConnectionState() { return QueryScalar(Code::ConnectionState); }

bool CHost::ReadMachineName() {
    const auto name = QueryWideText(Code::MachineName, {});
    if (name) machineName_ = *name;
    return name.has_value();
}

std::wstring CHost::GetMachineName() {
    if (const auto name = port_.Read(Code::MachineName).block.AsText()) machineName_ = ui_.Widen(*name);
    return machineName_;
}

std::optional<uint32_t> CHost::GetHostClock() { return QueryScalar(Code::HostClock); }

bool CHost::RefuseDocumentSave() { return Succeeded(port_.Write(Code::RefuseSave, {}, port_.Scalar(kSaveRefused))); }

// --- Actions and items

void CHost::EndAction(const std::string& action) { port_.Read(Code::EndAction, action); }

std::optional<std::string> CHost::GetFunctionVariableName(const std::string& action) {
    return Query(&Block::AsText, Code::FunctionVariable, action);
}

std::optional<int32_t> CHost::GetConstantValue(const std::string& name) {
    return ProbeScalar(Code::ConstantValue, name);
}

int32_t CHost::QueryFncItem(const std::string& name) { return ProbeScalar(Code::QueryFncItem, name).value_or(0); }

int32_t CHost::QuerySupItem(const std::string& name) { return ProbeScalar(Code::QuerySupItem, name).value_or(0); }

int32_t CHost::QueryDlgItem(const std::string& name) { return ProbeScalar(Code::QueryDlgItem, name).value_or(0); }

bool CHost::SwitchFncItem(const std::string& name, bool on) { return WriteScalar(Code::SwitchFncItem, name, on); }

bool CHost::SwitchSupItem(const std::string& name, bool on) { return WriteScalar(Code::SwitchSupItem, name, on); }

bool CHost::SwitchDatItem(const std::string& name, bool on) { return WriteScalar(Code::SwitchDatItem, name, on); }

std::optional<int32_t> CHost::QueryDlgBinding(const std::string& name, VariableId variable) {
    return QueryScalar(Code::QueryDlgBinding, name, port_.Scalar(variable));
}

bool CHost::BindDlgItem(const std::string& name, VariableId variable, int32_t value) {
    return Write(Code::BindDlgItem, name, port_.Array(std::array{variable, value}));
}

bool CHost::ReleaseDlgItem(const std::string& name, VariableId variable) {
    return WriteScalar(Code::ReleaseDlgItem, name, variable);
}

// --- Finding variables

NameList CHost::GetVariableList() { return port_.Read(Code::VariableList).block.AsLines().value_or(NameList()); }

std::optional<VariableId> CHost::GetVariableId(const std::string& name) { return QueryScalar(Code::VariableId, name); }

bool CHost::VariableExists(const std::string& name) { return port_.Read(Code::VariableId, name).block.IsPresent(); }

std::optional<VariableId> CHost::VariableIdByName(const std::string& name) {
    return VariableExists(name) ? GetVariableId(name) : std::nullopt;
}

std::optional<std::string> CHost::GetVariableName(VariableId id) {
    if (auto name = port_.Read(Code::VariableName, {}, port_.Scalar(id)).block.AsText()) return name;
    for (std::string& name : GetVariableList()) {
        if (ProbeScalar(Code::VariableId, name) == id) return std::move(name);
    }
    return std::nullopt;
}

// --- What a variable is

std::optional<int32_t> CHost::GetVariableKind(const std::string& name) { return QueryScalar(Code::VariableKind, name); }

std::optional<uint32_t> CHost::GetVariableAttributes(const std::string& name) {
    return QueryScalar(Code::VariableAttributes, name);
}

VariableClass CHost::GetVariableClass(const std::string& name, IfFaulty ifFaulty) {
    if (!VariableExists(name)) return VariableClass::Unknown;
    switch (GetVariableAttributes(name).value_or(0) & kClassBits) {
        case kReceived: return VariableClass::Received;
        case kProvisional: return VariableClass::Provisional;
        case kReceivedFaulty:
            return ifFaulty == IfFaulty::Received ? VariableClass::Received : VariableClass::Provisional;
        default: return VariableClass::Unknown;
    }
}

bool CHost::IsKnown(const std::string& name) {
    return GetVariableClass(name, IfFaulty::Provisional) != VariableClass::Unknown;
}

bool CHost::IsSound(const std::string& name) {
    return GetVariableClass(name, IfFaulty::Provisional) == VariableClass::Received;
}

std::optional<Range> CHost::GetVariableRange(const std::string& name) {
    return Query(&Block::AsRange, Code::VariableRange, name);
}

std::optional<uint32_t> CHost::GetVariableListMask(const std::string& name) {
    return QueryScalar(Code::ListMask, name);
}

std::optional<int32_t> CHost::GetVariableState(const std::string& name) {
    return QueryScalar(Code::VariableState, name);
}

std::optional<int32_t> CHost::GetVariableProperty10(const std::string& name) {
    return QueryScalar(Code::Property10, name);
}

std::optional<int32_t> CHost::GetVariableProperty12(const std::string& name) {
    return QueryScalar(Code::Property12, name);
}

std::optional<int32_t> CHost::GetVariableProperty23(const std::string& name) {
    return QueryScalar(Code::Property23, name);
}

std::optional<int32_t> CHost::GetVariableProperty24(const std::string& name) {
    return QueryScalar(Code::Property24, name);
}

std::optional<int32_t> CHost::GetVariableProperty25(const std::string& name) {
    return QueryScalar(Code::Property25, name);
}

std::optional<int32_t> CHost::GetVariableProperty27(const std::string& name) {
    return QueryScalar(Code::Property27, name);
}

std::optional<int32_t> CHost::GetVariableStatus(const std::string& name) {
    return QueryScalar(Code::VariableStatus, name);
}

bool CHost::SetVariableStatus(const std::string& name, int32_t status) {
    return WriteScalar(Code::SetVariableStatus, name, status);
}

bool CHost::SetVariableErrorFlag(const std::string& name, bool faulty, bool onlyIfReceived) {
    if (onlyIfReceived && GetVariableClass(name, IfFaulty::Received) != VariableClass::Received) return false;
    return WriteScalar(Code::SetErrorFlag, name, faulty);
}

bool CHost::RefreshVariable39(const std::string& name) {
    return MayWrite() && Succeeded(port_.Read(Code::Refresh39, name).result);
}

bool CHost::RefreshVariable3A(const std::string& name) {
    return MayWrite() && Succeeded(port_.Read(Code::Refresh3A, name).result);
}

// --- Values

std::optional<int32_t> CHost::ReadVariableValue(const std::string& name) {
    return QueryScalar(Code::ReadVariable, name);
}

std::optional<Words> CHost::ReadVariableTable16(const std::string& name) {
    return Query(&Block::AsTable16, Code::ReadVariable, name);
}

std::optional<Ints> CHost::ReadVariableTable32(const std::string& name) {
    return Query(&Block::AsTable32, Code::ReadVariable, name);
}

std::optional<Block> CHost::ReadVariableBlock(const std::string& name) {
    Reply reply = port_.Read(Code::ReadVariable, name);
    if (reply.block.IsPresent()) return std::move(reply.block);
    ShowHostError(reply.result == kSuccess ? kInternalError : reply.result);
    return std::nullopt;
}

bool CHost::WriteVariableValue(WriteKey key, const std::string& name, int32_t value) {
    return Settle(TryWriteVariableValue(key, name, value));
}

bool CHost::WriteVariableTable(WriteKey key, const std::string& name, std::span<const uint16_t> words) {
    return Settle(TryWriteVariableTable(key, name, words));
}

std::optional<ActionResult> CHost::TryWriteVariableValue(WriteKey, const std::string& name, int32_t value) {
    return TryWrite(Code::WriteVariable, name, port_.Scalar(value));
}

std::optional<ActionResult> CHost::TryWriteVariableTable(WriteKey, const std::string& name,
                                                         std::span<const uint16_t> words) {
    return TryWrite(Code::WriteVariable, name, port_.Array(words));
}

bool CHost::WriteVariableText(const std::string& name, const std::string& text) {
    return Write(Code::WriteVariable, name, port_.Text(text));
}

// --- Texts

std::optional<std::string> CHost::GetVariableLabel(const std::string& name, LabelForm form) {
    return Query(&Block::AsText, Code::VariableLabel, name, form == LabelForm::Ex ? port_.Scalar(0) : Block());
}

std::optional<std::string> CHost::GetVariableLabelEx(const std::string& name) {
    return GetVariableLabel(name, LabelForm::Ex);
}

std::optional<NameList> CHost::ReadLabelLines(const std::string& name) {
    return Query(&Block::AsLines, Code::ReadLabelLines, name, port_.Scalar(-1));
}

bool CHost::WriteLabelLines(const std::string& name, const NameList& lines) {
    std::string block;
    for (const std::string& line : lines) block += line + '\0';
    return Write(Code::WriteLabelLines, name, port_.Array(block));
}

std::optional<std::wstring> CHost::FormatVariableValue(const std::string& name, int32_t value, uint32_t firstSelector,
                                                       uint32_t secondSelector) {
    const auto selectors = static_cast<int32_t>(JoinHalves(Selector(firstSelector), Selector(secondSelector)));
    return QueryWideText(Code::FormatValue, name, port_.Array(std::array{selectors, value}));
}

std::optional<std::string> CHost::FormatVariableValueEx(const std::string& name, int32_t value, FormatMode mode) {
    const Ints request = mode == FormatMode::Unchecked ? Ints{0, value, 1} : Ints{0, value};
    return Query(&Block::AsText, Code::FormatValue, name, port_.Array(request));
}

std::optional<std::wstring> CHost::GetValueText(const std::string& name, uint16_t a, uint16_t b) {
    return QueryWideText(Code::ValueText, name, port_.Scalar(static_cast<int32_t>(JoinHalves(b, a))));
}

// --- Transmission

bool CHost::SendVariable(WriteKey, const std::string& name) { return WriteScalar(Code::SendVariable, name, -1); }

bool CHost::SendVariableMode1(const std::string& name) { return WriteScalar(Code::SendVariable, name, 1); }

bool CHost::SendVariableMode3(const std::string& name) { return WriteScalar(Code::SendVariable, name, 3); }

std::optional<int32_t> CHost::GetTransmissionError(const std::string& name) {
    return QueryScalar(Code::TransmissionError, name);
}

std::optional<std::wstring> CHost::GetTransmissionErrorText(const std::string& name) {
    return QueryWideText(Code::TransmissionErrorText, name);
}

// --- Maps

std::optional<CellPosition> CHost::GetMapCellPosition(const std::string& map) {
    const std::optional<uint32_t> packed = QueryScalar(Code::MapCellPosition, map);
    if (!packed) return std::nullopt;
    const uint16_t second = LowHalf(*packed);
    return CellPosition{static_cast<int16_t>(HighHalf(*packed)), second == 0xFFFF ? -1 : second};
}

std::optional<VariableId> CHost::GetMapVerticalInput(const std::string& map) {
    return QueryScalar(Code::MapVerticalInput, map);
}

std::optional<VariableId> CHost::GetMapHorizontalInput(const std::string& map) {
    return QueryScalar(Code::MapHorizontalInput, map);
}

std::optional<int32_t> CHost::GetMapInputVariant(const std::string& map) {
    return QueryScalar(Code::MapInputVariant, map);
}

std::optional<VariableId> CHost::GetMapVerticalInputVariant(const std::string& map) {
    return QueryScalar(Code::MapVerticalInputVariant, map);
}

std::optional<VariableId> CHost::GetMapHorizontalInputVariant(const std::string& map) {
    return QueryScalar(Code::MapHorizontalInputVariant, map);
}

bool CHost::SetMapVerticalInput(const std::string& map, VariableId input) {
    return WriteScalar(Code::SetMapVerticalInput, map, input);
}

bool CHost::SetMapHorizontalInput(const std::string& map, VariableId input) {
    return WriteScalar(Code::SetMapHorizontalInput, map, input);
}

bool CHost::SetMapInput(const std::string& map, Axis axis, VariableId input) {
    return axis == Axis::Vertical ? SetMapVerticalInput(map, input) : SetMapHorizontalInput(map, input);
}

bool CHost::EditMapWithInputs(const std::string& map, VariableId vertical, VariableId horizontal) {
    if (!MayWrite()) return false;
    // The host takes a 64-bit sum, not two packed words: a negative vertical id borrows one from the horizontal id.
    const uint64_t inputs = (static_cast<uint64_t>(horizontal) << 32) + static_cast<uint64_t>(int64_t{vertical});
    const Reply reply = port_.Read(Code::EditMap, map, port_.Array(std::array{inputs}));
    return Succeeded(reply.result) && reply.block.AsScalar().value_or(0) != 0;
}

}  // namespace tarvic
