#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ui/Dialog.h"

namespace tarvic {

struct ReportForm {
    enum class Kind {
        SingleText,
        NumberedBlocks,  // a general text, then as many blocks as are set, captioned `blockCaption` and their number
        Items,           // a general text, then one block for each of the captions given at construction
    };

    TemplateId layout;
    ControlId list;
    StringId title;
    Kind kind = Kind::SingleText;
    StringId blockCaption = 0;
};

// The modeless window that lists a document's configuration errors. It shows itself while it has any, and its Close
// button only hides it.
class COrnReport : public CDialog {
public:
    COrnReport(CUi& ui, const ReportForm& form, std::wstring title, std::vector<std::wstring> captions,
               int32_t machineGeneration);

    // Sets the general text. Numbered blocks go with the text they were found under; items stay.
    void SetReport(std::wstring text);
    // An index that is no item is ignored.
    void SetItemReport(size_t index, std::wstring text);
    void UpdateVisibility();
    bool HasText() const;

private:
    void OnOK() override { Window().Show(kWholeWindow, false); }
    void OnCancel() override { OnOK(); }
    void OnLvnEndScrollList() { Window().Repaint(form_.list); }

    std::wstring Caption(size_t index) const;
    std::vector<std::wstring> Lines() const;
    void Refresh();

    ReportForm form_;
    std::wstring general_;
    std::vector<std::wstring> captions_;
    std::vector<std::wstring> items_;
};

}  // namespace tarvic
