#include "VlxXcan/ConfigCheck.h"

#include <algorithm>
#include <utility>

#include "VlxXcan/resource.h"

namespace tarvic::xcan {
namespace {

using Extent = StoredFrame::Extent;
// A fault after which the rest of the table cannot be trusted.
using Fatal = std::optional<StringId>;

Verdict Rejection(StringId reason) {
    Verdict verdict;
    verdict.general.AddUnknownFormat(reason);
    return verdict;
}

bool HasSoundFilters(const StoredConfig& config) {
    constexpr uint16_t kHighestFilterWord = 0x7FF;
    return config.maskCount == kFilterWords &&
           std::ranges::max(config.maskWords.Slice(0, kFilterWords)) <= kHighestFilterWord;
}

bool HasSpareMasks(const StoredConfig& config) {
    const auto receptions = std::ranges::count(config.WholeFrames(), false, &XcanFrame::emission);
    return config.maskType.HasMaskPerFrame() && config.maskCount > static_cast<size_t>(receptions);
}

bool IsPosition(uint8_t byte) { return byte < kFrameBytes || byte == kByteNotUsed; }

// The rules that the check and the repair share, applied in one pass over a table.
class CValidation {
public:
    CValidation(CHost& host, const XcanEcu& ecu, const StoredConfig& config)
        : host_(host), ecu_(ecu), config_(config) {}

    Verdict Run() && {
        if (const Fatal fault = CheckHeader()) return Rejection(*fault);
        for (const StoredFrame& stored : config_.frames) {
            verdict_.frames.emplace_back();
            if (const Fatal fault = CheckFrame(stored)) {
                verdict_.frames.back().AddUnknownFormat(*fault);
                break;
            }
        }
        return std::move(verdict_);
    }

private:
    void AddError(StringId line) { verdict_.frames.back().AddError(line); }

    Fatal CheckHeader() const {
        if (config_.maskType.HasFilters() && !HasSoundFilters(config_)) return IDS_UNKNOWN_MASKS;
        if (config_.busType & ~ecu_.capabilities.busTypes) return IDS_UNKNOWN_CONFIGURATION;
        if (CountBits16(config_.busType) > 1) return IDS_SEVERAL_BUS_TYPES;
        return std::nullopt;
    }

    Fatal CheckFrame(const StoredFrame& stored) {
        const XcanFrame& frame = stored.frame;
        if (stored.extent == Extent::Nothing) return IDS_UNKNOWN_CONFIGURATION;
        if (!frame.emission && config_.maskType.HasMaskPerFrame() && !TakeMask(frame)) return IDS_MASK_MISMATCH;
        if (verdict_.frames.size() > ecu_.capabilities.mostFrames) AddError(IDS_TOO_MANY_FRAMES);
        if (!frame.AllowsPeriod(frame.period)) AddError(IDS_WRONG_PERIOD);
        if (stored.extent != Extent::Whole) return IDS_UNKNOWN_CONFIGURATION;
        if (!frame.IdentifierRange().Contains(frame.identifier)) return IDS_WRONG_IDENTIFIER;
        return CheckVariables(stored);
    }

    Fatal CheckVariables(const StoredFrame& stored) {
        size_t word = stored.firstVariableWord;
        for (const XcanFrameVariable& variable : stored.frame.variables) {
            if (LowHalf(variable.storedId) != 0 && !TakeIdPosition(word)) return IDS_UNKNOWN_CONFIGURATION;
            if (stored.frame.emission) {
                CheckEmitted(variable);
            } else {
                CheckReceived(variable);
            }
            if (!IsPosition(variable.lsb) || !IsPosition(variable.msb)) return IDS_WRONG_POSITION;
            word += kVariableWords;
        }
        return std::nullopt;
    }

    void CheckEmitted(const XcanFrameVariable& variable) {
        if (variable.HasEmittableType()) {
            if (!ecu_.CanEmit(host_, variable.Id())) AddError(IDS_UNKNOWN_VARIABLE);
        } else if (variable.storedId != XcanFrameVariable::kNone) {
            AddError(IDS_UNKNOWN_VALUE_TYPE);
        }
    }

