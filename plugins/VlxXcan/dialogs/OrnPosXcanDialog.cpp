/*
 * Lets the user change nothing but the bus type of a stored configuration. The constructor settles
 * everything: which table to open on, what it holds and whether it may be edited. The combo box
 * and OnOK then follow editable_, and a locked table is handed back as it was opened.
 */
#include "VlxXcan/dialogs/OrnPosXcanDialog.h"

#include <array>
#include <utility>

#include "VlxXcan/dialogs/DialogParts.h"
#include "VlxXcan/resource.h"

namespace tarvic::xcan {
namespace {

BusTypes RestrictedBusTypes(uint16_t supported) {
    BusTypes types = SupportedBusTypes(supported);
    std::erase_if(types, [](const BusType& type) { return type.IsSpeed(); });
    return types;
}

// Held against all bus types, not just those of this ECU. A dashboard type that the ECU lacks
// therefore stays editable, and the combo box starts on its first entry instead.
bool IsEditable(const StoredConfig& config) {
    return config.idPositions.empty() && config.maskCount == 0 &&
           FindBusType(RestrictedBusTypes(kAllBusTypes), config.busType);
}

// Used both for the warning and for choosing the table, so the two cannot disagree.
bool GivesWayToEmpty(const XcanCapabilities& capabilities, const Table& table, ConfigState state) {
    return state != ConfigState::Usable || !ReadConfigTable(table, capabilities.maskType);
}

}  // namespace

Table LoadRestrictedCopy(const XcanCapabilities& capabilities, const Table& table, ConfigState state) {
    return GivesWayToEmpty(capabilities, table, state) ? EmptyConfiguration(capabilities.maskType) : table;
}

// The order of declaration matters: config_ is read from table_, and editable_ from config_.
// value() throws on a table that cannot be read, which is why the table goes through
// LoadRestrictedCopy first.
COrnPosXcanDialog::COrnPosXcanDialog(CUi& ui, std::wstring title, const XcanCapabilities& capabilities,
                                     const Table& table, ConfigState state)
    : CDialog(ui, IDD_RESTRICTED, std::move(title)),
      cancelled_(GivesWayToEmpty(capabilities, table, state)),
      table_(LoadRestrictedCopy(capabilities, table, state)),
      config_(ReadConfigTable(table_).value()),
      editable_(IsEditable(config_)),
      busTypes_(RestrictedBusTypes(capabilities.busTypes)),
      busType_(*this, IDC_RESTRICTED_BUS_TYPE) {}

void COrnPosXcanDialog::OnInitDialog() {
    SetText(IDC_RESTRICTED_NOTE, editable_ ? IDS_NOTE_RESTRICTED : IDS_NOTE_LOCKED);
    FillRestrictedBusTypeCombo();
    if (cancelled_) WarnOnOpening(*this, IDS_CONFIGURATION_CANCELLED);
}

void COrnPosXcanDialog::FillRestrictedBusTypeCombo() {
    if (editable_) {
        busType_.Fill(BusTypeNames(Ui(), busTypes_), FindBusType(busTypes_, config_.busType).value_or(0));
    } else {
        busType_.Fill(std::array{std::wstring()}, 0);
        busType_.Enable(false);
    }
}

void COrnPosXcanDialog::OnOK() {
    // The selection is an index into busTypes_, from which the list was filled. The other words of
    // the table stay untouched.
    if (editable_) table_[config_.busTypeWord] = busTypes_.at(busType_.Selection()).word;
    CDialog::OnOK();
}

std::span<const HelpTopic> COrnPosXcanDialog::HelpTopics() const {
    // Static, because the span returned still refers to the array after the function has ended.
    static constexpr std::array kEditable{HelpTopic{IDC_RESTRICTED_GROUP, IDC_RESTRICTED_LABEL, IDS_HELP_RESTRICTED}};
    static constexpr std::array kLocked{HelpTopic{IDC_RESTRICTED_GROUP, IDC_RESTRICTED_LABEL, IDS_HELP_LOCKED}};
    return editable_ ? kEditable : kLocked;
}

}  // namespace tarvic::xcan
