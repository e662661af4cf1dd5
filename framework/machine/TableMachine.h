#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "machine/CheckSchedule.h"
#include "machine/DocumentMachine.h"

namespace tarvic {

// The context of a plug-in whose configuration is one table.
class CTableMachine : public CDocumentMachine {
public:
    using CDocumentMachine::CDocumentMachine;

    // Reads the table again and checks it, now or at the reset of the running setting.
    virtual void OnValueChanged(const std::string& variable);

    ConfigState State() const { return state_; }

    // Writes a dialog's table if it differs from the context's copy, which the host's change notice brings up to date.
    // False when it was not written.
    bool WriteConfigTable(const Table& edited, bool evenIfUnchanged = false);

protected:
    // Sets state_ and the report. Called through Check(), never directly.
    virtual void CheckConfiguration() = 0;
    // What decides where the table's words sit, besides its length: most tables lead with the usual signature.
    virtual LayoutTest ConfigLayout() const { return SameSignature; }

    void Check();
    void CheckOrDefer();

    // Until the action has written the table or is reset.
    void DeferChecks();
    // BeginAction, with checks deferred from here on.
    bool BeginEditing(ActionKind kind, const std::string& action);
    // The copy of the table that a dialog is to edit. Nothing when the action has been refused: the table has not been
    // received, its format is unknown, or it has changed to another length than `words` since it was checked.
    std::optional<Table> AdmitEditing(size_t words, StringId notReceived, const std::optional<Subject>& subject = {});

    struct ScaleSetting {
        size_t map;
        Table table;
        std::wstring title;
    };
    // Starts an action on the scale inputs of whichever of `maps` its host function works on, up to the point where the
    // dialog opens. Nothing when the action has been ended.
    std::optional<ScaleSetting> PrepareScaleSetting(const std::string& action, const NameList& maps, size_t words,
                                                    StringId notReceived);

    // What follows a dialog's OK: the write of what its user changed, then the transmission or the end of the action.
    void Commit(const DialogOrigin& origin, const Table& edited, bool evenIfUnchanged = false);
    // Runs a dialog that offers its table as Edited(), and commits it on OK. The dialog opened on the table as the
    // host holds it, or on what `repair` made of that, which OK does again to the table as the host holds it then.
    template <class Dialog>
    void Edit(Dialog&& dialog, TableRepair repair = {}) {
        const DialogOrigin origin{config_.held, dialog.Edited(), ConfigLayout(),
                                  WithOpeningRepair(dialog, std::move(repair))};
        if (RunDialog(dialog)) Commit(origin, dialog.Edited());
    }

    // Replaces the table here and in the host, outside any action; the host's echo starts no check.
    bool ReplaceConfigTable(const Table& table);

    void Reset() override;
    void OnOpened() override { Check(); }
    // Also while the host holds another table than the conversion or repair that the check went on with, since it
    // refused to take it: the document would be saved with a table that the ECU cannot use.
    bool BlocksSave() const override { return IsFaulty(state_) || config_.words != config_.held; }
    void RunDeferredChecks() override;

    HostTable config_;
    ConfigState state_ = ConfigState::NotReceived;
    CheckSchedule checks_;
    OwnWriteMark ownWrite_;

private:
    void CheckIfOpen();
};

}  // namespace tarvic
