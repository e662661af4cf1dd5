#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ui/Controls.h"

namespace tarvic {

// A table word that is approached with a slider, refined with the spin beside it and shown in a coloured static.
class CValueField {
public:
    struct Ids {
        ControlId slider;
        ControlId spin;
        ControlId text;
    };
    using Formatter = std::function<std::wstring(uint16_t value)>;

    // `onChanged` hears of the user's changes, before the text is rewritten.
    CValueField(CDialog& dialog, Ids ids, Formatter format, std::function<void(uint16_t value)> onChanged);
    CValueField(const CValueField&) = delete;
    CValueField& operator=(const CValueField&) = delete;

    // A value outside the range is shown as it is, and kept until the user moves it. Without a range, as when the host
    // refuses one, slider and spin stay disabled: wherever they stood, they could only store a guess.
    void Show(std::optional<Range> range, uint16_t value);
    // Switches slider and spin, which stay off while the range is unknown; the static has a switch of its own.
    void Enable(bool enabled);
    void Focus() { dialog_.Window().Focus(ids_.slider); }
    CColorStatic& Display() { return text_; }

private:
    void Step(int direction);
    void Change(int32_t value);
    void ApplyEnabled();
    // Where the thumb stands for the value: at the end of the range for a value beyond it.
    int32_t ShownPosition() const { return range_.Clamp(value_); }

    CDialog& dialog_;
    Ids ids_;
    CColorStatic text_;
    Formatter format_;
    std::function<void(uint16_t)> onChanged_;
    Range range_;
    bool hasRange_ = false;
    bool enabled_ = true;
    uint16_t value_ = 0;
};

}  // namespace tarvic
