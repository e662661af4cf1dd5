/*
 * Provides the heap shared with the plug-ins and checks how it is used. Outside Windows a table of
 * live blocks and their sizes reveals blocks that are left over or wrongly freed.
 */
#include "standin/host/Blocks.h"

#include <malloc.h>

#include <cstdlib>
#include <unordered_map>
#include <utility>

namespace tarvic::standin::blocks {

#ifdef _WIN32

Heap SharedHeap() { return {std::malloc, std::free}; }

bool Holds(const void* data, size_t bytes) {
    const size_t room = _msize(const_cast<void*>(data));
    return room != static_cast<size_t>(-1) && room >= bytes;
}

size_t TakeMishandled() { return _heapchk() == _HEAPOK ? 0 : 1; }

#else

namespace {

std::unordered_map<const void*, size_t> live;
size_t wronglyFreed = 0;

void* Allocate(size_t bytes) {
    void* const block = std::malloc(bytes);
    live[block] = bytes;
    return block;
}

void Release(void* block) {
    // Freeing null is fine; an address that is not in the table counts as wrongly freed.
    if (block && live.erase(block) == 0) ++wronglyFreed;
    std::free(block);
}

}  // namespace

Heap SharedHeap() { return {Allocate, Release}; }

bool Holds(const void* data, size_t bytes) {
    // Only the start of a block is found, not an address inside it.
    const auto found = live.find(data);
    return found != live.end() && found->second >= bytes;
}

// Forgets the live blocks as it counts them, so a block released after this call would count as
// wrongly freed.
size_t TakeMishandled() { return std::exchange(live, {}).size() + std::exchange(wronglyFreed, 0); }

#endif

ActionBuffer Make(const Payload& payload) {
    if (payload.bytes.empty()) return {payload.size, nullptr};
    void* const block = SharedHeap().allocate(payload.bytes.size());
    payload.bytes.copy(static_cast<char*>(block), payload.bytes.size());
    return {payload.size, block};
}

}  // namespace tarvic::standin::blocks
