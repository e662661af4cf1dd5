/*
 * Keeps the speed channels of an ECU in step between the host's records, the watched variables and
 * the limit maps. A new record is checked, mirrored into the watched variables and followed by the
 * channel's switching and map inputs; a change of a watched variable travels the other way, into
 * the record and on to the ECU. The sensor table decides which channels count as in use. Linking
 * on connection waits in connectPending_ until the channels and the sensor table are fit for it.
 */
#include "VlyVit/VitMachine.h"

#include <algorithm>
#include <utility>

#include "VlyVit/dialogs/OrnCalLimitMapDialog.h"
#include "VlyVit/resource.h"
#include "tables/Hardware.h"

namespace tarvic::vit {
namespace {

enum DescriptorInt : size_t { kSensorTable = 1, kDescriptorHead };

constexpr ReportForm kReport{
    .layout = IDD_REPORT, .list = IDC_REPORT_LIST, .title = IDS_REPORT_TITLE, .kind = ReportForm::Kind::Items};

std::vector<VariableId> UsedSensorSet(const Table& sensorTable) {
    // The physical inputs, and the special ones but for the last, which stands for an input that is not in use.
    constexpr uint32_t kMeasuringKinds = 0x70FC;

    std::vector<VariableId> used;
    for (const SensorRecord& sensor : SensorRecords(sensorTable)) {
        if ((sensor.kind & kMeasuringKinds) && sensor.word12 == 0) used.push_back(sensor.id);
    }
    return used;
}

}  // namespace

CVitMachine::CVitMachine(const MachineSite& site)
    : CItemMachine(site, kReport, LabelForm::Plain, /*captionForm=*/LabelForm::Ex) {}

// --- Opening

bool CVitMachine::ReadUserLists() {
    // A linking still waiting from an earlier opening must not be carried into this one.
    connectPending_ = false;
    const bool complete = rules_.ReadStandard(host_, IDS_NO_DATA);
    // A host need not have these two.
    UserLists further;
    further.Read(host_, {UserLists::Rme, UserLists::Rxc});
    // The Rxc variables are both offered and restricted, those of Rme just offered.
    rules_.offered |= further.rme | further.rxc;
    rules_.restricted |= further.rxc;
    rules_.labelForm = LabelForm::Ex;
    return complete;
}

bool CVitMachine::ParseCommandTable(const std::string& descriptor) {
    const auto list = ReadListDescriptor(host_, descriptor, kDescriptorHead, SpeedChannel::kSlots);
    if (!list || !ResolveName(host_, list->head[kSensorTable], sensors_.name) || !ReadSensorTable()) return false;
    std::vector<SpeedChannel> channels;
    for (const Ints& ids : list->items) {
        auto channel = SpeedChannel::Read(host_, ids);
        if (!channel) return false;
        channels.push_back(std::move(*channel));
    }
    // Reached when each channel has been read; a failure before this leaves the earlier items in
    // place, though the sensor table may already be the new one.
    SetItems(std::move(channels));
    return true;
}

// --- Sensors and connection

bool CVitMachine::ReadSensorTable() {
    // Emptied first, so that a table that is unreadable or unsound leaves no sensor in use, and
    // SendChannelStatus then switches the channels' variables off.
    usedSensors_.clear();
    if (!sensors_.Reload(host_)) return false;
    if (host_.IsSound(sensors_.name)) usedSensors_ = UsedSensorSet(sensors_.words);
    return true;
}

bool CVitMachine::UsesSensorOf(const SpeedChannel& channel) const {
    return std::ranges::count(usedSensors_, channel.sensor) != 0;
}

void CVitMachine::OnSensorTableChanged(const std::string& variable) {
    if (!IsOpen() || variable != sensors_.name || !host_.HasChanged(variable) || !ReadSensorTable()) return;
    // A linking that was waiting for the sensor table can now go ahead.
    if (connectPending_) OnConnect();
    SendAllChannelStatus();
}

void CVitMachine::OnConnect() {
    if (!IsOpen() || !IsLive()) return;
    const auto channels = Items();
    const bool usable = std::ranges::all_of(channels, [](const ItemPtr& c) { return c->state == ConfigState::Usable; });
    // While this is true nothing is linked. CheckChannel and OnSensorTableChanged call again, as
    // either may bring what was lacking.
    connectPending_ = !usable || !host_.IsSound(sensors_.name) || SensorRecords(sensors_.words).empty();
    if (connectPending_) return;
    for (const ItemPtr& channel : channels) {
        for (const std::string& linked : {channel->secondLinked, channel->firstLinked}) {
            if (UsesSensorOf(*channel)) LinkVariable(host_, linked);
        }
    }
}

// --- The check

void CVitMachine::OnValueChanged(const std::string& variable) {
    const ItemPtr channel = FindByTable(variable);
    // A record written by WriteChannelRecord comes back as a change of value. Taking that echo
    // here spares the channel a new check and a new mirroring of its own values.
    if (channel && !channel->ownWrite.TakeEcho()) CItemMachine::OnValueChanged(variable);
}

void CVitMachine::CheckChannel(SpeedChannel& channel) {
    const Findings findings = JudgeItem(channel, [&] { return CheckRecord(channel); });
    // Comes after the judgement, because the switching and the map inputs depend on the channel's
    // state.
    SendChannelStatus(channel);
    if (connectPending_) OnConnect();
    ReportItem(channel, findings);
}

Findings CVitMachine::CheckRecord(SpeedChannel& channel) {
    // A copy, so that the mirroring and the input check work on the same words even if `config` is
    // read again while variables are being written.
    const Table record = channel.config.words;
    // Has to come first: the steps below read words up to index 18, which a shorter record lacks.
    if (Findings format = CheckRecordFormat(record); !format.IsClean()) return format;
    MirrorRecord(channel, record);
    return CheckRecordInputs(host_, record, rules_.offered);
}

void CVitMachine::SendAllChannelStatus() {
    for (const ItemPtr& channel : Items()) SendChannelStatus(*channel);
}

void CVitMachine::SendChannelStatus(const SpeedChannel& channel) {
    for (const std::string& variable : channel.SwitchedVariables()) {
        // On only if the sensor is in use and the record readable; otherwise switched off
        // explicitly.
        host_.SwitchDatItem(variable, UsesSensorOf(channel) && IsReadable(channel.state));
    }
    SendMapInputs(channel, channel.minimumMap, SpeedChannelRecord::kMinimumMap);
    SendMapInputs(channel, channel.maximumMap, SpeedChannelRecord::kMaximumMap);
}

void CVitMachine::SendMapInputs(const SpeedChannel& channel, const std::string& map, LimitMapWords words) {
    // For a channel that is not usable Input gives kNoVariable, which takes the place of the input
    // set before.
    host_.SetMapVerticalInput(map, channel.Input(words.vertical));
    host_.SetMapHorizontalInput(map, channel.Input(words.horizontal));
}

// --- The watched variables

void CVitMachine::MirrorRecord(SpeedChannel& channel, const Table& record) {
    // Off during the loop, so that a change reported for a variable written here is not taken for
    // the tuner's and written back into the record.
    channel.mirrorReady = false;
    for (const Watched which : SpeedChannelRecord::kWatchedInRecordOrder) {
        const uint16_t value = record[SpeedChannelRecord::kWatchedWord[which]];
        WriteValueUnowned(channel.watched[which], value);
    }
    channel.mirrorReady = true;
    channel.writeFailed = false;
}

void CVitMachine::OnWatchedVariableChanged(Watched which, const std::string& variable) {
    const ItemPtr channel = Find(variable, [which](const SpeedChannel& c) { return c.watched[which]; });
    if (!channel || !IsReadable(channel->state) || !channel->mirrorReady) return;
    const auto value = host_.ReadVariableValue(variable);
    // The stored word is changed in place below, so the record must still have its full length.
    if (!value || !channel->HasFormat()) return;
    uint16_t& stored = channel->config.words[SpeedChannelRecord::kWatchedWord[which]];
    // Just the low 16 bits count: with 5 stored, a value of 0x10005 is no change.
    const bool changed = std::exchange(stored, LowHalf(*value)) != LowHalf(*value);
    // After a failed write `config` already holds the value, so comparing alone would never try
    // again.
    if (changed || channel->writeFailed) WriteChannelRecord(*channel);
}

void CVitMachine::WriteChannelRecord(SpeedChannel& channel) {
    const HostTable& record = channel.config;
    const bool written = WriteUnowned(record.name, record.words, &channel.ownWrite);
    channel.writeFailed = !written;
    // Sent only once the host has the new record; otherwise the ECU would be sent one without the
    // change.
    if (written) SendUnowned(record.name);
}

// The watched variables are views of words in the record, so they take over its status.
void CVitMachine::OnStatusChanged(const std::string& variable) {
    const ItemPtr channel = FindByTable(variable);
    const auto status = channel ? host_.GetVariableStatus(variable) : std::nullopt;
    if (!status) return;
    for (const std::string& watched : channel->watched) {
        host_.SetVariableStatus(watched, *status);
    }
}

// --- Choosing the inputs of a limit map

void CVitMachine::BeginScaleSetting(const std::string& action) {
    if (!BeginAction(ActionKind::Scales, action)) return;
    // The action is named after its map, behind one character.
    const std::string map = action.empty() ? "" : action.substr(1);
    if (const ItemPtr channel = Find(map, &SpeedChannel::minimumMap)) {
        PrepareScaleSetting(channel, SpeedChannelRecord::kMinimumMap);
    } else {
        // If no maximum map matches either, a null channel is passed on for SelectItem to judge.
        PrepareScaleSetting(Find(map, &SpeedChannel::maximumMap), SpeedChannelRecord::kMaximumMap);
    }
}

void CVitMachine::PrepareScaleSetting(const ItemPtr& channel, LimitMapWords map) {
    // The order matters: the channel is dereferenced only once SelectItem has accepted it.
    if (!SelectItem(channel) || !AdmitItem(*channel, SpeedChannelRecord::kWords, IDS_NOT_RECEIVED)) return;
    OpenScaleDialog(channel, channel->config.words, map);
}

// The record comes by value, so choices in the dialog do not touch the channel's own words while
// it is open.
void CVitMachine::OpenScaleDialog(const ItemPtr& channel, Table record, LimitMapWords map) {
    const std::wstring title = Title(LabelOr(channel->config.name, IDS_SETTING_TITLE), L" - ");
    Edit(channel, COrnCalLimitMapDialog(host_, title, rules_, std::move(record), *channel, map),
         HeaderRepair(SpeedChannelRecord::kHeader));
}

}  // namespace tarvic::vit
