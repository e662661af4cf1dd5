#include "VlyDep/DepMachine.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "VlyDep/dialogs/OrnCalDepDialog.h"
#include "VlyDep/resource.h"

namespace tarvic::dep {
namespace {

using enum OvershootChannelRecord::Word;

// The OvershootDescriptor is its size word, then these for each channel.
enum EntryInt : size_t { kTableId, kPilotMapId, kAllowedAlarms, kEntryInts };

constexpr ReportForm kReport{
    .layout = IDD_REPORT, .list = IDC_REPORT_LIST, .title = IDS_REPORT_TITLE, .kind = ReportForm::Kind::Items};

}  // namespace

CDepMachine::CDepMachine(const MachineSite& site) : CItemMachine(site, kReport, LabelForm::Plain) {}

// --- The document

bool CDepMachine::ReadUserLists() {
    const bool complete = rules_.ReadStandard(host_, IDS_NO_DATA);
    rules_.looksUpNoneText = false;
    return complete;
}

bool CDepMachine::ReadChannelList(const std::string& descriptor) {
    const auto list = ReadListDescriptor(host_, descriptor, /*head=*/1, kEntryInts);
    if (!list) return false;
    std::vector<Channel> channels;
    for (const Ints& entry : list->items) {
        auto channel = ReadChannel(entry);
        if (!channel) return false;
        channels.push_back(std::move(*channel));
    }
    SetItems(std::move(channels));
    return true;
}

std::optional<Channel> CDepMachine::ReadChannel(const Ints& entry) {
    Channel channel;
    channel.allowedAlarms = static_cast<uint16_t>(entry[kAllowedAlarms]);
    if ((channel.allowedAlarms & ~kAlarms) || !channel.config.Open(host_, entry[kTableId]) ||
        !ResolveName(host_, entry[kPilotMapId], channel.pilotMap)) {
        return std::nullopt;
    }
    return channel;
}

void CDepMachine::OnValueChanged(const std::string& variable) {
    if (FindByTable(variable)) {
        CItemMachine::OnValueChanged(variable);
    } else if (const ItemPtr channel = Find(variable, &Channel::pilotMap); channel && host_.HasChanged(variable)) {
        CheckOrDefer(channel);
    }
}

void CDepMachine::CheckChannel(Channel& channel) {
    const bool known = host_.IsKnown(channel.config.name);
    const Table record = channel.config.words;
    const Findings findings = known ? CheckChannelRecord(host_, channel, record) : Findings();

    if (known) channel.state = findings.State();
    ReportItem(channel, findings);
    if (known && findings.IsClean()) {
        MarkUsable(host_, channel.config.name);
        ApplyScaleInputs(channel, {record.StoredId(kData), record.StoredId(kCondition)});
    } else {
        ApplyScaleInputs(channel, {});
    }
    MarkIfFaulty(host_, channel.config.name, channel.state);
}

void CDepMachine::ApplyScaleInputs(const Channel& channel, ScaleInputs inputs) {
    host_.SetMapVerticalInput(channel.pilotMap, inputs.data);
    host_.SetMapHorizontalInput(channel.pilotMap, inputs.condition);
}

// --- The setting

void CDepMachine::BeginSetting(const std::string& action) {
    if (!BeginAction(ActionKind::Setting, action)) return;
    for (const ItemPtr& channel : Items()) channel->checks.Defer();
    if (PrepareSettingEdit()) OpenSettingDialog();
}

bool CDepMachine::PrepareSettingEdit() {
    const auto channels = Items();
    if (!std::ranges::all_of(channels, [&](const ItemPtr& c) { return AdmitSetting(c->state, IDS_NOT_RECEIVED); })) {
        return false;
    }
    if (std::ranges::all_of(channels, [&](const ItemPtr& c) { return host_.IsKnown(c->pilotMap); })) return true;
    Refuse(IDS_NOT_RECEIVED);
    return false;
}

void CDepMachine::OpenSettingDialog() {
    const uint32_t setting = ++settingNumber_;
    // A setting that this one has taken over may have left a map half made.
    RestorePilotMaps();
    const std::wstring title = Title(IDS_SETTING_TITLE);
    // The states may be older than the records: checks are deferred by now.
    if (!std::ranges::all_of(Items(), [](const ItemPtr& c) { return c->config.words.HasWords(kWords); })) {
        Refuse(IDS_FORMAT_UNKNOWN);
        return;
    }
    COrnCalDepDialog dialog(*this, title, rules_);
    if (!RunDialog(dialog)) return;
    // A newer setting has the pilot maps in its hands: it has put back what this one made of them.
    const bool ownsMaps = settingNumber_ == setting;
    const NameList changed = WriteChangedChannels(dialog.Edited(), ownsMaps);
    // No channel is left with the map of a record that could not be written.
    if (ownsMaps) RestorePilotMaps();
    if (IsRunning()) RequestTransmission(changed);
}

// Answers what the ECU has to be sent: the records written, then the pilot maps that have changed. A record re-laid
// under the dialog is not written, and keeps its map; nor is one that no longer fits its map, once a newer setting has
// the maps. The others are written all the same.
NameList CDepMachine::WriteChangedChannels(std::span<const CChannelDraft> drafts, bool ownsMaps) {
    std::vector<std::optional<Table>> mapsNow;
    for (const CChannelDraft& draft : drafts) mapsNow.emplace_back(host_.ReadVariableTable16(draft.Target().pilotMap));

    NameList records;
    NameList maps;
    NameList relaid;
    NameList unfit;
    size_t done = 0;
    for (; done < drafts.size(); ++done) {
        Channel& channel = drafts[done].Target();
        const bool fitsMap = ownsMaps || drafts[done].FitsMap(mapsNow[done]);
        const RecordOutcome outcome = WriteRecord(drafts[done], fitsMap);
        if (outcome == RecordOutcome::Stopped) break;
        if (outcome == RecordOutcome::Relaid) {
            relaid.push_back(channel.config.name);
        } else if (outcome == RecordOutcome::Unfit) {
            unfit.push_back(channel.config.name);
        } else {
            if (outcome == RecordOutcome::Written) records.push_back(channel.config.name);
            if (ownsMaps && mapsNow[done] != std::exchange(channel.mapBeforeSetting, std::nullopt)) {
                maps.push_back(channel.pilotMap);
            }
        }
    }
    if (done == drafts.size() && relaid.empty() && unfit.empty()) {
        for (const CChannelDraft& draft : drafts) draft.Target().checks.StopDeferring();
    }
    if (!relaid.empty() && CanWrite()) TellNotWritten(relaid, LayoutChangedMessage());
    if (!unfit.empty() && CanWrite()) TellNotWritten(unfit, IDS_MAP_RECORDS_NOTHING);
    records.insert(records.end(), maps.begin(), maps.end());
    return records;
}

// Only what the user changed goes into a record that has changed under the dialog. A record re-laid meanwhile, or one
// whose map has gone, ends nothing, so that the others are still written and transmitted.
CDepMachine::RecordOutcome CDepMachine::WriteRecord(const CChannelDraft& draft, bool fitsMap) {
    Channel& channel = draft.Target();
    if (!CanWrite() || !IsListed(channel)) return RecordOutcome::Stopped;
    const auto changed = draft.ChangedRecord();
    if (!changed) return RecordOutcome::Kept;
    if (!fitsMap) return RecordOutcome::Unfit;
    const auto [stopped, merged] = ReadAndRebase(channel.config, draft.Origin(), *changed);
    if (stopped || !IsListed(channel)) return RecordOutcome::Stopped;
    if (!merged) return RecordOutcome::Relaid;
    if (*merged == channel.config.words) return RecordOutcome::Kept;
    return WriteForAction(channel.config, *merged) ? RecordOutcome::Written : RecordOutcome::Stopped;
}

// One box for all of them, each record's label on a line of its own above the text.
void CDepMachine::TellNotWritten(const NameList& records, StringId message) {
    std::wstring labels;
    for (const std::string& record : records) {
        if (const auto label = host_.GetVariableLabel(record, LabelForm::Plain)) labels += Ui().Widen(*label) + L'\n';
    }
    host_.ShowMachineMessage(labels + Ui().LoadResString(message));
}

void CDepMachine::RestorePilotMaps() {
    for (const ItemPtr& channel : Items()) {
        const auto before = std::exchange(channel->mapBeforeSetting, std::nullopt);
        if (!before || !IsListed(*channel)) continue;
        const std::optional<Table> now = host_.ReadVariableTable16(channel->pilotMap);
        // If the reset is what cancelled the setting, it has checked the channel against the map that goes now.
        // What the action leaves behind, even after its reset.
        if (now != before && WriteUnowned(channel->pilotMap, *before)) {
            CheckOrDefer(channel);
        }
    }
}

void CDepMachine::RunDeferredChecks() {
    for (const ItemPtr& channel : Items()) channel->checks.ForgetDeferred();
    CheckAll();
}

// --- The transmissions

void CDepMachine::RequestTransmission(const NameList& variables) {
    if (variables.empty() || !IsLive() || !IsConnected() || !IsOpen()) {
        FinishEdit({}, /*written=*/false);
    } else if (CanWrite()) {
        Transmit(variables);
    }
}

void CDepMachine::WritePilotMap(const std::string& map, const Table& image) { WriteForAction(map, image); }

}  // namespace tarvic::dep
