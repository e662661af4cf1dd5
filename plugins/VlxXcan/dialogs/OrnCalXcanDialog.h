#pragma once

#include <string>

#include "VlxXcan/BusTypes.h"
#include "VlxXcan/dialogs/VariablesPanel.h"

namespace tarvic::xcan {

// Sets the bus type and the frames, one frame at a time: its fields are checked and stored when the user leaves it.
// By itself this is the dialog for an ECU with 11-bit identifiers only.
class COrnCalXcanDialog : public CDialog {
public:
    // `ecu` must outlive the dialog.
    COrnCalXcanDialog(CHost& host, std::wstring title, const XcanEcu& ecu, WorkingCopy copy);

    // Assembled on OK; before, from the configuration that the dialog opened on, or empty if that would not assemble.
    const Table& Edited() const { return table_; }

protected:
    COrnCalXcanDialog(TemplateId layout, CHost& host, std::wstring title, const XcanEcu& ecu, WorkingCopy copy);

    // For the controls that choose between 11 and 29 bits; `frame` is null when there is none.
    virtual void ShowIdentifierKind(const XcanFrame* /*frame*/) {}
    void OnExtendedIdentifier(bool extended);

private:
    void OnInitDialog() override;
    void OnOK() override;
    std::span<const HelpTopic> HelpTopics() const override;

    void OnSelendokBusType(int index);
    void OnSelendokFrameCount(int count);
    void OnSelchangeFrameTab(int index);
    void OnRclickFrameTab(int index);
    void OnEmission() { ChangeDirection(/*emission=*/true); }
    void OnReception() { ChangeDirection(/*emission=*/false); }
    void ChangeDirection(bool emission);

    void FillBusTypeCombo();
    void FillFrameCountCombo();
    void SyncFrameTabs();
    void ShowFrame(int index);
    void ShowFrameList();
    void ShowFrameFields(const XcanFrame& frame);
    void ShowIdentifier(uint32_t identifier, bool extended);

    FieldError ValidateFrame();
    FieldError BuildTableA();

    int Count() const { return static_cast<int>(copy_.frames.size()); }
    int MostFrames() const { return ecu_.capabilities.mostFrames; }
    bool HasCurrent() const { return current_ >= 0 && current_ < Count(); }
    XcanFrame* Current() { return HasCurrent() ? &copy_.frames[current_] : nullptr; }
    std::string Typed(const CEdit& edit) const { return Ui().Narrow(edit.Text()); }

    const XcanEcu& ecu_;
    const BusTypes busTypes_;
    WorkingCopy copy_;
    Table table_;
    int current_ = -1;
    int highestCountOffered_ = -1;

    CComboBox busType_;
    CComboBox frameCount_;
    CTabCtrl tabs_;
    CEdit identifier_;
    CButton emission_;
    CButton reception_;
    CEdit period_;
    CVariablesPanel variables_;
};

}  // namespace tarvic::xcan
