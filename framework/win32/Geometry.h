#pragma once

#include <windows.h>

#include <commctrl.h>

#include <algorithm>

namespace tarvic::win32 {

inline LONG Width(const RECT& box) { return box.right - box.left; }
inline LONG Height(const RECT& box) { return box.bottom - box.top; }

inline RECT ScreenBox(HWND window) {
    RECT box{};
    GetWindowRect(window, &box);
    return box;
}

inline RECT ClientBox(HWND window) {
    RECT box{};
    GetClientRect(window, &box);
    return box;
}

// A child window's rectangle in its parent's client area.
inline RECT ChildBox(HWND child) {
    RECT box = ScreenBox(child);
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&box), 2);
    return box;
}

// The tab of a tab control at a point of the screen, or -1.
inline int TabAt(HWND tabs, POINT point) {
    TCHITTESTINFO hit{.pt = point};
    ScreenToClient(tabs, &hit.pt);
    return TabCtrl_HitTest(tabs, &hit);
}

inline RECT WorkAreaAt(POINT point) {
    MONITORINFO monitor{.cbSize = sizeof monitor};
    GetMonitorInfoW(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

// The top left corner nearest to `corner` at which a window of that size lies within the area.
inline POINT KeepWithin(const RECT& area, POINT corner, SIZE size) {
    return {std::max(area.left, std::min(corner.x, area.right - size.cx)),
            std::max(area.top, std::min(corner.y, area.bottom - size.cy))};
}

}  // namespace tarvic::win32
