/*
 * Builds a channel from the ids that the descriptor lists for it, and answers what the machine
 * asks of it later: its map inputs and the variables switched with it.
 */
#include "VlyVit/SpeedChannel.h"

namespace tarvic::vit {

std::optional<SpeedChannel> SpeedChannel::Read(CHost& host, const Ints& ids) {
    SpeedChannel channel;
    channel.sensor = ids[kSensor];
    const auto resolve = [&](size_t slot, std::string& name) { return ResolveName(host, ids[slot], name); };
    // The first id without a variable ends the search. The sensor has to exist too, but is kept by
    // its id.
    bool named = host.GetVariableName(channel.sensor) && resolve(kFirstLinked, channel.firstLinked) &&
                 resolve(kSecondLinked, channel.secondLinked) && resolve(kMinimumMap, channel.minimumMap) &&
                 resolve(kMaximumMap, channel.maximumMap);
    for (size_t i = 0; named && i < kWatchedCount; ++i) named = resolve(kFirstWatched + i, channel.watched[i]);
    if (!named || !channel.config.Open(host, ids[kRecord])) return std::nullopt;
    return channel;
}

VariableId SpeedChannel::Input(size_t word) const {
    // The format is checked again because a record read since the last check may be too short for
    // `word`.
    return state == ConfigState::Usable && HasFormat() ? config.words.Id(word) : kNoVariable;
}

NameList SpeedChannel::SwitchedVariables() const {
    NameList names{secondLinked, firstLinked};
    names.insert(names.end(), watched.begin(), watched.end());
    names.insert(names.end(), {minimumMap, maximumMap});
    return names;
}

}  // namespace tarvic::vit
