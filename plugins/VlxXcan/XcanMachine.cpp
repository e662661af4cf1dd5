#include "VlxXcan/XcanMachine.h"

#include <utility>

#include "VlxXcan/dialogs/OrnCalXcnnDialog.h"
#include "VlxXcan/dialogs/OrnPosXcanDialog.h"
#include "VlxXcan/resource.h"

namespace tarvic::xcan {
namespace {

constexpr ReportForm kReport{.layout = IDD_REPORT,
                             .list = IDC_REPORT_LIST,
                             .title = IDS_REPORT_TITLE,
                             .kind = ReportForm::Kind::NumberedBlocks,
                             .blockCaption = IDS_FRAME};

// The ECU holds a signed value offset by half the word's range.
constexpr uint32_t kSignedZero = 0x8000;

}  // namespace

CXcanMachine::CXcanMachine(const MachineSite& site) : CTableMachine(site, kReport) {}

// --- Opening and closing

void CXcanMachine::Reset() {
    CTableMachine::Reset();
    hasReference_ = false;
    usedReceptionSet_.clear();
    connectPending_ = false;
    ownWriteOfB_ = {};
}

bool CXcanMachine::ReadUserLists() {
    // The level that counts is the one at the start of a setting.
    host_.GetAccessLevel();
    return lists_.Read(host_, {UserLists::Sel, UserLists::Inf, UserLists::Rme});
}

bool CXcanMachine::ReadConfiguration(const std::string& descriptor) {
    const auto ids = ReadXcanDescriptor(host_, descriptor);
    if (!ids || !tableB_.Open(host_, ids->tableB) || !config_.Open(host_, ids->tableA)) return false;
    XcanEcu ecu{ids->capabilities, lists_};
    if (!ecu.NamePairs(host_, ids->pairs)) return false;
    ecu_ = std::make_shared<XcanEcu>(std::move(ecu));
    ReadReceptionValues();
    return ecu_->LabelReceptionVariables(host_);
}

void CXcanMachine::OnOpened() {
    Check();
    SyncReceptionValues();
}

void CXcanMachine::OnClosed() {
    ecu_ = std::make_shared<XcanEcu>();
    config_.words = {};
}

// --- Table A

void CXcanMachine::OnValueChanged(const std::string& variable) {
    if (!IsOpen() || variable != config_.name || ownWrite_.TakeEcho()) return;
    const bool isStale = host_.HasChanged(variable) || state_ != ConfigState::Usable;
    if (isStale && config_.Reload(host_)) CheckOrDefer();
}

void CXcanMachine::VerifyAndApply() {
    const EcuPointer ecu = ecu_;
    if (!host_.IsKnown(config_.name)) {
        if (ecu == ecu_) SetReport({});
        return;
    }
    const Table table = config_.words;
    const bool mayRepair = hasReference_ && !IsLive() && !IsRunning();
    Verdict verdict =
        mayRepair ? RepairConfiguration(host_, *ecu, table) : xcan::CheckConfiguration(host_, *ecu, table);
    // A table that has arrived meanwhile gets a check of its own, and must not be overwritten by this one's repair.
    if (ecu != ecu_ || table != config_.words) return;

    // The context keeps a conversion that the host refuses, and its state is the conversion's. The document still
    // holds the table of another ECU, and is not saved so.
    if (verdict.replacement && !ReplaceConfigTable(*verdict.replacement) && IsReadable(verdict.State())) {
        verdict.general.AddNotice(IDS_FOREIGN_MASK_TYPE);
    }
    if (ecu != ecu_) return;
    Report(verdict);
    Apply(ecu, verdict);
}

void CXcanMachine::Report(const Verdict& verdict) {
    SetReport(verdict.general.Text(Ui()));
    for (size_t i = 0; i < verdict.frames.size(); ++i) {
        if (!verdict.frames[i].IsClean()) SetItemReport(i, verdict.frames[i].Text(Ui()));
    }
}

void CXcanMachine::Apply(const EcuPointer& ecu, const Verdict& verdict) {
    state_ = verdict.State();
    hasReference_ |= IsReadable(state_);
    if (state_ == ConfigState::Usable) {
        usedReceptionSet_ = verdict.usedReceptionSet;
        MarkUsable(host_, config_.name);
        if (connectPending_) OnConnect();
    } else {
        usedReceptionSet_.clear();
        MarkIfFaulty(host_, config_.name, state_);
    }
    for (size_t i = 0; i < ecu->receptionIds.size() && ecu == ecu_; ++i) {
        const bool used = usedReceptionSet_.contains(ecu->receptionIds[i]);
        host_.SwitchDatItem(ecu->receptionNames[i], used);
        host_.SwitchDatItem(ecu->initValueNames[i], used);
    }
}

// --- Table B

void CXcanMachine::ReadReceptionValues() {
    Words values;
    for (const std::string& name : ecu_->initValueNames) {
        // A variable that cannot be read is taken to agree with the table, so that neither is overwritten on a guess.
        const size_t word = 1 + values.size();
        const uint16_t inTable = word < tableB_.words.size() ? tableB_.words[word] : 0;
        values.push_back(LowHalf(host_.ReadVariableValue(name).value_or(inTable)));
    }
    receptionValues_ = SizedTable(values);
}

void CXcanMachine::OnReceptionTableChanged(const std::string& variable) {
    if (!IsOpen() || variable != tableB_.name || ownWriteOfB_.TakeEcho()) return;
    if (tableB_.ReloadIfChanged(host_, variable)) SyncReceptionValues();
}

void CXcanMachine::SyncReceptionValues() {
    const EcuPointer ecu = ecu_;
    if (!IsOpen() || !host_.IsKnown(tableB_.name) || ecu != ecu_) return;
    const auto tableFits = [this] { return tableB_.words.HasWords(receptionValues_.size()); };
    if (!tableFits()) {
        RewriteReceptionTable();
        return;
    }
    for (size_t i = 0; i < ecu->initValueNames.size() && ecu == ecu_ && tableFits(); ++i) {
        const uint16_t value = tableB_.words[1 + i];
        if (std::exchange(receptionValues_[1 + i], value) != value) {
            WriteValueUnowned(ecu->initValueNames[i], value);
        }
    }
}

void CXcanMachine::RewriteReceptionTable() {
    const bool written = WriteUnowned(tableB_.name, receptionValues_, &ownWriteOfB_);
    if (!written || !IsOpen()) return;
    if (IsLive()) {
        SendUnowned(tableB_.name);
    } else {
        host_.SetVariableErrorFlag(tableB_.name, /*faulty=*/true, /*onlyIfReceived=*/true);
    }
}

// --- The setting

void CXcanMachine::BeginSetting(const std::string& action) {
    if (BeginEditing(ActionKind::Setting, action)) PrepareSetting();
}

void CXcanMachine::PrepareSetting() {
    if (state_ == ConfigState::NotReceived) {
        Refuse(IDS_NOT_RECEIVED);
    } else {
        OpenSettingDialog();
    }
}

// The conversion or repair that the check went on with, when the host refused to take it. The dialogs open on what it
// makes of the table as the host holds it, and OK does it again to the table as the host holds it then.
CXcanMachine::Conversion CXcanMachine::AsChecked(const EcuPointer& ecu) {
    if (config_.words == config_.held) return [](const Table& table) { return table; };
    return
        [this, ecu](const Table& table) { return RepairConfiguration(host_, *ecu, table).replacement.value_or(table); };
}

template <class Dialog>
void CXcanMachine::EditIn(const Table& found, Dialog&& dialog, TableRepair repair) {
    const DialogOrigin origin{found, dialog.Edited().empty() ? config_.words : dialog.Edited(), ConfigLayout(),
                              std::move(repair)};
    // Only a write clears the errors of a table that is not usable, even if the user has changed nothing.
    if (RunDialog(dialog)) Commit(origin, dialog.Edited(), /*evenIfUnchanged=*/state_ != ConfigState::Usable);
}

// Each dialog's copy is what its repair makes of the table as the host holds it: the check's conversion, then what the
// dialog itself gives up or puts right at its opening. OK does the same to the table as the host holds it then.
void CXcanMachine::OpenSettingDialog() {
    const bool fullRights = HasAccessLevel(host_, kFullRightsLevel);
    const std::wstring title = Title(IDS_SETTING_TITLE);
    const EcuPointer ecu = ecu_;
    // The host may change the table from inside the calls that prepare the copy.
    const Table found = config_.held;
    // What the dialog went by at its opening, also at OK: the check of a change under the dialog waits for its end.
    const ConfigState state = state_;
    const Conversion checked = AsChecked(ecu);
    if (!fullRights) {
        const auto load = [ecu, state, checked](const Table& table) {
            return LoadRestrictedCopy(ecu->capabilities, checked(table), state);
        };
        EditIn(found, COrnPosXcanDialog(Ui(), title, ecu->capabilities, checked(found), state),
               [load](const Table& table) { return std::optional(load(table)); });
        return;
    }
    const auto load = [this, ecu, state, checked](const Table& table) {
        return LoadWorkingCopy(host_, *ecu, checked(table), state);
    };
    TableRepair repair = [ecu, load](const Table& table) { return AssembleWorkingCopy(*ecu, load(table)); };
    if (ecu->capabilities.maskType.Is29BitForm()) {
        EditIn(found, COrnCalXcnnDialog(host_, title, *ecu, load(found)), std::move(repair));
    } else {
        EditIn(found, COrnCalXcanDialog(host_, title, *ecu, load(found)), std::move(repair));
    }
}

// --- A live machine

void CXcanMachine::OnConnect() {
    if (!IsOpen() || !IsLive()) return;
    connectPending_ = state_ != ConfigState::Usable;
    if (connectPending_) return;
    const EcuPointer ecu = ecu_;
    for (size_t i = 0; i < ecu->receptionIds.size() && ecu == ecu_; ++i) {
        if (usedReceptionSet_.contains(ecu->receptionIds[i])) LinkVariable(host_, ecu->receptionNames[i]);
    }
}

void CXcanMachine::OnDisconnect() {
    if (IsOpen() && IsLive()) UnlinkVariable(host_, tableB_.name);
}

// --- Display

std::string CXcanMachine::FormatValue(VariableId variable, uint32_t value, bool isSigned) {
    if (!IsReceptionValue(variable)) return Printf("  0x%.4X", value);
    return isSigned ? Printf("%+8d", static_cast<int32_t>(value - kSignedZero)) : Printf("%8u", value);
}

bool CXcanMachine::IsReceptionValue(VariableId variable) {
    const EcuPointer ecu = ecu_;
    const auto name = host_.GetVariableName(variable);
    if (name && FindNameIndex(ecu->receptionNames, *name)) return true;
    const auto input = InputOfFormattedScale(host_, name.value_or(""));
    return input && ecu->CanReceive(host_, *input);
}

StringId CXcanMachine::LayoutChangedMessage() const { return IDS_UNKNOWN_CONFIGURATION; }

}  // namespace tarvic::xcan
