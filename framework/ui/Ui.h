#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "resources/CommonIds.h"

namespace tarvic {

class CDialog;

using StringId = int;

enum class Icon { Error, Warning, Information, Question };
enum class DefaultAnswer { Yes, No };

// How portable code reaches texts, message boxes and windows. While a box or a modal dialog is open the host goes on
// calling the plug-in's exports.
class CUi {
public:
    virtual ~CUi() = default;

    // The text from the string table, empty when the id is missing.
    virtual std::wstring LoadResString(StringId id) const = 0;
    // The same with "%1" replaced by another text of the string table.
    std::wstring LoadResString(StringId id, StringId argument) const;
    // The same with "%1", "%2" and so on replaced by the inserts.
    std::wstring FormatResString(StringId id, std::initializer_list<std::wstring_view> inserts) const;
    std::string LoadResStringA(StringId id) const { return Narrow(LoadResString(id)); }

    // The host's 8-bit texts are in the system's ANSI code page.
    virtual std::wstring Widen(std::string_view text) const = 0;
    virtual std::string Narrow(std::wstring_view text) const = 0;
    virtual std::wstring UpperCase(std::wstring text) const = 0;

    virtual void ShowMessage(const std::wstring& text, Icon icon) = 0;
    void ShowError(StringId id) { ShowMessage(LoadResString(id), Icon::Error); }
    // True for Yes.
    virtual bool AskYesNo(const std::wstring& text, Icon icon, DefaultAnswer preset) = 0;

    // Returns when the dialog's window has closed, or at once when it cannot be made. Called by CDialog::DoModal.
    virtual void RunModal(CDialog& dialog) = 0;
    // Makes a hidden modeless window, which keeps the dialog alive as long as it exists or one of its handlers runs.
    virtual bool CreateModeless(std::shared_ptr<CDialog> dialog) = 0;
};

}  // namespace tarvic
