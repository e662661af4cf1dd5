/*
 * Gives the dialogs shared helpers for opening warnings, for showing groups of controls, for
 * numbered captions and for the context menu on tabs. They change no data themselves: Track, for
 * one, returns a Choice that its caller carries out.
 */
#include "VlxXcan/dialogs/DialogParts.h"

#include "base/Text.h"

namespace tarvic::xcan {

void WarnOnOpening(CDialog& dialog, StringId text) {
    if (!dialog.IsOpen()) return;
    dialog.Ui().ShowMessage(dialog.Window().Text(kWholeWindow) + L'\n' + dialog.Ui().LoadResString(text),
                            Icon::Warning);
}

void ShowControls(CDialog& dialog, std::initializer_list<ControlId> controls, bool shown) {
    for (const ControlId control : controls) dialog.Window().Show(control, shown);
}

std::vector<std::wstring> Numbered(size_t first, size_t last, const std::wstring& prefix) {
    std::vector<std::wstring> texts;
    // A last number below the first gives an empty list, so a count of 0 yields no captions.
    for (size_t number = first; number <= last; ++number) texts.push_back(prefix + TwoDigits(number));
    return texts;
}

std::vector<std::wstring> TabCaptions(const CUi& ui, StringId noun, size_t count) {
    return Numbered(1, count, ui.LoadResString(noun) + L' ');
}

std::optional<TabMenu::Choice> TabMenu::Track(CDialog& dialog, int clicked, bool mayInsert) const {
    std::vector<MenuItem> items;
    for (const StringId id : {insertBefore, insertBehind, suppress}) {
        if (mayInsert || id == suppress) items.push_back({id, dialog.Ui().LoadResString(id)});
    }
    if (!dialog.IsOpen()) return std::nullopt;
    const auto chosen = dialog.Window().TrackMenu(items);
    if (!chosen) return std::nullopt;
    // With tab 2 clicked, inserting before gives index 2, inserting behind gives 3 and suppressing
    // gives 2.
    return Choice{.inserts = chosen != suppress, .index = chosen == insertBehind ? clicked + 1 : clicked};
}

}  // namespace tarvic::xcan
