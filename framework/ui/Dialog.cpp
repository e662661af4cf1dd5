#include "ui/Dialog.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/ScopeExit.h"

namespace tarvic {

CDialog::CDialog(CUi& ui, TemplateId layout, std::wstring title) : ui_(ui), layout_(layout), title_(std::move(title)) {}

DialogResult CDialog::DoModal() {
    if (!result_) ui_.RunModal(*this);
    if (result_ == DialogResult::Ok) return DialogResult::Ok;
    OnCancelled();
    return DialogResult::Cancel;
}

void CDialog::EndDialog(DialogResult result) {
    const bool wasOpen = IsOpen();
    if (result_ != DialogResult::Cancel) result_ = result;
    if (child_) child_->EndDialog(DialogResult::Cancel);
    // Closing a modeless window may release the last reference to this dialog.
    if (wasOpen) std::shared_ptr(window_)->Close();
}

CWindow& CDialog::Window() const {
    if (!window_) throw std::logic_error("control used before its window exists");
    return *window_;
}

void CDialog::Listen(ControlId id, Event event, Handler handler) {
    listeners_.push_back({id, event, std::move(handler)});
}

bool CDialog::FollowsEnabledColour(ControlId id) const { return std::ranges::count(coloured_, id) != 0; }

void CDialog::OnWindowCreated(std::shared_ptr<CWindow> window) {
    window_ = std::move(window);
    if (!title_.empty()) window_->SetText(kWholeWindow, title_);
    // A half-filled dialog must not be confirmed.
    bool filled = false;
    const ScopeExit cancelIfBroken([&] {
        if (!filled) EndDialog(DialogResult::Cancel);
    });
    OnInitDialog();
    filled = true;
}

void CDialog::OnWindowDestroyed() {
    if (!result_) result_ = DialogResult::Cancel;
}

bool CDialog::OnEvent(ControlId id, Event event, int value) {
    if (!IsOpen()) return true;
    if (event == Event::Clicked && id == kOkButton) OnOK();
    if (event == Event::Clicked && id == kCancelButton) OnCancel();
    const auto listener =
        std::ranges::find_if(listeners_, [&](const Listener& l) { return l.id == id && l.event == event; });
    return listener == listeners_.end() || Handler(listener->handler)(value);
}

void CDialog::OnHelpInfo(ControlId id) {
    const auto topics = HelpTopics();
    const auto topic = std::ranges::find_if(topics, [id](const HelpTopic& t) { return id >= t.first && id <= t.last; });
    if (topic != topics.end()) Window().ShowHelp(ui_.LoadResString(topic->text));
}

DialogResult CDialog::RunChild(CDialog& child) {
    if (!IsOpen()) return DialogResult::Cancel;
    const auto tracking = ScopedValue(child_, &child);
    return child.DoModal();
}

}  // namespace tarvic
