/*
 * Looks for faults in a dialog's layout and saves pictures of windows. LayoutFlaws takes the
 * visible controls from ControlsOf, tests each against its parent and its own text, then against
 * the controls before it in the list. The tests rest on rectangles: IsClipped measures the text
 * against the room left for it, and Collide intersects two screen boxes. SavePictureIfWanted works
 * on its own: it has the window redrawn, lets messages run, and copies the pixels from the screen
 * into a bitmap file.
 */
#include "standin/win32/Inspection.h"

#include <commctrl.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "standin/win32/WindowDriver.h"
#include "win32/Geometry.h"
#include "win32/Handles.h"

namespace tarvic::standin {
namespace {

using win32::Height;
using win32::ScreenBox;
using win32::Width;

// What is left of a 1366 x 768 screen above the task bar.
constexpr SIZE kSmallScreen{1366, 728};

// A group box has the same window class as a push button, so the kind has to tell them apart.
bool IsGroupBox(HWND control) { return ClassName(control) == "Button" && KindOf(control) == ControlKind::Static; }
bool IsContainer(HWND control) { return IsGroupBox(control) || KindOf(control) == ControlKind::Tabs; }

// Edges may coincide, so two equal rectangles enclose each other.
bool Encloses(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// The width that a control's own parts take from its text.
int Furniture(HWND control) {
    switch (KindOf(control)) {
        case ControlKind::Static: return IsGroupBox(control) ? 16 : 0;
        case ControlKind::Button: return 8;
        case ControlKind::CheckBox:
        case ControlKind::Radio: return 17;
        case ControlKind::Combo: return GetSystemMetrics(SM_CXVSCROLL) + 8;
        // The negative width marks kinds whose text is not measured, and IsClipped lets them pass.
        default: return -1;
    }
}

bool IsClipped(HWND control) {
    const std::wstring text = FromUtf8(WindowText(control));
    if (text.empty() || Furniture(control) < 0) return false;
    RECT room = win32::ClientBox(control);
    // A button 75 wide keeps 67 for its text.
    room.right -= Furniture(control);
    const bool wraps = ClassName(control) == "Static"
                           ? !(StyleOf(control) & SS_CENTERIMAGE)
                           : ClassName(control) == "Button" && (StyleOf(control) & BS_MULTILINE);
    // DT_CALCRECT draws nothing and fits this copy to the text. Wrapped text grows downwards, a
    // single line to the right; either way the text is clipped once the copy reaches past the
    // room.
    RECT needed = room;
    const HDC context = GetDC(control);
    // A fresh context holds the system font, which would give wrong widths for a control with a
    // font of its own.
    const HGDIOBJ earlierFont = SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    DrawTextW(context, text.c_str(), -1, &needed, DT_CALCRECT | DT_EXPANDTABS | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(context, earlierFont);
    ReleaseDC(control, context);
    return !Encloses(room, needed);
}

bool Collide(HWND a, HWND b) {
    const RECT first = ScreenBox(a);
    const RECT second = ScreenBox(b);
    // A container may hold the other control entirely; one that crosses its border still counts as
    // an overlap.
    if ((IsContainer(a) && Encloses(first, second)) || (IsContainer(b) && Encloses(second, first))) return false;
    RECT common{};
    // Boxes that merely touch do not collide: 10 to 50 and 50 to 90 have no common area.
    return IntersectRect(&common, &first, &second);
}

std::string NameOf(HWND control) { return "control " + std::to_string(GetDlgCtrlID(control)); }

}  // namespace

NameList LayoutFlaws(HWND dialog) {
    NameList flaws;
    const RECT frame = ScreenBox(dialog);
    if (Width(frame) > kSmallScreen.cx || Height(frame) > kSmallScreen.cy)
        flaws.emplace_back("the window is too large");

    std::vector<HWND> controls = ControlsOf(dialog);
    // The control's own style bit is tested, so the result does not depend on whether the dialog
    // itself is on the screen.
    std::erase_if(controls, [](HWND control) { return !(StyleOf(control) & WS_VISIBLE); });
    for (size_t i = 0; i < controls.size(); ++i) {
        // The parent may be a page inside the dialog, so the bounds are those of the direct
        // parent.
        const RECT client = win32::ClientBox(GetParent(controls[i]));
        if (!Encloses(client, win32::ChildBox(controls[i]))) flaws.push_back(NameOf(controls[i]) + " sticks out");
        if (IsClipped(controls[i])) flaws.push_back(NameOf(controls[i]) + " clips its text");
        // Taking j below i compares each pair once: for three controls 1-0, 2-0 and 2-1.
        for (size_t j = 0; j < i; ++j) {
            // A tab control leaves out whatever an earlier sibling covers, even a group box around it.
            const bool hidden = KindOf(controls[i]) == ControlKind::Tabs && IsGroupBox(controls[j]) &&
                                Encloses(ScreenBox(controls[j]), ScreenBox(controls[i]));
            if (hidden) flaws.push_back(NameOf(controls[i]) + " is hidden by " + NameOf(controls[j]));
            if (Collide(controls[i], controls[j]))
                flaws.push_back(NameOf(controls[i]) + " overlaps " + NameOf(controls[j]));
        }
    }
    return flaws;
}

void SavePictureIfWanted(HWND window, const std::string& name) {
    const char* const folder = std::getenv("TARVIC_PICTURES");
    if (!folder) return;
    BringWindowToTop(window);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // Ten rounds with a pause of 30 ms give painting at least 300 ms to reach the screen.
    for (int i = 0; i < 10; ++i) {
        PumpMessages();
        Sleep(30);
    }

    const RECT box = ScreenBox(window);
    // A positive height stores the rows from the bottom up, as the bitmap file wants them, and 32
    // bits a pixel need no padding at the end of a row.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), Width(box), Height(box), 1, 32, BI_RGB}};
    void* pixels = nullptr;
    const HDC screen = GetDC(nullptr);
    const win32::Unique<HBITMAP, DeleteObject> bitmap(
        CreateDIBSection(screen, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
    // Declared after the bitmap, the context is destroyed first, so the bitmap is no longer
    // selected anywhere when it is deleted.
    const win32::Unique<HDC, DeleteDC> copy(CreateCompatibleDC(screen));
    SelectObject(copy.get(), bitmap.get());
    BitBlt(copy.get(), 0, 0, Width(box), Height(box), screen, box.left, box.top, SRCCOPY);
    ReleaseDC(nullptr, screen);

    // A window of 400 x 300 gives 480000 bytes of pixels, which start after 14 + 40 = 54 bytes of
    // headers.
    const DWORD pixelBytes = Width(box) * Height(box) * 4;
    const DWORD headerBytes = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    const BITMAPFILEHEADER header{0x4D42, headerBytes + pixelBytes, 0, 0, headerBytes};
    std::ofstream(std::string(folder) + '/' + name + ".bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(&header), sizeof header)
        .write(reinterpret_cast<const char*>(&format.bmiHeader), sizeof format.bmiHeader)
        .write(static_cast<const char*>(pixels), pixelBytes);
}

}  // namespace tarvic::standin
