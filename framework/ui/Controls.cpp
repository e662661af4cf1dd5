#include "ui/Controls.h"

#include <utility>

#include "base/Text.h"

namespace tarvic {

void CControl::Listen(Event event, std::function<void(int)> handler) {
    dialog_.Listen(id_, event, [handler = std::move(handler)](int value) {
        handler(value);
        return true;
    });
}

CButton::CButton(CDialog& dialog, ControlId id, std::function<void()> onClicked) : CControl(dialog, id) {
    if (onClicked) Listen(Event::Clicked, [onClicked = std::move(onClicked)](int) { onClicked(); });
}

std::optional<int32_t> CEdit::ReadInteger(Range allowed, Range accepted) {
    const auto value = ParseTypedInteger(Text());
    if (value && accepted.Contains(*value)) return value;
    RefuseInteger(allowed);
    return std::nullopt;
}

std::optional<uint32_t> CEdit::ReadUnsigned(Range allowed) {
    const auto value = ParseTypedInteger<uint32_t>(Text());
    if (!value) RefuseInteger(allowed);
    return value;
}

void CEdit::RefuseInteger(Range allowed) {
    CUi& ui = dialog_.Ui();
    const std::wstring minimum = std::to_wstring(allowed.minimum);
    const std::wstring maximum = std::to_wstring(allowed.maximum);
    ui.ShowMessage(ui.FormatResString(IDS_INTEGER_EXPECTED, {minimum, maximum}), Icon::Warning);
    Focus();
}

CComboBox::CComboBox(CDialog& dialog, ControlId id, std::function<void(int)> onChosen) : CControl(dialog, id) {
    Listen(Event::Chosen, [this, onChosen = std::move(onChosen)](int) {
        const int index = Window().Selection(id_);
        if (index < 0) return;
        selection_ = index;
        if (onChosen) onChosen(index);
    });
    Listen(Event::ListClosed, [this](int) { Select(selection_); });
}

void CComboBox::Fill(std::span<const std::wstring> entries, int selection) {
    Window().SetItems(id_, entries);
    Select(selection);
}

void CComboBox::Select(int index) {
    selection_ = index;
    Window().Select(id_, index);
}

CTabCtrl::CTabCtrl(CDialog& dialog, ControlId id, Handlers handlers) : CControl(dialog, id) {
    if (handlers.mayLeave) {
        dialog.Listen(id, Event::TabChanging, [mayLeave = std::move(handlers.mayLeave)](int) { return mayLeave(); });
    }
    if (handlers.onChanged) {
        Listen(Event::TabChanged, [this, onChanged = std::move(handlers.onChanged)](int) {
            if (const int index = Selection(); index >= 0) onChanged(index);
        });
    }
    if (handlers.onRightClicked) Listen(Event::RightClicked, std::move(handlers.onRightClicked));
}

void CTabCtrl::Fill(std::span<const std::wstring> captions, int selection) {
    Window().SetItems(id_, captions);
    Select(selection);
}

}  // namespace tarvic
