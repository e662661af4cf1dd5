#pragma once

#include <windows.h>

#include <string>

#include "base/Text.h"

namespace tarvic::standin {

// Texts that do not fit their control, controls that overlap or stick out, a window too large for a 1366 x 768 screen.
NameList LayoutFlaws(HWND dialog);

// Saves what the screen shows of the window as NAME.bmp, in the folder that TARVIC_PICTURES names, if it names one.
void SavePictureIfWanted(HWND window, const std::string& name);

}  // namespace tarvic::standin
