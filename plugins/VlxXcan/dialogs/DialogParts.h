// Small things that the dialogs, or their frame and variable halves, do alike.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "ui/Dialog.h"

namespace tarvic::xcan {

// The dialog's title, a line break and the text.
void WarnOnOpening(CDialog& dialog, StringId text);

void ShowControls(CDialog& dialog, std::initializer_list<ControlId> controls, bool shown);

// The numbers from `first` to `last` with at least two digits, each behind the prefix.
std::vector<std::wstring> Numbered(size_t first, size_t last, const std::wstring& prefix = {});
// "Frame 01", "Frame 02" and so on.
std::vector<std::wstring> TabCaptions(const CUi& ui, StringId noun, size_t count);

// The context menu of a row of tabs. Each entry's id is that of its text.
struct TabMenu {
    struct Choice {
        bool inserts;  // else it suppresses
        int index;
    };

    std::optional<Choice> Track(CDialog& dialog, int clicked, bool mayInsert) const;

    StringId insertBefore;
    StringId insertBehind;
    StringId suppress;
};

}  // namespace tarvic::xcan
