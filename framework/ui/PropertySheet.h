#pragma once

#include <cstddef>
#include <vector>

#include "ui/Controls.h"

namespace tarvic {

// A child dialog under one tab of a sheet. The tab shows its template's caption; help requests go to the sheet's
// dialog.
class CPropertyPage : public CDialog {
public:
    CPropertyPage(CUi& ui, TemplateId layout) : CDialog(ui, layout) {}

    virtual void OnSetActive() {}
    // False keeps the page in front.
    virtual bool OnKillActive() { return true; }
};

// Tabbed pages embedded in a dialog.
class CPropertySheet {
public:
    static constexpr ControlId kTabs = 0x3020;

    CPropertySheet(CDialog& dialog, std::vector<CPropertyPage*> pages);

    // Makes the tabs on the placeholder's rectangle, initialises every page in order, and shows the first.
    bool Create(ControlId placeholder);

    // Brings each page to the front in turn, ending on the present one. Stops, false, on a page that refuses to be
    // left.
    bool VisitAllPages();

private:
    void Activate(size_t index);

    CDialog& dialog_;
    std::vector<CPropertyPage*> pages_;
    CTabCtrl tabs_;
    size_t active_ = 0;
};

}  // namespace tarvic
