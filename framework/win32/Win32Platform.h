#pragma once

#include <windows.h>

#include <memory>
#include <span>
#include <vector>

#include "machine/Platform.h"
#include "win32/Handles.h"

namespace tarvic::win32 {

class CDialogWindow;

// The platform of a plug-in library. There is one, from the library's loading to its unloading.
class CWin32Platform final : public CPlatform {
public:
    explicit CWin32Platform(HMODULE module) : module_(module) {}

    static CWin32Platform& Instance();

    using CUi::LoadResString;
    std::wstring LoadResString(StringId id) const override;
    std::wstring Widen(std::string_view text) const override;
    std::string Narrow(std::wstring_view text) const override;
    std::wstring UpperCase(std::wstring text) const override;
    void ShowMessage(const std::wstring& text, Icon icon) override;
    bool AskYesNo(const std::wstring& text, Icon icon, DefaultAnswer preset) override;
    void RunModal(CDialog& dialog) override;
    bool CreateModeless(std::shared_ptr<CDialog> dialog) override;

    HostLink Link() const override;
    ModuleVersion OwnVersion() const override;
    bool LoadSatellite(int32_t language) override;
    void OnExportEntered() override;
    void ReportFault(const char* what) noexcept override;

    HMODULE Module() const { return module_; }
    // From the satellite library if it has the resource, else from the plug-in itself; empty when neither has.
    std::span<const std::byte> Resource(const wchar_t* type, int id) const;

    // --- For the dialog windows

    void Track(std::shared_ptr<CDialogWindow> window);
    void Forget(const CDialogWindow& window);
    std::shared_ptr<CDialogWindow> Find(HWND handle) const;
    void ShowHelp(HWND owner, const std::wstring& text, POINT at);
    void HideHelp() { help_.reset(); }

    // Runs a step that waits for the user. Should the host unload the library meanwhile, returning into it would crash,
    // so the library takes a reference to itself first. It cannot drop that reference while it may be the last one; it
    // does so when the host next calls an export.
    template <class Step>
    auto WhileWaiting(Step step) {
        KeepLoaded();
        ++waits_;
        const auto result = step();
        --waits_;
        return result;
    }

private:
    static LRESULT CALLBACK MessageHook(int code, WPARAM removal, LPARAM message);
    void Preview(MSG& message);
    void KeepLoaded();
    int Box(const std::wstring& text, UINT style);
    HWND ModalOwner() const;

    HMODULE module_;
    UniqueLibrary satellite_;
    std::vector<std::shared_ptr<CDialogWindow>> windows_;  // oldest first
    UniqueHook hook_;                                      // while there are windows
    UniqueWindow help_;
    int waits_ = 0;
    bool holdsItself_ = false;
};

}  // namespace tarvic::win32
