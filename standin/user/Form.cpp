/*
 * Sorts window classes into control kinds and carries the simulated user's gestures to a window
 * through its driver. Gestures go through Perform, which looks at the control first; one that a
 * person could not make becomes a complaint and never reaches the driver, and one that is made
 * ends in a pause.
 */
#include "standin/user/Form.h"

#include <algorithm>
#include <cctype>
#include <codecvt>
#include <cstdlib>
#include <locale>
#include <map>
#include <utility>

#include "standin/user/User.h"

namespace tarvic::standin {
namespace {

ControlKind KindOfButton(uint32_t style) {
    // The low four bits hold the button's type and the others are flags: 0x50010009 gives 9, a
    // radio button.
    switch (style & 0xF) {
        case 2:
        case 3: return ControlKind::CheckBox;
        case 4:
        case 9: return ControlKind::Radio;
        case 7: return ControlKind::Static;  // a group box
        default: return ControlKind::Button;
    }
}

using Utf8 = std::wstring_convert<std::codecvt_utf8<wchar_t>>;

}  // namespace

ControlKind KindOfControl(std::string windowClass, uint32_t style) {
    static const std::map<std::string, ControlKind> kKinds{
        {"#32770", ControlKind::Window},        {"edit", ControlKind::Edit},
        {"combobox", ControlKind::Combo},       {"systabcontrol32", ControlKind::Tabs},
        {"syslistview32", ControlKind::List},   {"msctls_trackbar32", ControlKind::Slider},
        {"msctls_updown32", ControlKind::Spin}, {"msctls_progress32", ControlKind::Progress}};

    // Windows ignores case in class names and the keys above are lower case, so "SysListView32"
    // has to become "syslistview32" to be found.
    for (char& c : windowClass) c = static_cast<char>(std::tolower(c));
    if (windowClass == "button") return KindOfButton(style);
    const auto found = kKinds.find(windowClass);
    return found != kKinds.end() ? found->second : ControlKind::Static;
}

// A missing control is complained of and then passes for a disabled, hidden one, so Perform turns
// it down with a second complaint.
ControlState CForm::Look(ControlId id) const {
    auto state = driver_->Look(id);
    if (!state) user_->Complain("no control " + std::to_string(id));
    return state.value_or(ControlState{.enabled = false, .visible = false});
}

void CForm::Perform(Gesture gesture, ControlId id, int value, const std::string& text) {
    const ControlState state = Look(id);
    // For these gestures the value is an index into the items. IndexOf answers -1 for an unknown
    // entry, which the range check below refuses. A slider's position or a spin direction is not
    // checked.
    const bool picksItem = gesture == Gesture::Choose || gesture == Gesture::Browse || gesture == Gesture::SelectTab ||
                           gesture == Gesture::RightClick;
    if (!IsOpen() || !state.visible || !state.enabled) {
        user_->Complain("control " + std::to_string(id) + " cannot be used");
    } else if (picksItem && (value < 0 || value >= std::ssize(state.items))) {
        user_->Complain("control " + std::to_string(id) + " has no such entry");
    } else {
        driver_->Perform(gesture, id, value, text);
        user_->Pause();
    }
}

void CForm::Spin(ControlId id, int steps) {
    // Each step is a gesture with its own check and pause: -3 makes three gestures of -1, and 0
    // makes none.
    for (int i = 0; i < std::abs(steps); ++i) Perform(Gesture::Spin, id, steps > 0 ? 1 : -1);
}

NameList CForm::RightClickTab(ControlId id, int index, const std::string& pick) {
    NameList offered;
    // The handler refers to locals of this call, so the earlier one has to be back in place before
    // it returns. If no menu comes up, the answer stays empty.
    auto earlier =
        std::exchange(user_->onMenu, [&](const NameList& entries) { return FindNameIndex(offered = entries, pick); });
    Perform(Gesture::RightClick, id, index);
    user_->onMenu = std::move(earlier);
    return offered;
}

void CForm::Inspect(const std::string& picture) {
    for (const std::string& flaw : driver_->Inspect(picture)) user_->Complain(picture + ": " + flaw);
}

int CForm::IndexOf(ControlId id, const std::string& item) const {
    const auto index = FindNameIndex(Items(id), item);
    return index ? static_cast<int>(*index) : -1;
}

// Given an error string, the converter answers "?" for the whole of a text that it cannot convert,
// where it would otherwise throw.
std::string ToUtf8(std::wstring_view text) { return Utf8("?").to_bytes(text.data(), text.data() + text.size()); }

std::wstring FromUtf8(std::string_view text) {
    return Utf8("?", L"?").from_bytes(text.data(), text.data() + text.size());
}

}  // namespace tarvic::standin
