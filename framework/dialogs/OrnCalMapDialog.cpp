/*
 * Lets the user pick the input variables of a map's two scales and writes them into a copy of its
 * table. Each scale has a CScaleInputField, which takes its starting id at construction, lists the
 * candidates when the dialog initializes, and keeps each pick in memory. Edited then stores both
 * ids into a fresh copy, so the dialog's own table stays as it was given.
 */
#include "dialogs/OrnCalMapDialog.h"

namespace tarvic {
namespace {

VariableId NamedInput(CHost& host, const Table& table, size_t word) {
    const VariableId stored = table.StoredId(word);
    return host.GetVariableName(stored) ? stored : kNoVariable;
}

}  // namespace

// The result holds the host by reference, so the host must outlive it. With no stored input the
// repair is empty.
TableRepair InputRepair(CHost& host, std::vector<ScaleInput> inputs) {
    std::erase_if(inputs, [](const ScaleInput& input) { return input.kind != ScaleInput::Kind::Stored; });
    if (inputs.empty()) return {};
    return [&host, inputs = std::move(inputs)](const Table& table) -> std::optional<Table> {
        Table repaired = table;
        for (const ScaleInput& input : inputs) {
            // An id takes two words: one stored at word 3 needs a table of at least 5. A shorter
            // table yields no repair at all.
            if (repaired.size() < input.word + 2) return std::nullopt;
            repaired.SetId(input.word, NamedInput(host, repaired, input.word));
        }
        return repaired;
    };
}

// The list's callback captures this, so the field must not change its address.
CScaleInputField::CScaleInputField(CDialog& dialog, ControlId id, CHost& host, const VariableRules& rules,
                                   ScaleInput input, const Table& table)
    : input_(std::move(input)),
      list_(dialog, id, host, rules, [this](VariableId picked, const std::string&) { id_ = picked; }) {
    if (input_.kind == ScaleInput::Kind::Stored) {
        id_ = NamedInput(host, table, input_.word);
    } else if (input_.kind == ScaleInput::Kind::Imposed) {
        id_ = host.GetVariableId(input_.name).value_or(kNoVariable);
    }
}

void CScaleInputField::Fill(const NameList& candidates) {
    if (input_.kind == ScaleInput::Kind::Fixed) {
        list_.ShowFixed(input_.name);
    } else if (input_.kind != ScaleInput::Kind::Absent) {
        // An id that is no candidate shows as none here, yet id_ keeps it and Store writes it back
        // unless the user picks something.
        list_.FillScaleCombo(candidates, id_);
    }
    list_.Combo().Enable(input_.kind == ScaleInput::Kind::Stored);
}

void CScaleInputField::Store(Table& table) const {
    if (input_.kind == ScaleInput::Kind::Stored) table.SetId(input_.word, id_);
}

// Both fields read table_ while they are constructed, so it has to stay declared before them.
COrnCalMapDialog::COrnCalMapDialog(CHost& host, const MapDialogForm& form, std::wstring title,
                                   const VariableRules& rules, Table table, ScaleInput vertical, ScaleInput horizontal)
    : CDialog(host.Ui(), form.layout, std::move(title)),
      host_(host),
      rules_(rules),
      table_(std::move(table)),
      vertical_(*this, form.vertical, host, rules, std::move(vertical), table_),
      horizontal_(*this, form.horizontal, host, rules, std::move(horizontal), table_) {}

Table COrnCalMapDialog::Edited() const {
    Table table = table_;
    vertical_.Store(table);
    horizontal_.Store(table);
    return table;
}

void COrnCalMapDialog::OnInitDialog() {
    const NameList candidates = BuildCandidateList(host_, rules_);
    vertical_.Fill(candidates);
    horizontal_.Fill(candidates);
}

}  // namespace tarvic
