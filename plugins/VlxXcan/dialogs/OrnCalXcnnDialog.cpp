/*
 * Adds a check button for the identifier length to the frame dialog; the base class does the
 * editing and calls ShowIdentifierKind whenever it shows a frame.
 */
#include "VlxXcan/dialogs/OrnCalXcnnDialog.h"

#include <utility>

#include "VlxXcan/dialogs/DialogParts.h"
#include "VlxXcan/resource.h"

namespace tarvic::xcan {

COrnCalXcnnDialog::COrnCalXcnnDialog(CHost& host, std::wstring title, const XcanEcu& ecu, WorkingCopy copy)
    : COrnCalXcanDialog(IDD_SETTING_29_BITS, host, std::move(title), ecu, std::move(copy)),
      extended_(*this, IDC_EXTENDED, [this] { OnExtendedIdentifier(extended_.IsChecked()); }) {}

void COrnCalXcnnDialog::ShowIdentifierKind(const XcanFrame* frame) {
    ShowControls(*this, {IDC_IDENTIFIER_GROUP, IDC_EXTENDED}, frame != nullptr);
    // Without a frame the button is cleared as well as hidden.
    extended_.SetChecked(frame && frame->extended);
}

}  // namespace tarvic::xcan
