#pragma once

#include <string>

#include "standin/headless/Resources.h"

namespace tarvic::standin {

// A plug-in's platform without a screen: texts and templates come from its compiled resources, and its boxes and
// dialogs go to the simulated user, who has to exist by the time one is shown. Its 8-bit texts are Latin-1.
class CHeadlessPlatform final : public CPlatform {
public:
    CHeadlessPlatform(const std::string& plugin, HostLink link);

    using CUi::LoadResString;
    std::wstring LoadResString(StringId id) const override;
    std::wstring Widen(std::string_view text) const override;
    std::string Narrow(std::wstring_view text) const override;
    std::wstring UpperCase(std::wstring text) const override;
    void ShowMessage(const std::wstring& text, Icon icon) override;
    bool AskYesNo(const std::wstring& text, Icon icon, DefaultAnswer preset) override;
    void RunModal(CDialog& dialog) override;
    bool CreateModeless(std::shared_ptr<CDialog> dialog) override;

    HostLink Link() const override { return link_; }
    ModuleVersion OwnVersion() const override { return resources_.version; }
    bool LoadSatellite(int32_t) override { return false; }
    void ReportFault(const char* what) noexcept override;

private:
    const Resources& resources_;
    HostLink link_;
};

}  // namespace tarvic::standin
