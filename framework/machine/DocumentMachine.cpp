#include "machine/DocumentMachine.h"

#include <utility>

#include "base/ScopeExit.h"

namespace tarvic {

bool CDocumentMachine::Create() {
    constexpr int32_t kOldestGeneration = 3;
    generation_ = host_.GetMachineGeneration().value_or(-1);
    return CMachine::Create() && generation_ >= kOldestGeneration;
}

void CDocumentMachine::Run(const std::string& document) {
    if (phase_ != Phase::Closed) return;
    phase_ = Phase::Busy;
    const ScopeExit endOfOpening([this] {
        if (phase_ != Phase::Busy) return;
        phase_ = Phase::Closed;
        unusable_ = true;
    });
    unusable_ = false;
    documentName_ = document;
    ClearAction();
    DestroyReport();
    Reset();

    host_.ReadMachineName();
    if (!ReadUserLists() || !ReadConfiguration(document)) {
        unusable_ = true;
        host_.ShowMachineMessage(Ui().LoadResString(IDS_MAJOR_ERROR));
        host_.EndAction(document);
        return;
    }
    phase_ = Phase::Open;
    CreateReport(/*withItems=*/true);
    if (IsOpen()) OnOpened();
}

void CDocumentMachine::Close(const std::string& document) {
    if (document != documentName_ || !IsOpen()) return;
    OnClosing();
    // Its host calls may have closed the document already.
    if (document != documentName_ || !IsOpen()) return;
    phase_ = Phase::Busy;
    unusable_ = BlocksSave();
    host_.OnDocumentClosed();
    CloseDialogs();
    DestroyReport();
    OnClosed();
    phase_ = Phase::Closed;
}

void CDocumentMachine::OnSave(const std::string& document) {
    if (document != documentName_ || (!IsOpen() && !unusable_)) return;
    const bool refused = !IsOpen() || BlocksSave();
    if (const auto report = report_) {
        report->UpdateVisibility();
    } else if (!IsOpen()) {
        CreateReport(/*withItems=*/false);
        if (!IsOpen()) SetReport(Ui().LoadResString(IDS_MAJOR_ERROR));
    }
    if (refused) host_.RefuseDocumentSave();
}

void CDocumentMachine::SetReport(const std::wstring& text) {
    if (const auto report = report_) report->SetReport(text);
}

void CDocumentMachine::SetItemReport(size_t index, const std::wstring& text) {
    if (const auto report = report_) report->SetItemReport(index, text);
}

void CDocumentMachine::CreateReport(bool withItems) {
    std::wstring title = Title(reportForm_.title);
    auto captions = withItems ? ReportCaptions() : std::vector<std::wstring>();
    // Those host calls may have closed or opened the document, and so settled the matter of its report.
    if (report_ || IsOpen() != withItems) return;
    report_ = std::make_shared<COrnReport>(Ui(), reportForm_, std::move(title), std::move(captions), generation_);
    Ui().CreateModeless(report_);
}

void CDocumentMachine::DestroyReport() {
    if (const auto report = std::exchange(report_, nullptr)) report->EndDialog(DialogResult::Cancel);
}

}  // namespace tarvic
