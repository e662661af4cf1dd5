#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "base/Range.h"

namespace tarvic {

class CDialog;

using TemplateId = int;
using ControlId = int;

// Addresses the dialog's own window where a control id is expected.
inline constexpr ControlId kWholeWindow = 0;
inline constexpr ControlId kOkButton = 1;
inline constexpr ControlId kCancelButton = 2;

// What a window tells its dialog about a control.
enum class Event {
    Clicked,
    Chosen,       // a drop-down list's entry was confirmed
    ListClosed,   // a drop-down list rolled up, with or without a choice
    Slid,         // a slider came to rest
    Spun,         // value: +1 for the upper arrow, -1 for the lower
    TabChanging,  // may be refused
    TabChanged,
    RightClicked,  // value: the tab under the cursor, or -1
    ScrollEnded,
};

struct MenuItem {
    int id;
    std::wstring text;
};

// The platform's side of one dialog. Dialog code uses it through the typed controls of Controls.h. Once the window has
// closed, every call is harmless: a handler may outlive its window.
class CWindow {
public:
    virtual ~CWindow() = default;

    virtual void SetText(ControlId id, const std::wstring& text) = 0;
    virtual std::wstring Text(ControlId id) const = 0;
    virtual void Enable(ControlId id, bool enabled) = 0;
    virtual void Show(ControlId id, bool shown) = 0;
    virtual void Focus(ControlId id) = 0;
    virtual void Repaint(ControlId id) = 0;

    // Check boxes and radio buttons.
    virtual void SetChecked(ControlId id, bool checked) = 0;
    virtual bool IsChecked(ControlId id) const = 0;

    // Drop-down lists, tab controls and list views; -1 stands for no selection.
    virtual void SetItems(ControlId id, std::span<const std::wstring> items) = 0;
    virtual void Select(ControlId id, int index) = 0;
    virtual int Selection(ControlId id) const = 0;

    // Sliders and progress bars.
    virtual void SetRange(ControlId id, Range range) = 0;
    virtual void SetPosition(ControlId id, int32_t position) = 0;
    virtual int32_t Position(ControlId id) const = 0;

    // Makes a tab control on the rectangle of a placeholder, and hidden child dialogs that fill it.
    virtual bool CreateTabs(ControlId id, ControlId placeholder) = 0;
    virtual bool CreatePage(CDialog& page, ControlId tabs) = 0;

    // Pops up at the mouse position of the help request being handled.
    virtual void ShowHelp(const std::wstring& text) = 0;
    // Pops up at the cursor and answers the chosen item's id.
    virtual std::optional<int> TrackMenu(std::span<const MenuItem> items) = 0;

    // Puts this window just behind another one, which gets the focus.
    virtual void PlaceBehind(CWindow& other) = 0;
    // Ends a modal dialog's loop, or destroys a modeless window.
    virtual void Close() = 0;
};

}  // namespace tarvic
