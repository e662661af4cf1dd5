#include "VlxXcan/XcanConfigTable.h"

#include "VlxXcan/AcceptanceFilters.h"

namespace tarvic::xcan {
namespace {

using Extent = StoredFrame::Extent;

enum HeaderWord : size_t { kIdCount = 1, kFirstIdPosition };
enum VariableWord : size_t { kId = 0, kValue = 2, kPositions };

constexpr uint16_t kShortEmissionFlag = 0x8000;
constexpr uint32_t kLongEmissionFlag = 0x4000'0000;
constexpr uint32_t kLongMaskBits = 0x9FFF'FFFF;
constexpr size_t kMostTableWords = 0xFFFF / sizeof(uint16_t);

size_t MaskTypeWord(const Table& table) { return kFirstIdPosition + table[kIdCount]; }

XcanFrameVariable ReadVariable(const Table& table, size_t first) {
    const uint16_t positions = table[first + kPositions];
    return {table.Long(first + kId), table[first + kValue], static_cast<uint8_t>(positions),
            static_cast<uint8_t>(positions >> 8)};
}

void ReadIdentifier(const Table& table, size_t word, MaskType form, XcanFrame& frame) {
    const uint32_t stored = form.Is29BitForm() ? table.Long(word) : table[word];
    const uint32_t emissionFlag = form.Is29BitForm() ? kLongEmissionFlag : kShortEmissionFlag;
    frame.emission = stored & emissionFlag;
    frame.extended = stored & XcanFrame::kExtendedFlag;
    frame.identifier = stored & ~(emissionFlag | XcanFrame::kExtendedFlag);
}

StoredFrame ReadFrame(const Table& table, size_t first, MaskType form) {
    const size_t countWord = first + 1 + form.IdentifierWords();
    if (countWord >= table.size()) return {};
    StoredFrame stored{Extent::HeaderOnly, {.period = table[first]}, countWord + 1};
    ReadIdentifier(table, first + 1, form, stored.frame);

    const size_t count = table[countWord];
    const size_t end = stored.firstVariableWord + count * kVariableWords;
    if (count > kMostVariables || end > table.size()) return stored;
    for (size_t word = stored.firstVariableWord; word < end; word += kVariableWords) {
        stored.frame.variables.push_back(ReadVariable(table, word));
    }
    stored.extent = Extent::Whole;
    return stored;
}

std::vector<StoredFrame> ReadFrames(const Table& table, size_t first, MaskType form) {
    std::vector<StoredFrame> frames;
    while (first < table.size()) {
        const StoredFrame& stored = frames.emplace_back(ReadFrame(table, first, form));
        if (stored.extent != Extent::Whole) break;
        first = stored.firstVariableWord + stored.frame.variables.size() * kVariableWords;
    }
    return frames;
}

void AppendIdentifier(Words& words, MaskType form, uint32_t identifier) {
    words.push_back(LowHalf(identifier));
    if (form.Is29BitForm()) words.push_back(HighHalf(identifier));
}

// Notes in `idOffsets` where among the words it puts each variable id.
void AppendFrame(Words& words, MaskType form, const XcanFrame& frame, std::vector<size_t>& idOffsets) {
    const uint32_t emissionFlag = form.Is29BitForm() ? kLongEmissionFlag : kShortEmissionFlag;
    words.push_back(frame.period);
    AppendIdentifier(words, form, frame.FlaggedIdentifier() | (frame.emission ? emissionFlag : 0));
    words.push_back(static_cast<uint16_t>(frame.variables.size()));
    for (const XcanFrameVariable& variable : frame.variables) {
        if (!variable.IsMarkedNone()) idOffsets.push_back(words.size());
        words.insert(words.end(), {LowHalf(variable.storedId), HighHalf(variable.storedId), variable.value,
                                   static_cast<uint16_t>(variable.msb << 8 | variable.lsb)});
    }
}

}  // namespace

uint32_t StoredConfig::Mask(size_t index) const {
    return maskType.Is29BitForm() ? maskWords.Long(2 * index) : maskWords[index];
}

Frames StoredConfig::WholeFrames() const {
    Frames whole;
    for (const StoredFrame& stored : frames) {
        if (stored.extent == Extent::Whole) whole.push_back(stored.frame);
    }
    return whole;
}

std::optional<MaskType> StoredMaskType(const Table& table) {
    if (table.size() <= kIdCount || table.size() <= MaskTypeWord(table)) return std::nullopt;
    return MaskType{table[MaskTypeWord(table)]};
}

std::optional<StoredConfig> ReadConfigTable(const Table& table) {
    const auto maskType = StoredMaskType(table);
    if (!maskType) return std::nullopt;
    const size_t countWord = MaskTypeWord(table) + 1;
    if (countWord >= table.size()) return std::nullopt;
    const size_t maskWords = table[countWord] * maskType->IdentifierWords();
    const size_t busTypeWord = countWord + 1 + maskWords;
    if (busTypeWord >= table.size()) return std::nullopt;

    const auto copy = [&](size_t first, size_t count) {
        const auto words = table.Slice(first, count);
        return Words(words.begin(), words.end());
    };
    return StoredConfig{.idPositions = copy(kFirstIdPosition, table[kIdCount]),
                        .maskType = *maskType,
                        .maskCount = table[countWord],
                        .maskWords = copy(countWord + 1, maskWords),
                        .busTypeWord = busTypeWord,
                        .busType = table[busTypeWord],
                        .frames = ReadFrames(table, busTypeWord + 1, *maskType)};
}

std::optional<StoredConfig> ReadConfigTable(const Table& table, MaskType expected) {
    return StoredMaskType(table) == expected ? ReadConfigTable(table) : std::nullopt;
}

Words BuildMaskSection(MaskType maskType, const Frames& frames) {
    Words masks;
    for (const XcanFrame& frame : frames) {
        if (!frame.emission) AppendIdentifier(masks, maskType, frame.FlaggedIdentifier() & kLongMaskBits);
    }
    if (maskType.HasFilters() && !maskType.Is29BitForm()) {
        const auto [first, second] = ChooseFilters(masks);
        return {kFilterWords, first.mask, first.code, second.mask, second.code};
    }
    if (!maskType.HasMaskPerFrame()) return {0};
    masks.insert(masks.begin(), static_cast<uint16_t>(masks.size() / maskType.IdentifierWords()));
    return masks;
}

std::optional<Table> AssembleConfigTable(MaskType maskType, uint16_t busType, const Frames& frames) {
    Words body = BuildMaskSection(maskType, frames);
    body.insert(body.begin(), maskType.word);
    body.push_back(busType);
    std::vector<size_t> idOffsets;
    for (const XcanFrame& frame : frames) AppendFrame(body, maskType, frame, idOffsets);

    const size_t headerWords = kFirstIdPosition + idOffsets.size();
    if (headerWords + body.size() > kMostTableWords) return std::nullopt;
    Words header{static_cast<uint16_t>(idOffsets.size())};
    for (const size_t offset : idOffsets) header.push_back(static_cast<uint16_t>(headerWords + offset - 1));
    Table table = SizedTable(header);
    table.Append(body);
    return table;
}

Table EmptyConfiguration(MaskType maskType) { return {10, 0, maskType.word, 0, 0}; }

}  // namespace tarvic::xcan
