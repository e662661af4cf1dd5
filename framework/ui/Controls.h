#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "ui/Dialog.h"

namespace tarvic {

// Any control of a dialog; statics and group boxes need no more than this.
class CControl {
public:
    CControl(CDialog& dialog, ControlId id) : dialog_(dialog), id_(id) {}
    CControl(const CControl&) = delete;
    CControl& operator=(const CControl&) = delete;

    void SetText(const std::wstring& text) { Window().SetText(id_, text); }
    void SetText(StringId text) { SetText(dialog_.Ui().LoadResString(text)); }
    std::wstring Text() const { return Window().Text(id_); }
    void Enable(bool enabled) { Window().Enable(id_, enabled); }
    void Show(bool shown) { Window().Show(id_, shown); }
    void Focus() { Window().Focus(id_); }

protected:
    CWindow& Window() const { return dialog_.Window(); }
    void Listen(Event event, std::function<void(int value)> handler);

    CDialog& dialog_;
    const ControlId id_;
};

// A static on the window colour while enabled, on the button face while disabled.
class CColorStatic : public CControl {
public:
    CColorStatic(CDialog& dialog, ControlId id) : CControl(dialog, id) { dialog.FollowEnabledColour(id); }
};

// A push button, check box or radio button.
class CButton : public CControl {
public:
    CButton(CDialog& dialog, ControlId id, std::function<void()> onClicked = {});

    void SetChecked(bool checked) { Window().SetChecked(id_, checked); }
    bool IsChecked() const { return Window().IsChecked(id_); }
};

class CEdit : public CControl {
public:
    using CControl::CControl;

    void SetInteger(int64_t value) { SetText(std::to_wstring(value)); }

    // Anything but an integer within `allowed` is answered with a message that names the range, and takes the focus.
    std::optional<int32_t> ReadInteger(Range allowed) { return ReadInteger(allowed, allowed); }
    // For a field whose dialog has a range message of its own: any integer within `accepted` is let through.
    std::optional<int32_t> ReadInteger(Range allowed, Range accepted);
    // The same for a field that holds an unsigned 32-bit number: any such number is let through.
    std::optional<uint32_t> ReadUnsigned(Range allowed);

private:
    void RefuseInteger(Range allowed);
};

// A drop-down list that keeps its last confirmed entry when it rolls up without a choice.
class CComboBox : public CControl {
public:
    // The handler may refuse the choice by selecting another entry.
    CComboBox(CDialog& dialog, ControlId id, std::function<void(int index)> onChosen = {});

    void Fill(std::span<const std::wstring> entries, int selection);
    void Select(int index);
    int Selection() const { return selection_; }

private:
    int selection_ = -1;
};

class CTabCtrl : public CControl {
public:
    struct Handlers {
        std::function<bool()> mayLeave;
        std::function<void(int index)> onChanged;
        std::function<void(int index)> onRightClicked;  // -1 beside the tabs
    };

    CTabCtrl(CDialog& dialog, ControlId id, Handlers handlers);

    void Fill(std::span<const std::wstring> captions, int selection);
    // Calls no handler.
    void Select(int index) { Window().Select(id_, index); }
    int Selection() const { return Window().Selection(id_); }
};

class CProgressCtrl : public CControl {
public:
    using CControl::CControl;

    void SetRange(Range range) { Window().SetRange(id_, range); }
    void SetPosition(int32_t position) { Window().SetPosition(id_, position); }
};

}  // namespace tarvic
