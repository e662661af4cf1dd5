// The heap that the stand-in host shares with the plug-ins.
#pragma once

#include <cstddef>

#include "host/Abi.h"
#include "standin/host/Call.h"

namespace tarvic::standin::blocks {

Heap SharedHeap();

// Whether `data` is a live block of the shared heap with room for that many bytes.
bool Holds(const void* data, size_t bytes);

// How many blocks have been left out or freed wrongly since the last call. Under Windows, where the plug-ins find the
// heap for themselves, all that can be told is whether it has been damaged.
size_t TakeMishandled();

ActionBuffer Make(const Payload& payload);

}  // namespace tarvic::standin::blocks
