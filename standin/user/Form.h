#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Text.h"
#include "ui/Window.h"

namespace tarvic::standin {

class CUser;

enum class ControlKind { Window, Static, Button, CheckBox, Radio, Edit, Combo, Tabs, List, Slider, Spin, Progress };

// A control as a person sees it. Texts are UTF-8.
struct ControlState {
    ControlKind kind = ControlKind::Static;
    std::string text;  // of a drop-down list: its selected entry
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    NameList items;
    int selection = -1;
    Range range;
    int32_t position = 0;
};

ControlKind KindOfControl(std::string windowClass, uint32_t style);

enum class Gesture { Click, Type, Choose, Browse, Slide, Spin, SelectTab, RightClick, Escape };

// A platform's way of looking at a plug-in's window and acting on it. The page in front counts as part of its dialog.
class CFormDriver {
public:
    virtual ~CFormDriver() = default;

    virtual bool IsOpen() const = 0;
    virtual std::vector<ControlId> Controls() const = 0;
    virtual std::optional<ControlState> Look(ControlId id) const = 0;
    virtual ControlId Focused() const = 0;
    virtual void Perform(Gesture gesture, ControlId id, int value, const std::string& text) = 0;
    virtual std::string AskForHelp(ControlId id) = 0;
    // Answers what is wrong with the layout, and leaves a picture under that name if pictures are wanted.
    virtual NameList Inspect(const std::string& picture) = 0;
    // Ends a modal dialog behind its back.
    virtual void Dismiss() = 0;
};

// A plug-in's window in the hands of the simulated user. Touching a control that is missing, hidden or disabled draws a
// complaint. After each gesture the host sends the events it has been holding.
class CForm {
public:
    CForm(CUser& user, std::shared_ptr<CFormDriver> driver) : user_(&user), driver_(std::move(driver)) {}

    bool IsOpen() const { return driver_->IsOpen(); }
    std::string Title() const { return Look(kWholeWindow).text; }
    std::vector<ControlId> Controls() const { return driver_->Controls(); }
    bool Has(ControlId id) const { return driver_->Look(id).has_value(); }
    ControlState Look(ControlId id) const;
    std::string Text(ControlId id) const { return Look(id).text; }
    NameList Items(ControlId id) const { return Look(id).items; }
    bool IsEnabled(ControlId id) const { return Look(id).enabled; }
    bool IsVisible(ControlId id) const { return Look(id).visible; }
    bool IsChecked(ControlId id) const { return Look(id).checked; }
    ControlId Focused() const { return driver_->Focused(); }

    void Click(ControlId id) { Perform(Gesture::Click, id); }
    void Ok() { Click(kOkButton); }
    void Cancel() { Click(kCancelButton); }
    void Escape() { Perform(Gesture::Escape, kWholeWindow); }
    void Type(ControlId id, const std::string& text) { Perform(Gesture::Type, id, 0, text); }
    void Choose(ControlId id, int index) { Perform(Gesture::Choose, id, index); }
    void Choose(ControlId id, const std::string& entry) { Choose(id, IndexOf(id, entry)); }
    // Drops the list down, moves to an entry, and rolls it up without choosing.
    void Browse(ControlId id, int index) { Perform(Gesture::Browse, id, index); }
    void Slide(ControlId id, int32_t position) { Perform(Gesture::Slide, id, position); }
    // Positive for the upper arrow.
    void Spin(ControlId id, int steps);
    void SelectTab(ControlId id, int index) { Perform(Gesture::SelectTab, id, index); }
    void SelectTab(ControlId id, const std::string& caption) { SelectTab(id, IndexOf(id, caption)); }
    // Right-clicks a tab and picks that entry of the menu, or none if it is not there. Answers the menu's entries.
    NameList RightClickTab(ControlId id, int index, const std::string& pick = {});
    // The help pop-up's text, empty when there is none.
    std::string Help(ControlId id) { return driver_->AskForHelp(id); }

    // With real windows: complains of clipped texts, overlapping controls and a window too large for a small screen,
    // and saves a picture when the environment names a folder in TARVIC_PICTURES.
    void Inspect(const std::string& picture);

    void Perform(Gesture gesture, ControlId id, int value = 0, const std::string& text = {});
    CFormDriver& Driver() const { return *driver_; }

private:
    int IndexOf(ControlId id, const std::string& item) const;

    CUser* user_;
    std::shared_ptr<CFormDriver> driver_;
};

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

}  // namespace tarvic::standin
