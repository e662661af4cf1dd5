#include "ui/ValueField.h"

#include <utility>

namespace tarvic {

CValueField::CValueField(CDialog& dialog, Ids ids, Formatter format, std::function<void(uint16_t)> onChanged)
    : dialog_(dialog),
      ids_(ids),
      text_(dialog, ids.text),
      format_(std::move(format)),
      onChanged_(std::move(onChanged)) {
    dialog.Listen(ids.slider, Event::Slid, [this](int) {
        // A thumb let go where it stood has chosen nothing, not even the end of the range for a value beyond it.
        const int32_t position = dialog_.Window().Position(ids_.slider);
        if (position != ShownPosition()) Change(position);
        return true;
    });
    dialog.Listen(ids.spin, Event::Spun, [this](int direction) {
        Step(direction);
        return true;
    });
}

void CValueField::Show(std::optional<Range> range, uint16_t value) {
    hasRange_ = range.has_value();
    // Without a range the value alone is offered, so that no step or position can leave it.
    range_ = WithinWord(range.value_or(Range{value, value}));
    range_.minimum = std::min(range_.minimum, range_.maximum);
    value_ = value;
    dialog_.Window().SetRange(ids_.slider, range_);
    dialog_.Window().SetPosition(ids_.slider, value_);
    text_.SetText(format_(value_));
    ApplyEnabled();
}

void CValueField::Enable(bool enabled) {
    enabled_ = enabled;
    ApplyEnabled();
}

void CValueField::ApplyEnabled() {
    dialog_.Window().Enable(ids_.slider, enabled_ && hasRange_);
    dialog_.Window().Enable(ids_.spin, enabled_ && hasRange_);
}

void CValueField::Step(int direction) {
    if (direction > 0 ? value_ < range_.maximum : value_ > range_.minimum) Change(value_ + direction);
}

void CValueField::Change(int32_t value) {
    if (value == value_) return;
    value_ = static_cast<uint16_t>(value);
    onChanged_(value_);
    dialog_.Window().SetPosition(ids_.slider, value_);
    text_.SetText(format_(value_));
}

}  // namespace tarvic
