/*
 * Plays a dialog's window on a copy of its template's controls: the dialog reads and writes their
 * state, and the user's gestures change it and raise the matching events. Tab pages are windows of
 * their own, and a control that this window lacks is sought on the front page. Closing a modeless
 * window tears it down at once; a modal one or a page is only marked closed and is destroyed later
 * by whoever runs it.
 */
#include "standin/headless/HeadlessWindow.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tarvic::standin {

CHeadlessWindow::CHeadlessWindow(CPlatform& platform, const Resources& resources, CUser& user, CDialog& dialog,
                                 std::shared_ptr<CDialog> owned)
    : platform_(platform), resources_(resources), user_(user), dialog_(&dialog), owned_(std::move(owned)) {}

bool CHeadlessWindow::Create() {
    const auto layout = resources_.dialogs.find(dialog_->Layout());
    if (layout == resources_.dialogs.end()) return false;
    // A copy, so that the cached resources stay untouched and the next window starts from the
    // template again.
    controls_ = layout->second;
    // A modeless dialog may close itself during OnWindowCreated, which resets owned_; this share
    // keeps it alive until its method has returned.
    const auto keptAlive = owned_;
    platform_.Guard([this] { dialog_->OnWindowCreated(shared_from_this()); });
    // Null here means that a modeless dialog has already closed itself. A modal one that did so
    // still yields true, which is why RunModal asks IsOpen as well.
    return dialog_ != nullptr;
}

void CHeadlessWindow::Destroy() {
    for (const auto& page : pages_) page->Destroy();
    // The pointer is cleared before the call, so a repeated or nested Destroy does not notify the
    // dialog twice.
    if (dialog_) std::exchange(dialog_, nullptr)->OnWindowDestroyed();
    // Ends the cycle in which the dialog and its window hold each other.
    owned_.reset();
}

void CHeadlessWindow::Close() {
    closed_ = true;
    if (owned_) Destroy();
}

// --- For the dialog

bool CHeadlessWindow::HasOwn(ControlId id) const {
    return std::ranges::count(controls_, id, &TemplateControl::id) != 0;
}

ControlState& CHeadlessWindow::Own(ControlId id) const {
    const auto found = std::ranges::find(controls_, id, &TemplateControl::id);
    if (found == controls_.end()) throw std::out_of_range("the template has no control " + std::to_string(id));
    return found->state;
}

ControlState CHeadlessWindow::Shown(ControlState state) {
    // The text of a combo box is derived from its selection, in the caller's copy only.
    if (state.kind == ControlKind::Combo) state.text = GetNameAt(state.items, static_cast<size_t>(state.selection));
    return state;
}

void CHeadlessWindow::Focus(ControlId id) {
    if (Own(id).enabled) *focus_ = id;
}

void CHeadlessWindow::SetItems(ControlId id, std::span<const std::wstring> items) {
    ControlState& list = Own(id);
    list.items.clear();
    for (const std::wstring& item : items) list.items.push_back(ToUtf8(item));
    // Tabs keep their selection, or get the first tab if they had none; other lists lose theirs.
    // Select turns a kept index that is past the new end into -1, as it does for an empty list.
    Select(id, list.kind == ControlKind::Tabs ? std::max(list.selection, 0) : -1);
}

void CHeadlessWindow::Select(ControlId id, int index) {
    Own(id).selection = index >= 0 && index < std::ssize(Own(id).items) ? index : -1;
}

void CHeadlessWindow::SetRange(ControlId id, Range range) {
    Own(id).range = range;
    // Setting the position again clamps the old one to the new range.
    SetPosition(id, Own(id).position);
}

bool CHeadlessWindow::CreateTabs(ControlId id, ControlId placeholder) {
    // Adding a control may move the others in memory, so no reference from Own may be kept across
    // this call.
    controls_.push_back({id, {ControlKind::Tabs}, false});
    return HasOwn(placeholder);
}

bool CHeadlessWindow::CreatePage(CDialog& page, ControlId) {
    const auto window = pages_.emplace_back(std::make_shared<CHeadlessWindow>(platform_, resources_, user_, page));
    // The focus has to be shared before Create, because the page's dialog may already set it while
    // its window is being created.
    window->focus_ = focus_;
    return window->Create();
}

