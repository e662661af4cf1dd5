#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Host.h"
#include "machine/Action.h"
#include "tables/Findings.h"
#include "tables/HostTable.h"
#include "ui/Dialog.h"

namespace tarvic {

// What the application object gives a new context.
struct MachineSite {
    HostLink link;
    MachineIndex index;
    CUi& ui;
};

// The variable that a message is about; its label goes on a line of its own above the text.
struct Subject {
    std::string variable;
    LabelForm form = LabelForm::Plain;
};

// A dialog that maps, drops, fits or completes words of its table at its opening offers that as OpeningRepair(). Its
// OK does it again to the table as the host holds it then, after the repair that its context made its copy with.
template <class Dialog>
TableRepair WithOpeningRepair(const Dialog& dialog, TableRepair repair) {
    if constexpr (requires { dialog.OpeningRepair(); }) {
        return Chain(std::move(repair), dialog.OpeningRepair());
    } else {
        return repair;
    }
}

// A plug-in's context for one machine index, with the protocol of its actions: one runs at a time, from its start until
// the host resets it; in between it has its dialog, may write a table and have it transmitted, and is ended.
//
// A context lives until the plug-in unloads, so `this` survives any re-entrant call. Its members' contents may not.
class CMachine {
public:
    explicit CMachine(const MachineSite& site);
    CMachine(const CMachine&) = delete;
    CMachine& operator=(const CMachine&) = delete;
    virtual ~CMachine();

    // Asks the host what the context needs to exist; false has it discarded.
    virtual bool Create() { return host_.ReadMachineName(); }

    // The host resets the action. No end of action is sent from here.
    virtual void CancelSetting(const std::string& action);
    // The transmission of a variable has ended, or failed. Only the action's own requests count.
    virtual void EndWrite(const std::string& variable);
    virtual void OnWriteError(const std::string& variable);

    CHost& Host() { return host_; }
    CUi& Ui() const { return host_.Ui(); }
    bool IsLive() const { return index_ >= kFirstLiveMachine; }
    // Asks the host, whatever the index.
    bool IsConnected();

    bool IsRunning() const { return action_.IsRunning(); }
    bool IsRunning(ActionKind kind) const { return action_.IsRunning(kind); }
    bool IsRunning(const std::string& action) const { return IsRunning() && action == action_.Name(); }
    // The action runs and its document is still there. Test it after any host call or message that precedes a write.
    bool CanWrite() const { return IsRunning() && HasDocument(); }
    // Once for each action, whoever asks. The action still counts as running until the host resets it.
    void EndAction();
    bool HasEnded() const { return action_.HasEnded(); }
    // The ends sent under that name so far, by any action.
    uint32_t EndsOf(const std::string& action) const { return action_.EndsOf(action); }
    // Changes when an action begins or is taken over: a dialog that keeps it knows whether its action has a newer one.
    uint32_t ActionSerial() const { return action_.Serial(); }

    // The text, a blank (or another separator) and the machine name.
    std::wstring Title(const std::wstring& text, const wchar_t* separator = L" ");
    std::wstring Title(StringId text, const wchar_t* separator = L" ");

protected:
    virtual bool HasDocument() const { return true; }
    // Whether an error of the variable's transmission concerns the running action: it has asked for one since its
    // start or take-over. Its errors show their box until the reset, even once the action has ended.
    bool WatchesTransmission(const std::string& variable) const { return action_.Watches(variable); }
    // What the user is told when a table has changed its layout under a dialog, as when its length changed since its
    // check.
    virtual StringId LayoutChangedMessage() const { return IDS_FORMAT_UNKNOWN; }
    // Runs the checks put off during the action that is being reset.
    virtual void RunDeferredChecks() {}
    // The host has just had the end of the running action, whichever path sent it: what the action does by itself
    // stops here.
    virtual void OnActionEnded() {}

    // Starts the action or takes the running one over. False: it has been refused, with a message, and ended.
    bool BeginAction(ActionKind kind, const std::string& action);
    // Forgets the action; an end that comes late counts against it.
    void ClearAction() { action_.Reset(); }

    // Shows the message and ends the action.
    void Refuse(StringId message, const std::optional<Subject>& subject = {});
    // Refuses the action unless the table's layout is known.
    bool AdmitSetting(ConfigState state, StringId notReceived, const std::optional<Subject>& subject = {});
    // Refuses the action unless a machine is connected.
    bool CheckConnected();

    // Runs one of the action's dialogs, which the reset and the closing of the document cancel. Cancel ends the action,
    // unless a take-over or a new start has come since the dialog opened. True when the user has confirmed it and
    // CanWrite().
    bool RunDialog(CDialog& dialog);
    // Shows a modeless dialog, which the same events destroy. A failure ends the action.
    bool ShowModeless(const std::shared_ptr<CDialog>& dialog);
    void CloseDialogs();

    // --- The action's own writes and transmission requests: through here alone, which keeps the protocol.

