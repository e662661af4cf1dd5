#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialogs/OrnReport.h"
#include "machine/Machine.h"

namespace tarvic {

// The context of a plug-in that follows documents: it reads and checks its configuration when one is opened, reports
// the errors, and refuses to let an unusable one be saved. A document is known by the name of the plug-in's descriptor.
class CDocumentMachine : public CMachine {
public:
    CDocumentMachine(const MachineSite& site, const ReportForm& report) : CMachine(site), reportForm_(report) {}
    ~CDocumentMachine() override { DestroyReport(); }

    bool Create() override;

    void Run(const std::string& document);
    void Close(const std::string& document);
    void OnSave(const std::string& document);

    // The document has been read, and not closed since.
    bool IsOpen() const { return phase_ == Phase::Open; }

    // These do nothing when there is no report window.
    void SetReport(const std::wstring& text);
    void SetItemReport(size_t index, const std::wstring& text);
    // Null unless a document is open or a save has been refused.
    std::shared_ptr<COrnReport> Report() const { return report_; }

protected:
    // --- The steps of an opening, in order

    // Forgets what an earlier document left behind.
    virtual void Reset() {}
    // The user's rights and the masks of the user lists; false makes the document unusable.
    virtual bool ReadUserLists() { return true; }
    // The descriptor and what it names; false makes the document unusable.
    virtual bool ReadConfiguration(const std::string& descriptor) = 0;
    // For a report of items.
    virtual std::vector<std::wstring> ReportCaptions() { return {}; }
    // The first check.
    virtual void OnOpened() = 0;

    // The last check found errors or an unknown format.
    virtual bool BlocksSave() const = 0;
    // The document is about to close, and can still be written: what the ECU must not be left doing is stopped here.
    virtual void OnClosing() {}
    // Frees what the document needed. A handler that is further down the stack may go on running afterwards.
    virtual void OnClosed() {}

private:
    enum class Phase { Closed, Busy, Open };

    bool HasDocument() const final { return IsOpen(); }
    void CreateReport(bool withItems);
    void DestroyReport();

    ReportForm reportForm_;
    int32_t generation_ = -1;
    Phase phase_ = Phase::Closed;
    bool unusable_ = false;  // its opening failed, or it was closed with errors
    std::string documentName_;
    std::shared_ptr<COrnReport> report_;
};

}  // namespace tarvic
