#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Range.h"
#include "base/Text.h"
#include "host/Abi.h"

namespace tarvic {

using Words = std::vector<uint16_t>;
using Ints = std::vector<int32_t>;

// Sole owner of a block that crosses to or from the host.
class Block {
public:
    Block() = default;
    // Takes over a reply.
    Block(Heap heap, ActionBuffer buffer) : size_(buffer.size), data_(buffer.data, heap.release) {}

    static Block OfScalar(Heap heap, int32_t value);
    static Block OfBytes(Heap heap, std::span<const std::byte> bytes);
    // With the terminating NUL.
    static Block OfText(Heap heap, const std::string& text);

    bool IsPresent() const { return data_ != nullptr; }
    ActionBuffer Lend() const { return {size_, data_.get()}; }
    // The host has taken the block.
    ActionBuffer Release() { return {size_, data_.release()}; }

    // Each reader answers nothing when the block fails the check of its kind.
    std::optional<int32_t> AsScalar() const;
    // Up to the first NUL.
    std::optional<std::string> AsText() const;
    // One entry for each NUL.
    std::optional<NameList> AsLines() const;
    // Tables begin with their own byte size.
    std::optional<Words> AsTable16() const;
    std::optional<Ints> AsTable32() const;
    std::optional<Range> AsRange() const;

private:
    template <class T>
    std::vector<T> Elements() const;

    int32_t size_ = 0;
    std::unique_ptr<void, void (*)(void*)> data_{nullptr, nullptr};
};

}  // namespace tarvic