    // Writes a table for the action, which then has something to transmit, and keeps what it wrote as the copy. False:
    // nothing was written, and if the write failed the action has been ended. A mark lets the host's echo pass.
    bool WriteForAction(HostTable& table, const Table& words, OwnWriteMark* mark = nullptr);
    // The same for a table of which the context keeps no copy.
    bool WriteForAction(const std::string& name, std::span<const uint16_t> words, OwnWriteMark* mark = nullptr);
    bool WriteValueForAction(const std::string& name, int32_t value, OwnWriteMark* mark = nullptr);
    bool HasWritten() const { return action_.HasWritten(); }
    // What a confirmed dialog is to write: the words that its user changed (see Rebase), put into the table as the host
    // holds it now, which is read for it and kept as the copy. Nothing when the read fails (with the host's box) or the
    // table has changed its layout under the dialog (with LayoutChangedMessage): the action has been ended.
    std::optional<Table> Merge(HostTable& table, const DialogOrigin& origin, const Table& edited,
                               const std::optional<Subject>& subject = {});
    // Merge's first step: reads the table as the host holds it now, which must still have the layout of the one that
    // the dialog found. False when the action has been ended.
    bool ReadForMerge(HostTable& table, const DialogOrigin& origin, const std::optional<Subject>& subject = {});
    // Merge without its refusal, for a dialog that writes several tables, where one re-laid under it must not stop
    // the others: the caller tells the user, and the action goes on.
    struct Rebased {
        bool stopped = false;        // the read failed, which has ended the action, or the action can no longer write
        std::optional<Table> table;  // nothing when the table was re-laid under the dialog
    };
    Rebased ReadAndRebase(HostTable& table, const DialogOrigin& origin, const Table& edited);
    // Merge, then WriteForAction if the result differs from what the host holds, or even if not. True when written,
    // false when there was nothing to write; nothing when the action has been ended.
    std::optional<bool> WriteEdit(HostTable& table, const DialogOrigin& origin, const Table& edited,
                                  bool evenIfUnchanged = false, const std::optional<Subject>& subject = {});
    // Has the variable transmitted if the action wrote it and an ECU is there to receive it; otherwise ends the action.
    void RequestTransmission(const std::string& variable) { FinishEdit(variable, HasWritten()); }
    // The same after a dialog's OK, for what that OK wrote.
    void FinishEdit(const std::string& variable, bool written);
    // An error of the variable's transmission shows its box and ends the action (see OnWriteError); its end does what
    // `arrival` says. One report settles every request of the variable, since a host may merge them. A failed request
    // ends the action.
    bool Transmit(const std::string& variable, OnArrival arrival = OnArrival::End);
    bool Transmit(const NameList& variables, OnArrival arrival = OnArrival::End);
    // A command that the action gives while its dialog stays open: written, and transmitted to a connected ECU. Its
    // errors are watched like the others, but its end is never waited for, and it is not what the action has written.
    // False when the host has refused either, which ends nothing either: the ECU goes on as before.
    bool SendCommandForAction(const std::string& name, std::span<const uint16_t> words);
    // Asks the ECU for a record of the variable (transmission mode 1), whose errors then concern the action. False
    // when the action can no longer ask, or the host has refused.
    bool AskForAction(const std::string& name);
    // A variable that the ECU sends by itself for the action from here on, such as the records of a learning: its
    // errors concern the action as if it had asked for it.
    void WatchForAction(const std::string& name) {
        if (CanWrite()) action_.Watch(name);
    }
    // Shows the host's error and ends the action. For the error code 0 the action is left to the host's reset.
    void ReportWriteError(const std::string& variable, std::optional<LabelForm> label = {});
    // Whether the box of a transmission error puts the variable's label above its text, and in which form.
    virtual std::optional<LabelForm> TransmissionLabel() const { return std::nullopt; }

    // A step of several host calls, such as a write and then its transmission request, stops at the call from inside
    // which its action has ended, been reset or been taken over: it asks nothing more.
    struct Step {
        bool ended;
        uint32_t serial;
    };
    Step BeginStep() const { return {HasEnded(), ActionSerial()}; }
    bool Interrupted(const Step& step) const {
        return !IsRunning() || HasEnded() != step.ended || ActionSerial() != step.serial;
    }
    bool StillInStep(const Step& step) const { return CanWrite() && !Interrupted(step); }

    // --- What no action owns: a repair outside any action, values mirrored between two of the ECU's variables, the
    // ECU put back at rest once its action has gone. Never what an action writes for its user: nothing here is
    // awaited, and no error of it ends anything.

    bool WriteUnowned(const std::string& name, std::span<const uint16_t> words, OwnWriteMark* mark = nullptr);
    bool WriteValueUnowned(const std::string& name, int32_t value, OwnWriteMark* mark = nullptr);
    bool SendUnowned(const std::string& name);

    CHost host_;

private:
    std::wstring LabelLine(const std::optional<Subject>& subject);
    // Reads a confirmed dialog's table again. False when the action has been ended, or can no longer write.
    bool ReadAgain(HostTable& table);

    MachineIndex index_;
    CAction action_{host_};
    std::vector<CDialog*> modalDialogs_;  // more than one after a take-over
    std::shared_ptr<CDialog> modelessDialog_;
};

}  // namespace tarvic
