#pragma once

#include <cstdint>

namespace tarvic {

// docs/host-interface.md gives each code's request and reply.
enum class ActionCode : uint32_t {
    HostVersion = 0x100,
    HostLanguage = 0x101,
    MachineGeneration = 0x102,
    AccessLevel = 0x200,

    ConnectionState = 0x10020,
    MachineName = 0x10022,
    HostClock = 0x10023,
    Register = 0x11000,
    RefuseSave = 0x11001,

    VariableList = 0x20040,
    ConstantValue = 0x20050,

    QuerySupItem = 0x30002,
    EndAction = 0x30003,
    SwitchSupItem = 0x30005,
    FunctionVariable = 0x31000,
    QueryFncItem = 0x31003,
    SwitchFncItem = 0x31005,
    QueryDlgItem = 0x32002,
    QueryDlgBinding = 0x32003,
    BindDlgItem = 0x32004,
    ReleaseDlgItem = 0x32005,

    VariableId = 0x40000,
    VariableKind = 0x40001,
    VariableName = 0x40002,
    VariableAttributes = 0x40005,
    SetErrorFlag = 0x40006,
    Property10 = 0x40010,
    Property12 = 0x40012,
    SwitchDatItem = 0x40014,
    VariableState = 0x40020,
    Property23 = 0x40023,
    Property24 = 0x40024,
    Property25 = 0x40025,
    VariableRange = 0x40026,
    Property27 = 0x40027,
    ReadVariable = 0x40030,
    ValueText = 0x40031,
    WriteVariable = 0x40032,
    TransmissionErrorText = 0x40034,
    TransmissionError = 0x40035,
    SetVariableStatus = 0x40036,
    FormatValue = 0x40038,
    Refresh39 = 0x40039,
    Refresh3A = 0x4003A,
    VariableStatus = 0x4003B,
    VariableLabel = 0x40040,
    MapCellPosition = 0x40047,
    ListMask = 0x40048,
    SendVariable = 0x40050,
    EditMap = 0x40060,
    MapVerticalInput = 0x40061,
    SetMapVerticalInput = 0x40062,
    MapHorizontalInput = 0x40063,
    SetMapHorizontalInput = 0x40064,
    MapInputVariant = 0x40065,
    MapVerticalInputVariant = 0x40067,
    MapHorizontalInputVariant = 0x40068,
    ReadLabelLines = 0x40070,
    WriteLabelLines = 0x40076,
};

}  // namespace tarvic
