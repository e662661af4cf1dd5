#include "ui/PropertySheet.h"

#include <utility>

namespace tarvic {

CPropertySheet::CPropertySheet(CDialog& dialog, std::vector<CPropertyPage*> pages)
    : dialog_(dialog),
      pages_(std::move(pages)),
      tabs_(dialog, kTabs,
            {.mayLeave = [this] { return pages_[active_]->OnKillActive(); },
             .onChanged = [this](int index) { Activate(static_cast<size_t>(index)); }}) {}

bool CPropertySheet::Create(ControlId placeholder) {
    CWindow& window = dialog_.Window();
    if (!window.CreateTabs(kTabs, placeholder)) return false;

    // The room for the pages is known only once the control has a row of tabs.
    std::vector<std::wstring> captions(pages_.size());
    tabs_.Fill(captions, 0);
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (!window.CreatePage(*pages_[i], kTabs) || !pages_[i]->IsOpen()) return false;
        captions[i] = pages_[i]->Window().Text(kWholeWindow);
    }
    tabs_.Fill(captions, 0);
    Activate(0);
    return true;
}

bool CPropertySheet::VisitAllPages() {
    for (size_t visited = 0; visited < pages_.size(); ++visited) {
        if (!pages_[active_]->OnKillActive()) return false;
        Activate((active_ + 1) % pages_.size());
    }
    return true;
}

void CPropertySheet::Activate(size_t index) {
    pages_[active_]->Window().Show(kWholeWindow, false);
    active_ = index;
    tabs_.Select(static_cast<int>(index));
    pages_[index]->OnSetActive();
    pages_[index]->Window().Show(kWholeWindow, true);
}

}  // namespace tarvic
