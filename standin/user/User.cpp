/*
 * Meets the dialogs, message boxes and menus that the desktop brings with what was queued for them
 * beforehand. Scripts, steps and answers wait in separate queues, each used from the front, and
 * what goes amiss is collected as complaints.
 */
#include "standin/user/User.h"

#include <exception>
#include <utility>

#include "standin/host/StandInHost.h"

namespace tarvic::standin {
namespace {

template <class T>
T TakeNext(std::deque<T>& queue, T otherwise) {
    if (queue.empty()) return otherwise;
    T next = std::move(queue.front());
    queue.pop_front();
    return next;
}

}  // namespace

std::vector<CForm> CUser::Windows() {
    std::vector<CForm> forms;
    for (auto& driver : desktop_->Windows()) forms.emplace_back(*this, std::move(driver));
    return forms;
}

NameList CUser::ReportLines() {
    NameList lines;
    for (const CForm& window : Windows()) {
        for (const ControlId id : window.Controls()) {
            const ControlState control = window.Look(id);
            if (control.kind == ControlKind::List)
                lines.insert(lines.end(), control.items.begin(), control.items.end());
        }
    }
    return lines;
}

NameList CUser::TakeMessages() {
    NameList texts;
    for (Message& message : std::exchange(messages, {})) texts.push_back(std::move(message.text));
    return texts;
}

NameList CUser::TakeComplaints() {
    // Each queue is emptied as it is checked, so leftovers do not reach a later run. Two unused
    // scripts still make one complaint.
    if (!std::exchange(scripts_, {}).empty()) Complain("a dialog that was expected never opened");
    if (!std::exchange(answers_, {}).empty()) Complain("a question that was expected never came");
    if (!std::exchange(duringMessage_, {}).empty()) Complain("a message that was expected never came");
    return std::exchange(complaints_, {});
}

void CUser::MeetDialog(std::shared_ptr<CFormDriver> driver) {
    CForm form(*this, std::move(driver));
    // Events released here may close the dialog, in which case no script is used up.
    Pause();
    if (!form.IsOpen()) return;
    const Script script = TakeNext(scripts_, inAnyDialog);
    try {
        if (script) script(form);
    } catch (const std::exception& fault) {
        // A script's exception ends here, so the dialog it leaves open is still dismissed below.
        Complain(fault.what());
    }
    if (!form.IsOpen()) return;
    Complain((script ? "dialog left open: " : "unexpected dialog: ") + form.Title());
    form.Driver().Dismiss();
}

bool CUser::MeetMessage(const Message& message) {
    messages.push_back(message);
    // This handler leaves the queues untouched, so TakeComplaints will report anything still in
    // them.
    if (atAnyMessage) return atAnyMessage(message);
    // The step runs before the answer is taken, so it can still queue one with WillAnswer.
    if (const auto step = TakeNext(duringMessage_, {})) step();
    // A box without a question counts as Yes and uses up no answer.
    return !message.question || TakeNext(answers_, true);
}

std::optional<size_t> CUser::MeetMenu(const NameList& entries) const { return onMenu ? onMenu(entries) : std::nullopt; }

void CUser::Pause() { host_.Settle(); }

}  // namespace tarvic::standin
