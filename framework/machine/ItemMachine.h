#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "machine/CheckSchedule.h"
#include "machine/DocumentMachine.h"

namespace tarvic {

// What every entry of a plug-in's list has: a command, a regulator, a channel.
struct ConfigItem {
    size_t index = 0;  // in the list and in the report
    HostTable config;
    ConfigState state = ConfigState::NotReceived;
    CheckSchedule checks;
};

// The context of a plug-in whose configuration is a list of items, each with a table, a state and a block in the
// report.
//
// Items are shared: whoever works on one holds a reference, so that it outlives a closing of the document from inside a
// host call. Loops run over Items(), which is a snapshot.
template <std::derived_from<ConfigItem> Item>
class CItemMachine : public CDocumentMachine {
public:
    using ItemPtr = std::shared_ptr<Item>;

    // `labelForm` is how this plug-in asks for the labels of its items' tables, `captionForm` how its report does.
    CItemMachine(const MachineSite& site, const ReportForm& report, LabelForm labelForm, LabelForm captionForm)
        : CDocumentMachine(site, report), labelForm_(labelForm), captionForm_(captionForm) {}
    CItemMachine(const MachineSite& site, const ReportForm& report, LabelForm labelForm)
        : CItemMachine(site, report, labelForm, labelForm) {}

    // Reads the item's table again and checks it, now or at the reset of its setting.
    virtual void OnValueChanged(const std::string& variable) {
        const ItemPtr item = FindByTable(variable);
        if (item && item->config.ReloadIfChanged(host_, variable)) CheckOrDefer(item);
    }

    std::vector<ItemPtr> Items() const { return items_; }

protected:
    // Sets the item's state and its block in the report. Called through Check(), never directly.
    virtual void CheckItem(Item& item) = 0;

    // Sets the item's state, and its table's mark in the host, by the Findings that `check` answers. A table that has
    // not been received is not checked, and keeps its state.
    template <class CheckTable>
    Findings JudgeItem(Item& item, CheckTable check) {
        Findings findings;
        if (host_.IsKnown(item.config.name)) {
            findings = check();
            item.state = findings.State();
            if (findings.IsClean()) MarkUsable(host_, item.config.name);
        }
        MarkIfFaulty(host_, item.config.name, item.state);
        return findings;
    }

    void ReportItem(const Item& item, const Findings& findings) {
        if (IsListed(item)) SetItemReport(item.index, findings.Text(Ui()));
    }

    // Hands over the list that ReadConfiguration has read.
    void SetItems(std::vector<Item> items) {
        items_.clear();
        for (Item& item : items) {
            item.index = items_.size();
            items_.push_back(std::make_shared<Item>(std::move(item)));
        }
    }

    // The first item of the open document whose `key` has that value, or null.
    template <class Value, class Key>
    ItemPtr Find(const Value& value, Key key) const {
        const auto found =
            std::ranges::find_if(items_, [&](const ItemPtr& i) { return std::invoke(key, *i) == value; });
        return IsOpen() && found != items_.end() ? *found : nullptr;
    }

    ItemPtr FindByTable(const std::string& name) const {
        return Find(name, [](const Item& item) -> const std::string& { return item.config.name; });
    }

    // False for an item whose document has been closed.
    bool IsListed(const Item& item) const { return item.index < items_.size() && items_[item.index].get() == &item; }

    void Check(const ItemPtr& item) { item->checks.Run(CheckOf(item)); }
    void CheckOrDefer(const ItemPtr& item) { item->checks.RunOrDefer(CheckOf(item)); }
    void CheckAll() {
        for (const ItemPtr& item : Items()) Check(item);
    }

    // Makes the item the subject of the action just begun, and defers its checks. No item ends the action.
    bool SelectItem(const ItemPtr& item) {
        if (!item) EndAction();
        // The reset may have come while the item was looked for, and no other would make up for a deferred check.
        if (item && IsRunning()) item->checks.Defer();
        return item != nullptr;
    }

    // Refuses the action, naming the item, unless its table's layout is known and its length is still `words`.
    bool AdmitItem(const Item& item, size_t words, StringId notReceived) {
        return AdmitSetting(StateForEditing(item.state, item.config.words, words), notReceived,
                            Subject{item.config.name, labelForm_});
    }

    std::wstring LabelOr(const std::string& variable, StringId fallback) {
        const auto label = host_.GetVariableLabel(variable, labelForm_);
        return label ? Ui().Widen(*label) : Ui().LoadResString(fallback);
    }

    // Runs a dialog that offers the item's table as Edited(). OK writes what the user changed to that item, even if a
    // take-over has turned the action to another one meanwhile, and has it transmitted or ends the action.
    // The dialog opened on the item's table as the host holds it, or on what `repair` made of that, which OK does again
    // to the table as the host holds it then.
    template <class Dialog>
    void Edit(const ItemPtr& item, Dialog&& dialog, TableRepair repair = {}) {
        const DialogOrigin origin{item->config.held, dialog.Edited(), SameSignature,
                                  WithOpeningRepair(dialog, std::move(repair))};
        if (!RunDialog(dialog)) return;
        const bool written = IsListed(*item) && WriteConfigTable(*item, origin, dialog.Edited());
        if (IsRunning()) FinishEdit(item->config.name, written);
    }

    void Reset() override { OnClosed(); }
    void OnOpened() override { CheckAll(); }
    void OnClosed() override { items_.clear(); }

    std::vector<std::wstring> ReportCaptions() override {
        std::vector<std::wstring> captions;
        for (const ItemPtr& item : Items()) {
            const auto label = host_.GetVariableLabel(item->config.name, captionForm_);
            captions.push_back(Ui().UpperCase(Ui().Widen(label.value_or(""))));
        }
        return captions;
    }

    bool BlocksSave() const override {
        return std::ranges::any_of(items_, [](const ItemPtr& item) { return IsFaulty(item->state); });
    }

    void RunDeferredChecks() override {
        for (const ItemPtr& item : Items()) item->checks.RunDeferred(CheckOf(item));
    }

private:
    auto CheckOf(const ItemPtr& item) {
        return [this, item] {
            if (IsListed(*item)) CheckItem(*item);
        };
    }

    // True when it was written.
    bool WriteConfigTable(Item& item, const DialogOrigin& origin, const Table& edited) {
        const auto written = WriteEdit(item.config, origin, edited, false, Subject{item.config.name, labelForm_});
        if (written) item.checks.StopDeferring();
        return written.value_or(false);
    }

    LabelForm labelForm_;
    LabelForm captionForm_;
    std::vector<ItemPtr> items_;
};

}  // namespace tarvic
