/*
 * Edits a working copy of the bus configuration and turns it into a table when the user confirms.
 * The fields on display belong to the frame at current_: ValidateFrame moves what was typed into
 * copy_, and ShowFrame fills the controls from copy_ again, so a handler that goes to another
 * frame must call them in that order. Controls are read by index, which is a position in
 * busTypes_, a frame count or a position in copy_.frames. OnOK validates once more, assembles
 * table_ and closes only if both succeed.
 */
#include "VlxXcan/dialogs/OrnCalXcanDialog.h"

#include <algorithm>
#include <array>
#include <utility>

#include "VlxXcan/dialogs/DialogParts.h"
#include "VlxXcan/resource.h"

namespace tarvic::xcan {
namespace {

constexpr TabMenu kMenu{IDS_INSERT_FRAME_BEFORE, IDS_INSERT_FRAME_BEHIND, IDS_SUPPRESS_FRAME};
constexpr int kNotActivated = 0;

constexpr auto HelpTopicsWith(StringId periodHelp) {
    return std::to_array<HelpTopic>({
        {IDC_BUS_TYPE, IDC_BUS_TYPE_LABEL, IDS_HELP_BUS_TYPE},
        {IDC_FRAME_COUNT, IDS_HELP_FRAME_COUNT},
        {IDC_FRAME_COUNT_LABEL, IDS_HELP_FRAME_COUNT},
        {IDC_FRAME_TABS, IDS_HELP_FRAME_TABS},
        {IDC_IDENTIFIER, IDC_IDENTIFIER_LABEL, IDS_HELP_IDENTIFIER},
        {IDC_EXTENDED, IDC_IDENTIFIER_GROUP, IDS_HELP_IDENTIFIER},
        {IDC_EMISSION, IDC_TRANSMISSION_GROUP, IDS_HELP_DIRECTION},
        {IDC_PERIOD, IDC_PERIOD_LABEL, periodHelp},
        {IDC_VARIABLE_COUNT, IDS_HELP_VARIABLE_COUNT},
        {IDC_VARIABLE_COUNT_LABEL, IDS_HELP_VARIABLE_COUNT},
        {IDC_VARIABLE_TABS, IDS_HELP_VARIABLE_TABS},
        {IDC_VARIABLE, IDC_VARIABLE_LABEL, IDS_HELP_VARIABLE},
        {IDC_VALUE, IDC_VALUE_LABEL, IDS_HELP_VALUE},
        {IDC_LSB, IDS_HELP_POSITIONS},
        {IDC_LSB_LABEL, IDC_MSB_LABEL, IDS_HELP_POSITIONS},
    });
}

}  // namespace

COrnCalXcanDialog::COrnCalXcanDialog(CHost& host, std::wstring title, const XcanEcu& ecu, WorkingCopy copy)
    : COrnCalXcanDialog(IDD_SETTING_11_BITS, host, std::move(title), ecu, std::move(copy)) {}

// Members are initialised in the order of their declaration, and table_ is assembled from copy_,
// so copy_ has to stay declared before it. The panel gets a function rather than a pointer because
// inserting, erasing or resizing can move the frames in memory.
COrnCalXcanDialog::COrnCalXcanDialog(TemplateId layout, CHost& host, std::wstring title, const XcanEcu& ecu,
                                     WorkingCopy copy)
    : CDialog(host.Ui(), layout, std::move(title)),
      ecu_(ecu),
      busTypes_(SupportedBusTypes(ecu.capabilities.busTypes)),
      copy_(std::move(copy)),
      // What OK would give if the user changed nothing: the copy that the user's changes are told from.
      table_(AssembleWorkingCopy(ecu, copy_).value_or(Table())),
      busType_(*this, IDC_BUS_TYPE, [this](int index) { OnSelendokBusType(index); }),
      frameCount_(*this, IDC_FRAME_COUNT, [this](int count) { OnSelendokFrameCount(count); }),
      tabs_(*this, IDC_FRAME_TABS,
            {.onChanged = [this](int index) { OnSelchangeFrameTab(index); },
             .onRightClicked = [this](int index) { OnRclickFrameTab(index); }}),
      identifier_(*this, IDC_IDENTIFIER),
      emission_(*this, IDC_EMISSION, [this] { OnEmission(); }),
      reception_(*this, IDC_RECEPTION, [this] { OnReception(); }),
      period_(*this, IDC_PERIOD),
      variables_(*this, host, [this] { return Current(); }) {}

void COrnCalXcanDialog::OnInitDialog() {
    SetText(IDC_NOTE, IDS_NOTE);
    SetText(IDC_FRAME_COUNT_LABEL, Ui().LoadResString(IDS_FRAME_COUNT) + L' ' + std::to_wstring(MostFrames()) + L" )");
    variables_.Initialise(ecu_);
    // The bus type comes first, as ShowFrame reads its selection to decide whether the frame count
    // is shown.
    FillBusTypeCombo();
    ShowFrame(0);
    if (copy_.warning) WarnOnOpening(*this, *copy_.warning);
}

std::span<const HelpTopic> COrnCalXcanDialog::HelpTopics() const {
    static constexpr auto kEmission = HelpTopicsWith(IDS_HELP_EMISSION_PERIOD);
    static constexpr auto kReception = HelpTopicsWith(IDS_HELP_RECEPTION_PERIOD);
    return emission_.IsChecked() ? kEmission : kReception;
}

// --- Showing

void COrnCalXcanDialog::FillBusTypeCombo() {
    busType_.Fill(BusTypeNames(Ui(), busTypes_), FindBusType(busTypes_, copy_.busType).value_or(kNotActivated));
}

void COrnCalXcanDialog::FillFrameCountCombo() {
    // A stored configuration can have more frames than the ECU allows.
    const int highest = std::max(MostFrames(), Count());
    // Filled again only when the highest number changes. With a limit of 8 and 10 stored frames
    // the list runs from 0 to 10; once the count drops to 7 it is refilled to end at 8. As it
    // starts at 0, an item's index is the count itself.
    if (std::exchange(highestCountOffered_, highest) != highest) frameCount_.Fill(Numbered(0, highest), Count());
    frameCount_.Select(Count());
    ShowControls(*this, {IDC_FRAME_COUNT_LABEL, IDC_FRAME_COUNT}, busType_.Selection() != kNotActivated);
}

void COrnCalXcanDialog::SyncFrameTabs() {
    FillFrameCountCombo();
    tabs_.Fill(TabCaptions(Ui(), IDS_FRAME, Count()), current_);
}

// An index past the end stands for the last frame.
void COrnCalXcanDialog::ShowFrame(int index) {
    // With no frames this gives -1, for which Current() is null and the frame's controls are
    // hidden.
    current_ = std::min(index, Count() - 1);
    SyncFrameTabs();
    ShowControls(*this,
                 {IDC_IDENTIFIER_LABEL, IDC_IDENTIFIER, IDC_TRANSMISSION_GROUP, IDC_EMISSION, IDC_RECEPTION,
                  IDC_PERIOD_LABEL, IDC_PERIOD},
                 HasCurrent());
    ShowIdentifierKind(Current());
    if (HasCurrent()) ShowFrameFields(*Current());
    variables_.ShowFrame();
}

// A frame that stays on display keeps what has been typed and picked for it. Otherwise the last one is shown.
void COrnCalXcanDialog::ShowFrameList() {
    if (HasCurrent()) {
        SyncFrameTabs();
    } else {
        ShowFrame(Count() - 1);
    }
}

void COrnCalXcanDialog::ShowFrameFields(const XcanFrame& frame) {
    ShowIdentifier(frame.identifier, frame.extended);
    emission_.SetChecked(frame.emission);
    reception_.SetChecked(!frame.emission);
    SetText(IDC_PERIOD_LABEL, frame.emission ? IDS_EMISSION_PERIOD : IDS_RECEPTION_PERIOD);
    period_.SetInteger(frame.period);
}

void COrnCalXcanDialog::ShowIdentifier(uint32_t identifier, bool extended) {
    // The precision is a minimum number of digits: 0x7F shows as 07F or 0000007F, and a larger
    // value is not cut off.
    identifier_.SetText(Ui().Widen(Printf(extended ? "%.8X" : "%.3X", identifier)));
}

// --- Editing

void COrnCalXcanDialog::OnSelendokBusType(int index) {
    if (index == kNotActivated) copy_.frames.clear();
    ShowFrameList();
}

void COrnCalXcanDialog::OnSelendokFrameCount(int count) {
    // Can happen when the stored configuration has more frames than allowed, as the list then
    // offers such counts too.
    if (count > MostFrames()) {
        frameCount_.Select(Count());
        Ui().ShowError(IDS_FRAME_COUNT_RANGE);
        return;
    }
    copy_.frames.resize(count);
    ShowFrameList();
}

void COrnCalXcanDialog::OnSelchangeFrameTab(int index) {
    if (index == current_) return;
    if (const FieldError error = ValidateFrame()) {
        // The control has already moved to the clicked tab, so a refusal has to select the old one
        // again.
        tabs_.Select(current_);
        Ui().ShowError(*error);
    } else {
        ShowFrame(index);
    }
}

void COrnCalXcanDialog::OnRclickFrameTab(int index) {
    if (index < 0) return;
    // Both branches below reload the fields from copy_, so what has been typed is stored first,
    // whichever tab was clicked.
    if (const FieldError error = ValidateFrame()) {
        Ui().ShowError(*error);
        return;
    }
    const auto choice = kMenu.Track(*this, index, Count() < MostFrames());
    // The index is held against the count as it stands once the menu has closed. Inserting behind
    // the last of 3 frames gives place 3, the end, which emplace accepts.
    if (!choice || index >= Count()) return;
    const auto place = copy_.frames.begin() + choice->index;
    if (choice->inserts) {
        copy_.frames.emplace(place);
        ShowFrame(choice->index);
    } else {
        copy_.frames.erase(place);
        // current_ stays the same position: suppressing frame 0 while 2 is shown displays the
        // frame that was 3, or the last one if there was none.
        ShowFrame(current_);
    }
}

void COrnCalXcanDialog::ChangeDirection(bool emission) {
    // A radio button that is already checked reports a click too, which must not cost the frame its variables.
    if (!HasCurrent() || Current()->emission == emission) return;
    SetDirection(*Current(), emission);
    // An identifier that is refused gives way to the stored one, without a message.
    StoreIdentifier(*Current(), Typed(identifier_));
    ShowFrame(current_);
}

void COrnCalXcanDialog::OnExtendedIdentifier(bool extended) {
    if (!HasCurrent()) return;
    Current()->extended = extended;
    // Only the text changes here; the identifier itself is stored by ValidateFrame. Text that does
    // not parse is left as typed.
    if (const auto identifier = ParseIdentifier(Typed(identifier_))) ShowIdentifier(*identifier, extended);
}

// --- Checking

FieldError COrnCalXcanDialog::ValidateFrame() {
    if (!HasCurrent()) return std::nullopt;
    if (const FieldError error = StoreIdentifier(*Current(), Typed(identifier_))) return error;
    if (const FieldError error = StorePeriod(*Current(), Typed(period_))) return error;
    // The positions are already in the frame, since the panel stores them as soon as they are
    // picked.
    if (const FieldError error = CheckBytePositions(*Current())) return error;
    return variables_.ValidateVariable();
}

FieldError COrnCalXcanDialog::BuildTableA() {
    // A configuration that opened with too many frames is refused here until the user reduces the
    // count.
    if (Count() > MostFrames()) return IDS_FRAME_COUNT_RANGE;
    const BusType& busType = busTypes_.at(busType_.Selection());
    if (busType.ConflictsWith(copy_.frames)) return busType.reserved->refusal;
    auto table = AssembleConfigTable(ecu_.capabilities.maskType, busType.word, copy_.frames);
    if (!table) return IDS_FRAME_COUNT_RANGE;
    // Replaced only on success, so after a refusal Edited() still gives the earlier table.
    table_ = std::move(*table);
    return std::nullopt;
}

void COrnCalXcanDialog::OnOK() {
    FieldError error = ValidateFrame();
    if (!error) error = BuildTableA();
    if (error) {
        Ui().ShowError(*error);
    } else {
        CDialog::OnOK();
    }
}

}  // namespace tarvic::xcan
