#pragma once

#include <windows.h>

#include <string>

namespace tarvic::win32 {

// Shows a help text in a window of its own, at a point of the screen and in its owner's font. The caller destroys it.
// Neither the system's text pop-up nor a tooltip shows texts as long as ours everywhere.
HWND CreateHelpPopup(HWND owner, const std::wstring& text, POINT at);

}  // namespace tarvic::win32
