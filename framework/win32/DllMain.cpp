#include <optional>
#include <utility>

#include "machine/Application.h"
#include "win32/Win32Platform.h"

// libstdc++ sets memory aside for exceptions at each loading, and gives it back only when told to.
namespace __gnu_cxx {
void __freeres();
}

// The 32-bit unwinder sets itself up with pthread_once at each loading, and the real one takes one of the process's
// thousand TLS indices, which it never gives back. The linker sends those calls here; a plug-in has a single thread.
extern "C" int __wrap_pthread_once(long* done, void (*initialise)()) {
    if (!std::exchange(*done, 1)) initialise();
    return 0;
}

namespace tarvic::win32 {
namespace {

std::optional<CWin32Platform> platform;

}  // namespace

CWin32Platform& CWin32Platform::Instance() { return *platform; }

}  // namespace tarvic::win32

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*) {
    using tarvic::CApplication;
    using tarvic::win32::platform;

    if (reason == DLL_PROCESS_ATTACH) {
        platform.emplace(module).Guard([] { CApplication::InitInstance(*platform); });
    } else if (reason == DLL_PROCESS_DETACH) {
        CApplication::ExitInstance();
        __gnu_cxx::__freeres();
    }
    return TRUE;
}
