#include "host/Block.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace tarvic {

Block Block::OfScalar(Heap heap, int32_t value) {
    Block block = OfBytes(heap, std::as_bytes(std::span(&value, 1)));
    block.size_ = ActionBuffer::kScalar;
    return block;
}

Block Block::OfBytes(Heap heap, std::span<const std::byte> bytes) {
    if (bytes.empty()) return {};
    Block block(heap, {static_cast<int32_t>(bytes.size()), heap.allocate(bytes.size())});
    if (!block.IsPresent()) throw std::bad_alloc();
    std::memcpy(block.data_.get(), bytes.data(), bytes.size());
    return block;
}

Block Block::OfText(Heap heap, const std::string& text) {
    return OfBytes(heap, std::as_bytes(std::span(text.c_str(), text.size() + 1)));
}

// Empty unless the block is a whole number of elements.
template <class T>
std::vector<T> Block::Elements() const {
    const auto bytes = static_cast<size_t>(size_);
    if (!data_ || size_ <= 0 || bytes % sizeof(T) != 0) return {};
    std::vector<T> elements(bytes / sizeof(T));
    std::memcpy(elements.data(), data_.get(), bytes);
    return elements;
}

std::optional<int32_t> Block::AsScalar() const {
    if (!data_ || size_ != ActionBuffer::kScalar) return std::nullopt;
    int32_t value = 0;
    std::memcpy(&value, data_.get(), sizeof value);
    return value;
}

std::optional<std::string> Block::AsText() const {
    const auto* const text = static_cast<const char*>(data_.get());
    if (!text || size_ <= 0 || text[size_ - 1] != '\0') return std::nullopt;
    return text;
}

std::optional<NameList> Block::AsLines() const {
    if (!AsText()) return std::nullopt;
    return Split({static_cast<const char*>(data_.get()), static_cast<size_t>(size_ - 1)}, '\0');
}

std::optional<Words> Block::AsTable16() const {
    Words words = Elements<uint16_t>();
    if (words.empty() || words[0] != size_) return std::nullopt;
    return words;
}

std::optional<Ints> Block::AsTable32() const {
    Ints ints = Elements<int32_t>();
    if (ints.empty() || ints[0] != size_) return std::nullopt;
    return ints;
}

std::optional<Range> Block::AsRange() const {
    const Ints bounds = Elements<int32_t>();
    if (bounds.size() != 2) return std::nullopt;
    return Range{bounds[0], bounds[1]};
}

}  // namespace tarvic