std::optional<int> CHeadlessWindow::TrackMenu(std::span<const MenuItem> items) {
    NameList entries;
    for (const MenuItem& item : items) entries.push_back(ToUtf8(item.text));
    // The user is not asked about an empty menu. Entries and items have the same order, so the
    // picked index fits both.
    const auto picked = entries.empty() ? std::nullopt : user_.MeetMenu(entries);
    return picked ? std::optional(items[*picked].id) : std::nullopt;
}

// --- For the user

CHeadlessWindow* CHeadlessWindow::FrontPage() const {
    // The first visible page counts as the front one, so the dialog has to hide the others.
    const auto page = std::ranges::find_if(pages_, [](const auto& p) { return p->Own(kWholeWindow).visible; });
    return page != pages_.end() ? page->get() : nullptr;
}

std::vector<ControlId> CHeadlessWindow::Controls() const {
    std::vector<ControlId> ids = FrontPage() ? FrontPage()->Controls() : std::vector<ControlId>();
    for (const TemplateControl& control : controls_) {
        if (control.id > 0) ids.push_back(control.id);
    }
    return ids;
}

std::optional<ControlState> CHeadlessWindow::Look(ControlId id) const {
    if (HasOwn(id)) return Shown(Own(id));
    return FrontPage() ? FrontPage()->Look(id) : std::nullopt;
}

void CHeadlessWindow::Perform(Gesture gesture, ControlId id, int value, const std::string& text) {
    // As in Create, an event may close a modeless dialog while its own method is still running.
    const auto keptAlive = owned_;
    // The control must be on this window or on the front page, which are the places that Look
    // searches.
    platform_.Guard([&] { (HasOwn(id) ? this : FrontPage())->Act(gesture, id, value, text); });
}

void CHeadlessWindow::Act(Gesture gesture, ControlId id, int value, const std::string& text) {
    switch (gesture) {
        case Gesture::Click: Click(id); break;
        case Gesture::Escape: Tell(kCancelButton, Event::Clicked); break;
        // Typing raises no event; the dialog finds the new text when it next reads the control.
        case Gesture::Type: Own(id).text = text; break;
        case Gesture::Spin: Tell(id, Event::Spun, value); break;
        case Gesture::RightClick: Tell(id, Event::RightClicked, value); break;
        case Gesture::Choose:
        case Gesture::Browse:
            // Choose raises Chosen and then ListClosed, Browse only ListClosed. Should Chosen
            // close a modeless dialog, Tell drops the second event.
            Select(id, value);
            if (gesture == Gesture::Choose) Tell(id, Event::Chosen);
            Tell(id, Event::ListClosed);
            break;
        case Gesture::Slide:
            SetPosition(id, value);
            Tell(id, Event::Slid);
            break;
        case Gesture::SelectTab:
            // The dialog can refuse to leave the tab by answering false to TabChanging; selecting
            // the current tab again raises nothing.
            if (value == Selection(id) || !Tell(id, Event::TabChanging)) break;
            Select(id, value);
            Tell(id, Event::TabChanged);
            break;
    }
}

void CHeadlessWindow::Click(ControlId id) {
    *focus_ = id;
    ControlState& button = Own(id);
    // The state changes before Clicked is raised, so the dialog's handler already reads the new
    // one.
    if (button.kind == ControlKind::CheckBox) button.checked = !button.checked;
    if (button.kind == ControlKind::Radio) {
        // Walks back to the control that starts the group, then forward to the next start or the
        // end. With radio buttons 10, 11 and 12 in a group, a click on 11 clears 10 and 12. A
        // group start must stand at or before the button, as the backward walk has no other bound.
        auto member = std::ranges::find(controls_, id, &TemplateControl::id);
        while (!member->startsGroup) --member;
        do {
            if (member->state.kind == ControlKind::Radio) member->state.checked = member->id == id;
        } while (++member != controls_.end() && !member->startsGroup);
    }
    Tell(id, Event::Clicked);
}

std::string CHeadlessWindow::AskForHelp(ControlId id) {
    if (IsOpen()) platform_.Guard([&] { dialog_->OnHelpInfo(id); });
    // ShowHelp has left the text here during the call; taking it out keeps it from answering the
    // next request too.
    return std::exchange(help_, {});
}

}  // namespace tarvic::standin
