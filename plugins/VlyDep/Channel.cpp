/*
 * Checks a channel's stored record and gathers what is wrong with it in Findings. Format comes
 * first, then the mode bits, and then one of two paths: a channel with data must have a matching
 * recording, and one without must have nothing else set. Errors add up, so one record can yield
 * several.
 */
#include "VlyDep/Channel.h"

#include "VlyDep/OvershootChannelRecord.h"
#include "VlyDep/resource.h"

namespace tarvic::dep {
namespace {

using enum OvershootChannelRecord::Word;

void CheckIdleChannel(uint16_t mode, ScaleInputs inputs, Findings& findings) {
    if (inputs.HasCondition()) findings.AddError(IDS_CONDITION_WITHOUT_DATA);
    if (mode & kRecordings) findings.AddError(IDS_WRONG_RECORDING);
    if (mode & kAlarms) findings.AddError(IDS_WRONG_ALARM);
}

void CheckPilotMap(CHost& host, const std::string& name, uint16_t mode, ScaleInputs inputs, Findings& findings) {
    // A map that is unknown or cannot be read yields no finding, as there is nothing to compare
    // the mode with.
    const auto map = host.IsKnown(name) ? host.ReadVariableTable16(name) : std::nullopt;
    if (!map) return;
    const uint16_t called = RecordingBit(AnalysePilotMap(*map, inputs.condition));
    for (const uint16_t bit : {kMinimumRecording, kMaximumRecording}) {
        // With both bits set at least one differs from the map's, so this error joins the one for
        // both recordings.
        if ((mode & bit) && bit != called) findings.AddError(IDS_WRONG_MAP);
    }
}

void CheckRecording(CHost& host, const Channel& channel, uint16_t mode, ScaleInputs inputs, Findings& findings) {
    if (!host.GetVariableName(inputs.data)) findings.AddError(IDS_UNKNOWN_DATA);
    if (mode & kRecordings) {
        CheckPilotMap(host, channel.pilotMap, mode, inputs, findings);
    } else {
        findings.AddError(IDS_WRONG_RECORDING);
    }
}

}  // namespace

Findings CheckChannelRecord(CHost& host, const Channel& channel, const Table& record) {
    Findings findings;
    // Returns at once, because the code below reads words that a shorter table would not have.
    if (!record.HasWords(kWords)) {
        findings.AddUnknownFormat(IDS_UNKNOWN_CONFIGURATION);
        return findings;
    }
    const uint16_t mode = record[kMode];
    if (!record.HasHeader(OvershootChannelRecord::kHeader)) findings.AddError(IDS_UNKNOWN_STRUCTURE);
    // An alarm that this channel does not allow counts as an unknown mode, even if other channels
    // have it.
    if (mode & ~(channel.allowedAlarms | kRecordings)) findings.AddError(IDS_UNKNOWN_MODE);
    if (CountBits16(mode & kRecordings) > 1) findings.AddError(IDS_BOTH_RECORDINGS);

    const ScaleInputs inputs = StoredInputs(record);
    if (inputs.HasData()) {
        CheckRecording(host, channel, mode, inputs, findings);
    } else {
        CheckIdleChannel(mode, inputs, findings);
    }
    // Applies with or without data, so an idle channel with an unknown condition gets two errors.
    if (inputs.HasCondition() && !host.GetVariableName(inputs.condition)) findings.AddError(IDS_UNKNOWN_CONDITION);
    return findings;
}

}  // namespace tarvic::dep
