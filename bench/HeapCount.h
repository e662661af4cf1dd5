#pragma once

#include <cstddef>

// The bytes that the program and the plug-ins in it have from operator new.
size_t HeapBytesInUse();
