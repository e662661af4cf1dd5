#pragma once

#include "VlyTmo/win32/Picture.h"
#include "VlyTmo/win32/StaticLink.h"

namespace tarvic::tmo {

// Shows the "IMAGE" resource whose name is the control's id. It is a link only if a string has that id too.
class CPictureCtrl final : public CStaticLink {
public:
    explicit CPictureCtrl(HWND control);

    // Keeps the top left corner, and never grows.
    void ShrinkToPicture();

private:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam) override;
    bool LoadPictureResource(int id);
    void OnPaint();
    void OnEraseBkgnd(HDC context);

    // The part of the client area that the picture covers.
    RECT PictureBox(HDC context = nullptr) const;

    CPicture picture_;
};

}  // namespace tarvic::tmo
