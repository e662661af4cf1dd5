/*
 * Keeps a general text and a row of item texts, and lists them in a window that shows while one of
 * them is not empty. Each setter changes its text and calls Refresh, which rebuilds all lines and
 * then updates the visibility. While the window is closed the setters only store the text.
 */
#include "dialogs/OrnReport.h"

#include <algorithm>
#include <utility>

#include "base/Text.h"

namespace tarvic {

// items_ takes its size from captions_, which must therefore stay declared before it.
COrnReport::COrnReport(CUi& ui, const ReportForm& form, std::wstring title, std::vector<std::wstring> captions,
                       int32_t machineGeneration)
    : CDialog(ui, form.layout, std::move(title)),
      form_(form),
      captions_(std::move(captions)),
      items_(captions_.size()) {
    constexpr int32_t kLastGenerationToRepaint = 3;
    if (machineGeneration > kLastGenerationToRepaint) return;
    Listen(form.list, Event::ScrollEnded, [this](int) {
        OnLvnEndScrollList();
        return true;
    });
}

void COrnReport::SetReport(std::wstring text) {
    general_ = std::move(text);
    if (form_.kind == ReportForm::Kind::NumberedBlocks) items_.clear();
    Refresh();
}

void COrnReport::SetItemReport(size_t index, std::wstring text) {
    // Numbered blocks grow on demand: index 2 in an empty report makes three items, of which the
    // first two stay empty and unlisted, and the third is captioned with number 3.
    if (index >= items_.size()) {
        if (form_.kind != ReportForm::Kind::NumberedBlocks) return;
        items_.resize(index + 1);
    }
    items_[index] = std::move(text);
    Refresh();
}

void COrnReport::UpdateVisibility() {
    if (!IsOpen()) return;
    if (HasText()) Window().Enable(kWholeWindow, true);
    Window().Show(kWholeWindow, HasText());
}

bool COrnReport::HasText() const {
    return !general_.empty() || std::ranges::any_of(items_, [](const std::wstring& text) { return !text.empty(); });
}

std::wstring COrnReport::Caption(size_t index) const {
    // Within bounds because for this kind items_ never grows past the captions.
    if (form_.kind == ReportForm::Kind::Items) return captions_[index];
    return Ui().LoadResString(form_.blockCaption) + L' ' + std::to_wstring(index + 1);
}

std::vector<std::wstring> COrnReport::Lines() const {
    std::vector<std::wstring> lines;
    const auto addBlock = [&](const std::wstring& block) {
        // The window's list takes one entry per line, so blocks are cut at their line breaks. An
        // empty line follows each block, except in a single text.
        for (std::wstring& line : Split(block, L'\n')) lines.push_back(std::move(line));
        if (form_.kind != ReportForm::Kind::SingleText) lines.emplace_back();
    };
    if (!general_.empty()) addBlock(general_);
    for (size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i].empty()) addBlock(Caption(i) + L'\n' + items_[i]);
    }
    return lines;
}

void COrnReport::Refresh() {
    if (!IsOpen()) return;
    Window().SetItems(form_.list, Lines());
    UpdateVisibility();
}

}  // namespace tarvic
