// Gives the test dialog its warning picture.
#include "VlyTmo/resource.h"
#include "VlyTmo/win32/PictureCtrl.h"
#include "win32/DialogWindow.h"

namespace tarvic::tmo {
namespace {

std::shared_ptr<void> AttachPicture(HWND dialog) {
    const HWND control = GetDlgItem(dialog, IDC_PICTURE);
    if (!control) return nullptr;
    const auto picture = std::make_shared<CPictureCtrl>(control);
    picture->ShrinkToPicture();
    return picture;
}

const win32::DialogDecorator decorator(IDD_TEST, AttachPicture);

}  // namespace
}  // namespace tarvic::tmo
