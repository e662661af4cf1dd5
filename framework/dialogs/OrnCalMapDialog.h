#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/VariableCombo.h"
#include "tables/Table.h"

namespace tarvic {

struct MapDialogForm {
    TemplateId layout;
    ControlId vertical;
    ControlId horizontal;
};

// Where one scale of a map takes its input from.
struct ScaleInput {
    enum class Kind { Absent, Stored, Imposed, Fixed };

    // Not in the table: the list stays empty and disabled.
    static ScaleInput Absent() { return {}; }
    // Chosen by the user and kept in two words of the table.
    static ScaleInput Stored(size_t word) { return {.kind = Kind::Stored, .word = word}; }
    // Set by the ECU, and shown selected among the candidates in a disabled list.
    static ScaleInput Imposed(std::string name) { return {.kind = Kind::Imposed, .name = std::move(name)}; }
    // Set by the ECU, and shown alone in a disabled list.
    static ScaleInput Fixed(std::string name) { return {.kind = Kind::Fixed, .name = std::move(name)}; }

    Kind kind = Kind::Absent;
    size_t word = 0;
    std::string name;
};

// What a dialog's opening does to the stored inputs among these: an id that the host cannot name is stored as none.
// Its OK does it again to the table as the host holds it then, whatever the opening found in those words.
TableRepair InputRepair(CHost& host, std::vector<ScaleInput> inputs);

// One scale's input in a dialog: its list, and the id that the user has settled on.
class CScaleInputField {
public:
    // A stored id that the host cannot name counts as no input.
    CScaleInputField(CDialog& dialog, ControlId id, CHost& host, const VariableRules& rules, ScaleInput input,
                     const Table& table);

    void Fill(const NameList& candidates);
    void Store(Table& table) const;
    const ScaleInput& Input() const { return input_; }

private:
    ScaleInput input_;
    CVariableCombo list_;
    VariableId id_ = kNoVariable;
};

// Chooses the scale inputs of a map, in a copy of the configuration table that holds them.
class COrnCalMapDialog : public CDialog {
public:
    // The table must be long enough for the stored inputs.
    COrnCalMapDialog(CHost& host, const MapDialogForm& form, std::wstring title, const VariableRules& rules,
                     Table table, ScaleInput vertical, ScaleInput horizontal);

    Table Edited() const;
    TableRepair OpeningRepair() const { return InputRepair(host_, {vertical_.Input(), horizontal_.Input()}); }

private:
    void OnInitDialog() override;

    CHost& host_;
    VariableRules rules_;
    Table table_;
    CScaleInputField vertical_;
    CScaleInputField horizontal_;
};

}  // namespace tarvic
