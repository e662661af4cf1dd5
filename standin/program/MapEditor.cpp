/*
 * Lets a person edit a map as text in a modal dialog. The words are copied on construction, shown
 * as a grid, replaced by a preset or by the parsed grid, and handed back on OK; the map itself is
 * not changed here.
 */
#include "standin/program/MapEditor.h"

#include "standin/program/MapText.h"
#include "standin/program/PlainDialog.h"
#include "standin/program/resource.h"

namespace tarvic::standin {
namespace {

class CMapEditor final : public CPlainDialog {
public:
    // The map's value must hold Words; std::get throws otherwise.
    CMapEditor(CEcu& ecu, const Variable& map, VariableId vertical, VariableId horizontal)
        : ecu_(ecu), map_(map), words_(std::get<Words>(map.value)), vertical_(vertical), horizontal_(horizontal) {}

    std::optional<Words> Run() {
        const INT_PTR result =
            DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_MAP_EDITOR), GetActiveWindow(), Procedure,
                            reinterpret_cast<LPARAM>(static_cast<CPlainDialog*>(this)));
        // Cancelling and a dialog that could not be opened both give nothing.
        return result == IDOK ? std::optional(words_) : std::nullopt;
    }

private:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM) override {
        if (message == WM_INITDIALOG) Fill();
        if (message != WM_COMMAND) return false;
        if (wParam == IDOK) Accept();
        if (wParam == IDCANCEL) EndDialog(handle_, IDCANCEL);
        // Unlike CBN_SELCHANGE, this also comes when the entry already selected is chosen again,
        // so a preset can be reapplied.
        if (wParam == MAKEWPARAM(IDC_PRESETS, CBN_SELENDOK)) ApplyPreset(Send(IDC_PRESETS, CB_GETCURSEL));
        return true;
    }

    std::string LabelOf(VariableId input) const { return ecu_.Find(input) ? ecu_.Find(input)->label : "no input"; }

    void Fill() {
        SetWindowTextW(handle_, FromUtf8("Map edit: " + map_.label).c_str());
        Send(IDC_INPUTS, WM_SETTEXT,
             "Down: " + LabelOf(vertical_) + "\nAcross: " + LabelOf(horizontal_) +
                 "\nThe values are raw. Rows and columns may be added or taken out.");
        NameList presets{"Ready-made edits..."};
        for (const MapPreset& preset : map_.presets) presets.push_back(preset.caption);
        FillCombo(IDC_PRESETS, presets);
        ShowWindow(Item(IDC_PRESETS), map_.presets.empty() ? SW_HIDE : SW_SHOW);
        UseFixedFont(IDC_GRID);
        ShowGrid();
        SetFocus(Item(IDOK));
    }

    void ShowGrid() {
        Send(IDC_GRID, WM_SETTEXT, MapText(words_, [](uint16_t cell) { return std::to_string(cell); }).value_or(""));
    }

    void ApplyPreset(int entry) {
        // Entry 0 is the heading and -1 means no selection; preset n sits at n - 1.
        if (entry <= 0) return;
        // Starts from the map's own value, not from words_, so presets do not add up and typed
        // changes are dropped.
        words_ = map_.presets.at(entry - 1).apply(std::get<Words>(map_.value), vertical_, horizontal_);
        ShowGrid();
    }

    void Accept() {
        // On a parse failure words_ stays as it was and the dialog remains open with the typed
        // text.
        if (const auto edited = ParseMapText(WindowText(Item(IDC_GRID)), words_)) {
            words_ = *edited;
            EndDialog(handle_, IDOK);
        } else {
            MessageBoxW(handle_, L"Each row needs its point and a cell for every column, all from 0 to 65535.",
                        L"Map edit", MB_ICONWARNING);
        }
    }

    CEcu& ecu_;
    const Variable& map_;
    Words words_;
    VariableId vertical_;
    VariableId horizontal_;
};

}  // namespace

std::optional<Words> EditMap(CEcu& ecu, const Variable& map, VariableId vertical, VariableId horizontal) {
    return CMapEditor(ecu, map, vertical, horizontal).Run();
}

}  // namespace tarvic::standin
