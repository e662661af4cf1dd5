#include <optional>

#include "machine/Application.h"
#include "win32/Win32Platform.h"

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
    }
    return TRUE;
}
