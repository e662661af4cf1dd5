#include "VlxXcan/XcanEcu.h"

#include "VlxXcan/BusTypes.h"
#include "tables/HostTable.h"

namespace tarvic::xcan {
namespace {

enum DescriptorInt : size_t { kTableA = 1, kTableB, kMostFrames, kBusTypes, kMaskType, kHeadInts };
enum PairInt : size_t { kReception, kInitValue, kPairInts };

}  // namespace

std::optional<XcanDescriptor> ReadXcanDescriptor(CHost& host, const std::string& name) {
    const auto list = ReadListDescriptor(host, name, kHeadInts, kPairInts);
    if (!list) return std::nullopt;
    const Ints& head = list->head;
    if (head[kBusTypes] == 0 || (head[kBusTypes] & ~kAllBusTypes) || (head[kMaskType] & ~MaskType::kKnownBits)) {
        return std::nullopt;
    }
    XcanDescriptor descriptor{head[kTableA],
                              head[kTableB],
                              {LowHalf(head[kMostFrames]), LowHalf(head[kBusTypes]), {LowHalf(head[kMaskType])}}};
    for (const Ints& pair : list->items) descriptor.pairs.push_back({pair[kReception], pair[kInitValue]});
    return descriptor;
}

bool XcanEcu::NamePairs(CHost& host, const std::vector<XcanDescriptor::Pair>& pairs) {
    for (const auto& [reception, initValue] : pairs) {
        receptionIds.push_back(reception);
        if (!ResolveName(host, reception, receptionNames.emplace_back())) return false;
        if (!ResolveName(host, initValue, initValueNames.emplace_back())) return false;
    }
    return true;
}

bool XcanEcu::LabelReceptionVariables(CHost& host) const {
    for (const std::string& name : receptionNames) {
        const size_t underscore = name.find('_');
        if (underscore == std::string::npos) return false;
        const auto number = ParseInteger("0x" + name.substr(underscore + 1));
        if (!number) return false;
        ReplaceLabelLines(host, name, Printf("(XC%u) ", static_cast<unsigned>(*number) + 1));
    }
    return true;
}

bool XcanEcu::CanEmit(CHost& host, VariableId id) const { return NameIfListed(host, id, EmissionLists()).has_value(); }

bool XcanEcu::CanReceive(CHost& host, VariableId id) const {
    const auto name = host.GetVariableName(id);
    return name && FindNameIndex(receptionNames, *name);
}

bool XcanEcu::DropUnknownVariables(CHost& host, XcanFrame& frame) const {
    bool dropped = false;
    for (XcanFrameVariable& variable : frame.variables) {
        const bool namesOne = frame.emission ? variable.HasEmittableType() : !variable.IsMarkedNone();
        if (namesOne && (frame.emission ? CanEmit(host, variable.Id()) : CanReceive(host, variable.Id()))) continue;
        const bool isFixedValue = frame.emission && !namesOne;
        variable.storedId = XcanFrameVariable::kNone;
        if (!isFixedValue) variable.value = 0;
        dropped |= namesOne;
    }
    return dropped;
}

}  // namespace tarvic::xcan