    void CheckReceived(const XcanFrameVariable& variable) {
        if (LowHalf(variable.storedId) != 0 && ecu_.CanReceive(host_, variable.Id())) {
            verdict_.usedReceptionSet.insert(variable.Id());
        } else if (variable.storedId != XcanFrameVariable::kNone) {
            AddError(IDS_UNKNOWN_VARIABLE);
        }
    }

    // The masks and the id positions are listed in the order of the frames.
    bool TakeMask(const XcanFrame& frame) {
        return nextMask_ < config_.maskCount && config_.Mask(nextMask_++) == frame.FlaggedIdentifier();
    }
    bool TakeIdPosition(size_t word) {
        return nextId_ < config_.idPositions.size() && config_.idPositions[nextId_++] == word - 1;
    }

    CHost& host_;
    const XcanEcu& ecu_;
    const StoredConfig& config_;
    Verdict verdict_;
    size_t nextMask_ = 0;
    size_t nextId_ = 0;
};

bool IsConvertible(MaskType type) { return CountBits16(type.word) == 1 && (type.word & MaskType::kKnownBits); }

// Sets `lost` when a frame or a variable has no place on this ECU.
std::optional<Table> Convert(CHost& host, const XcanEcu& ecu, const StoredConfig& config, bool& lost) {
    const MaskType target = ecu.capabilities.maskType;
    Frames frames = config.WholeFrames();
    if (!target.Is29BitForm()) lost |= std::erase_if(frames, [](const XcanFrame& f) { return f.extended; }) != 0;
    for (XcanFrame& frame : frames) lost |= ecu.DropUnknownVariables(host, frame);
    return AssembleConfigTable(target, config.busType, frames);
}

// Nothing when the table is beyond repair.
std::optional<Verdict> Salvage(CHost& host, const XcanEcu& ecu, const StoredConfig& config) {
    const bool isForeign = config.maskType != ecu.capabilities.maskType;
    if (isForeign && !IsConvertible(config.maskType)) return std::nullopt;
    const Verdict found = CValidation(host, ecu, config).Run();
    // A conversion builds the masks anew, so that spare ones do no harm.
    if (!IsReadable(found.State()) || (!isForeign && HasSpareMasks(config))) return std::nullopt;

    Verdict verdict{.usedReceptionSet = found.usedReceptionSet};
    bool flawed = found.State() != ConfigState::Usable;
    if (isForeign) {
        verdict.replacement = Convert(host, ecu, config, flawed);
        if (!verdict.replacement) return std::nullopt;
    }
    if (flawed) verdict.general.AddError(IDS_CONFIGURATION_MODIFIED);
    return verdict;
}

}  // namespace

ConfigState Verdict::State() const {
    ConfigState state = general.State();
    for (const Findings& frame : frames) state = std::min(state, frame.State());
    return state;
}

Verdict CheckConfiguration(CHost& host, const XcanEcu& ecu, const Table& table) {
    const MaskType own = ecu.capabilities.maskType;
    if (StoredMaskType(table).value_or(own) != own) return Rejection(IDS_FOREIGN_MASK_TYPE);
    const auto config = ReadConfigTable(table);
    if (!config) return Rejection(IDS_UNKNOWN_CONFIGURATION);
    if (!own.HasFilters() && config->maskCount > ecu.capabilities.mostFrames) return Rejection(IDS_UNKNOWN_MASKS);

    Verdict verdict = CValidation(host, ecu, *config).Run();
    if (IsReadable(verdict.State()) && HasSpareMasks(*config)) return Rejection(IDS_UNKNOWN_MASKS);
    return verdict;
}

Verdict RepairConfiguration(CHost& host, const XcanEcu& ecu, const Table& table) {
    if (const auto config = ReadConfigTable(table)) {
        if (auto verdict = Salvage(host, ecu, *config)) return std::move(*verdict);
    }
    Verdict verdict = Rejection(IDS_CONFIGURATION_CANCELLED);
    verdict.replacement = EmptyConfiguration(ecu.capabilities.maskType);
    return verdict;
}

}  // namespace tarvic::xcan
