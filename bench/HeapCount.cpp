#include "bench/HeapCount.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Each block is preceded by its size: what malloc rounds a size up to varies from one time to the next.
constexpr size_t kPrefix = alignof(std::max_align_t);
size_t inUse = 0;

}  // namespace

size_t HeapBytesInUse() { return inUse; }

void* operator new(size_t bytes) {
    auto* const block = static_cast<std::byte*>(std::malloc(kPrefix + bytes));
    if (!block) throw std::bad_alloc();
    std::memcpy(block, &bytes, sizeof bytes);
    inUse += bytes;
    return block + kPrefix;
}

void operator delete(void* data) noexcept {
    if (!data) return;
    auto* const block = static_cast<std::byte*>(data) - kPrefix;
    size_t bytes = 0;
    std::memcpy(&bytes, block, sizeof bytes);
    inUse -= bytes;
    std::free(block);
}

void operator delete(void* data, size_t) noexcept { operator delete(data); }
