#pragma once

#include <string>

#include "VlxXcan/dialogs/OrnCalXcanDialog.h"

namespace tarvic::xcan {

// The full setting dialog for an ECU on which each frame has either an 11-bit or a 29-bit identifier.
class COrnCalXcnnDialog final : public COrnCalXcanDialog {
public:
    COrnCalXcnnDialog(CHost& host, std::wstring title, const XcanEcu& ecu, WorkingCopy copy);

private:
    void ShowIdentifierKind(const XcanFrame* frame) override;

    CButton extended_;
};

}  // namespace tarvic::xcan
