#pragma once

#include <string>

#include "VlxGea/GeaMachine.h"
#include "ui/PropertySheet.h"

namespace tarvic::gea {

// What the full and the restricted setting dialog share: a working copy of the gear table, which the pages of their
// sheet edit in place, and the recording of the gear positions.
class CGeaSettingDialog : public CDialog {
public:
    // The table is one that NormaliseGearTable has made.
    CGeaSettingDialog(CGeaMachine& machine, std::wstring title, GearTable gears);

    const Table& Edited() const { return gears_.AsTable(); }

    // True when the gears have new limits.
    bool RecordGears();
    // Null unless a recording is under way.
    COrnCalRecDialog* OpenRecording() const;

private:
    friend class CGeaPage;

    virtual CPropertySheet& Sheet() = 0;
    void OnInitDialog() final;
    void OnOK() final;

    CGeaMachine& machine_;
    GearTable gears_;
    COrnCalRecDialog* recordDialog_ = nullptr;
};

// A page of either dialog.
class CGeaPage : public CPropertyPage {
protected:
    CGeaPage(CGeaSettingDialog& owner, TemplateId layout)
        : CPropertyPage(owner.Ui(), layout),
          host_(owner.machine_.Host()),
          gearbox_(owner.machine_.Hardware()),
          gears_(owner.gears_) {}

    CHost& host_;
    const Gearbox& gearbox_;
    GearTable& gears_;
};

}  // namespace tarvic::gea
