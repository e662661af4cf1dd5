#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "standin/user/Form.h"
#include "ui/Ui.h"

namespace tarvic::standin {

class CStandInHost;
class CUser;

struct Message {
    std::string text;
    Icon icon = Icon::Error;
    std::optional<DefaultAnswer> question;  // for a Yes/No box
};

// The platform's side of the user: it brings the plug-ins' boxes, menus and dialogs to them.
class CDesktop {
public:
    virtual ~CDesktop() = default;

    // The modeless windows that are showing.
    virtual std::vector<std::shared_ptr<CFormDriver>> Windows() = 0;
};

std::unique_ptr<CDesktop> MakeDesktop(CUser& user);

// A simulated person in front of the plug-ins, with real windows under Windows and without any elsewhere. Message boxes
// are noted and dismissed. A modal dialog is handed to the next script, which has to leave it closed.
class CUser {
public:
    using Script = std::function<void(CForm& dialog)>;

    explicit CUser(CStandInHost& host) : host_(host), desktop_(MakeDesktop(*this)) {}
    CUser(const CUser&) = delete;
    CUser& operator=(const CUser&) = delete;

    // What to do in the next modal dialog that has no script yet.
    void InDialog(Script script) { scripts_.push_back(std::move(script)); }
    // The answer to the next question that has none yet; otherwise it is Yes.
    void WillAnswer(bool yes) { answers_.push_back(yes); }
    // Runs a step while the next message box is open.
    void DuringMessage(std::function<void()> step) { duringMessage_.push_back(std::move(step)); }

    std::vector<CForm> Windows();
    // The lines of the report windows that are showing.
    NameList ReportLines();

    // The texts of the boxes shown since they were last taken.
    NameList TakeMessages();
    // All that went against the scripts, those that were never used included.
    NameList TakeComplaints();

    std::vector<Message> messages;
    // For dialogs without a script; unset, such a dialog is complained of and dismissed.
    Script inAnyDialog;
    // For boxes, in place of the steps and answers above; true for Yes.
    std::function<bool(const Message&)> atAnyMessage;
    std::function<std::optional<size_t>(const NameList& entries)> onMenu;

    // --- For the desktop and the forms

    void MeetDialog(std::shared_ptr<CFormDriver> driver);
    bool MeetMessage(const Message& message);
    std::optional<size_t> MeetMenu(const NameList& entries) const;
    void Complain(std::string what) { complaints_.push_back(std::move(what)); }
    void Pause();

private:
    CStandInHost& host_;
    std::deque<Script> scripts_;
    std::deque<bool> answers_;
    std::deque<std::function<void()>> duringMessage_;
    NameList complaints_;
    std::unique_ptr<CDesktop> desktop_;
};

}  // namespace tarvic::standin
