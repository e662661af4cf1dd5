/*
 * Turns a static control into a picture that can also be clicked as a link. The constructor loads
 * the image by the control's id; painting and erasing then share PictureBox, so that one fills
 * exactly the area that the other leaves out. Other messages go on to CStaticLink.
 */
#include "VlyTmo/win32/PictureCtrl.h"

#include <algorithm>

#include "win32/Win32Platform.h"

namespace tarvic::tmo {

using win32::ClientBox;

CPictureCtrl::CPictureCtrl(HWND control) : CStaticLink(control) {
    if (const int id = GetDlgCtrlID(control); id > 0) {
        InvalidateRect(control, nullptr, TRUE);
        LoadPictureResource(id);
    }
    // Without a string of the same id a click has no target, so the picture stays a mere picture.
    if (ResourceTarget().empty()) DisableLink();
}

bool CPictureCtrl::LoadPictureResource(int id) {
    return picture_.LoadPictureFromFile(win32::CWin32Platform::Instance().Resource(L"IMAGE", id));
}

RECT CPictureCtrl::PictureBox(HDC context) const {
    const RECT client = ClientBox(Handle());
    const SIZE size = picture_.GetPictureSize(context);
    // Each side is limited by itself: a 200 by 100 picture in a 150 by 120 client area is drawn at
    // 150 by 100, squeezed in width.
    return {0, 0, std::min(client.right, size.cx), std::min(client.bottom, size.cy)};
}

void CPictureCtrl::ShrinkToPicture() {
    const RECT box = PictureBox();
    SetWindowPos(Handle(), nullptr, 0, 0, box.right, box.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::optional<LRESULT> CPictureCtrl::OnMessage(UINT message, WPARAM wParam) {
    switch (message) {
        case WM_PAINT: OnPaint(); return 0;
        case WM_ERASEBKGND: OnEraseBkgnd(reinterpret_cast<HDC>(wParam)); return TRUE;
        default: return CStaticLink::OnMessage(message, wParam);
    }
}

void CPictureCtrl::OnPaint() {
    PAINTSTRUCT paint{};
    const HDC context = BeginPaint(Handle(), &paint);
    picture_.RenderPicture(context, PictureBox(context));
    EndPaint(Handle(), &paint);
}

// All but the picture's own place, which would flicker.
void CPictureCtrl::OnEraseBkgnd(HDC context) {
    const RECT client = ClientBox(Handle());
    const RECT covered = PictureBox(context);
    const auto classBrush = reinterpret_cast<HBRUSH>(GetClassLongPtrW(Handle(), GCLP_HBRBACKGROUND));
    // The exclusion must not outlast the erasing, or later drawing in this context would miss the
    // picture's area.
    const int unclipped = SaveDC(context);
    ExcludeClipRect(context, covered.left, covered.top, covered.right, covered.bottom);
    FillRect(context, &client, classBrush ? classBrush : GetSysColorBrush(COLOR_BTNFACE));
    RestoreDC(context, unclipped);
}

}  // namespace tarvic::tmo
