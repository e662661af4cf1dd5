#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace tarvic::win32 {

template <auto Close>
struct Closer {
    template <class Handle>
    void operator()(Handle handle) const {
        Close(handle);
    }
};

template <class Handle, auto Close>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, Closer<Close>>;

using UniqueFont = Unique<HFONT, DeleteObject>;
using UniqueHook = Unique<HHOOK, UnhookWindowsHookEx>;
using UniqueLibrary = Unique<HMODULE, FreeLibrary>;
using UniqueMenu = Unique<HMENU, DestroyMenu>;
using UniqueWindow = Unique<HWND, DestroyWindow>;

}  // namespace tarvic::win32
