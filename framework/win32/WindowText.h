/*
 * Reads a window's text into a string, cut to the length that was really copied.
 */
#pragma once

#include <windows.h>

#include <string>

namespace tarvic::win32 {

inline std::wstring TextOf(HWND window) {
    std::wstring text(GetWindowTextLengthW(window), L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

}  // namespace tarvic::win32
