#include "win32/HostProcess.h"

#include <cstdlib>

namespace tarvic::win32 {
namespace {

template <class T>
const T* At(HMODULE module, size_t offset) {
    return reinterpret_cast<const T*>(reinterpret_cast<const std::byte*>(module) + offset);
}

Heap FindHeap(HMODULE executable) {
    const auto* headers = At<IMAGE_NT_HEADERS>(executable, At<IMAGE_DOS_HEADER>(executable, 0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (const auto* import = At<IMAGE_IMPORT_DESCRIPTOR>(executable, imports); imports && import->Name; ++import) {
        const HMODULE library = GetModuleHandleA(At<char>(executable, import->Name));
        if (!library) continue;
        const Heap heap{FindExport<decltype(Heap::allocate)>(library, "malloc"),
                        FindExport<decltype(Heap::release)>(library, "free")};
        if (heap.allocate && heap.release) return heap;
    }
    return {std::malloc, std::free};
}

// Dialogs are left out so that one plug-in's report window is never taken for the host.
bool IsMainWindow(HWND window) {
    constexpr ULONG_PTR kDialogClass = 0x8002;
    if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER)) return false;
    if (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) return false;
    const auto creator = reinterpret_cast<HMODULE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    return GetClassLongPtrW(window, GCW_ATOM) != kDialogClass || creator == GetModuleHandleW(nullptr);
}

BOOL CALLBACK KeepIfMain(HWND window, LPARAM found) {
    if (!IsMainWindow(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

}  // namespace

HostLink FindHostLink() {
    const HMODULE executable = GetModuleHandleW(nullptr);
    return {FindExport<ActionEntry>(executable, "ACTIONDLL"), FindHeap(executable)};
}

HWND FindMainWindow() {
    if (const HWND active = GetAncestor(GetActiveWindow(), GA_ROOTOWNER); active && IsMainWindow(active)) return active;
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), KeepIfMain, reinterpret_cast<LPARAM>(&found));
    return found;
}

}  // namespace tarvic::win32
