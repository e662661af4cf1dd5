// What a plug-in finds out about the program that has loaded it.
#pragma once

#include <windows.h>

#include "host/Abi.h"

namespace tarvic::win32 {

// ACTIONDLL, and the heap of the C runtime that the host's executable uses. Each runtime has a heap of its own, and the
// host may have been built with another compiler than the plug-in.
HostLink FindHostLink();

// Null when the calling thread shows no window.
HWND FindMainWindow();

template <class Function>
Function FindExport(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace tarvic::win32
