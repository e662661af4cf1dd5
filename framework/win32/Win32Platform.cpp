#include "win32/Win32Platform.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <utility>

#include "ui/Dialog.h"
#include "win32/DialogWindow.h"
#include "win32/HelpPopup.h"
#include "win32/HostProcess.h"

namespace tarvic::win32 {
namespace {

std::wstring ModulePath(HMODULE module) {
    std::array<wchar_t, 522> path{};
    return {path.data(), GetModuleFileNameW(module, path.data(), path.size())};
}

std::wstring StringOf(HMODULE module, StringId id) {
    // With a length of 0 the call hands out a pointer into the resource, which has no terminator.
    const wchar_t* text = nullptr;
    const int length = module ? LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0) : 0;
    return length > 0 ? std::wstring(text, length) : std::wstring();
}

template <class T>
const T* VersionValue(const std::vector<std::byte>& block, const wchar_t* path) {
    void* value = nullptr;
    UINT size = 0;
    return VerQueryValueW(block.data(), path, &value, &size) && size >= sizeof(T) ? static_cast<const T*>(value)
                                                                                  : nullptr;
}

UINT IconStyle(Icon icon) {
    switch (icon) {
        case Icon::Warning: return MB_ICONWARNING;
        case Icon::Information: return MB_ICONINFORMATION;
        case Icon::Question: return MB_ICONQUESTION;
        case Icon::Error: break;
    }
    return MB_ICONERROR;
}

bool IsPress(UINT message) {
    constexpr std::array<UINT, 6> kPresses{WM_KEYDOWN,     WM_SYSKEYDOWN,    WM_LBUTTONDOWN,
                                           WM_RBUTTONDOWN, WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN};
    return std::ranges::count(kPresses, message) != 0;
}

}  // namespace

// --- Texts and resources

std::wstring CWin32Platform::LoadResString(StringId id) const {
    std::wstring text = StringOf(satellite_.get(), id);
    return text.empty() ? StringOf(module_, id) : text;
}

std::span<const std::byte> CWin32Platform::Resource(const wchar_t* type, int id) const {
    for (const HMODULE module : {satellite_.get(), module_}) {
        const HRSRC found = module ? FindResourceW(module, MAKEINTRESOURCEW(id), type) : nullptr;
        if (!found) continue;
        return {static_cast<const std::byte*>(LockResource(LoadResource(module, found))),
                SizeofResource(module, found)};
    }
    return {};
}

std::wstring CWin32Platform::Widen(std::string_view text) const {
    const int length = static_cast<int>(text.size());
    std::wstring wide(MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string CWin32Platform::Narrow(std::wstring_view text) const {
    const auto convert = [&](char* out, size_t room) {
        return WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out, static_cast<int>(room),
                                   nullptr, nullptr);
    };
    std::string narrow(convert(nullptr, 0), '\0');
    convert(narrow.data(), narrow.size());
    return narrow;
}

std::wstring CWin32Platform::UpperCase(std::wstring text) const {
    CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

// --- The module

HostLink CWin32Platform::Link() const { return FindHostLink(); }

ModuleVersion CWin32Platform::OwnVersion() const {
    const std::wstring path = ModulePath(module_);
    std::vector<std::byte> block(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    ModuleVersion own;
    if (block.empty() || !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data()))
        return own;

    if (const auto* fixed = VersionValue<VS_FIXEDFILEINFO>(block, L"\\")) {
        own.version = static_cast<int32_t>(fixed->dwProductVersionMS);
    }
    if (const auto* language = VersionValue<WORD>(block, L"\\VarFileInfo\\Translation")) own.language = *language;
    return own;
}

bool CWin32Platform::LoadSatellite(int32_t language) {
    std::wstring path = ModulePath(module_);
    const size_t extension = path.rfind(L'.');
    std::array<wchar_t, 4> abbreviation{};
    const int length = GetLocaleInfoW(language, LOCALE_SABBREVLANGNAME, abbreviation.data(), abbreviation.size());
    if (extension == std::wstring::npos || length != std::ssize(abbreviation)) return false;

    path.insert(extension, abbreviation.data());
    // As resources only: none of its code runs.
    UniqueLibrary library(LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    if (!library) return false;
    satellite_ = std::move(library);
    return true;
}

void CWin32Platform::KeepLoaded() {
    if (holdsItself_) return;
    HMODULE self = nullptr;
    holdsItself_ =
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(module_), &self);
}

void CWin32Platform::OnExportEntered() {
    if (waits_ == 0 && std::exchange(holdsItself_, false)) FreeLibrary(module_);
}

void CWin32Platform::ReportFault(const char* what) noexcept {
    OutputDebugStringA(what);
    try {
        ShowError(IDS_HOST_UNKNOWN_ERROR);
    } catch (...) {
        // Not even memory for the message: there is nobody left to tell.
    }
}

// --- Message boxes

int CWin32Platform::Box(const std::wstring& text, UINT style) {
    const std::wstring path = ModulePath(module_);
    const size_t name = path.find_last_of(L"\\/") + 1;
    const std::wstring caption = path.substr(name, path.rfind(L'.') - name);
    const HWND active = GetActiveWindow();
    return WhileWaiting(
        [&] { return MessageBoxW(active ? active : ModalOwner(), text.c_str(), caption.c_str(), style); });
}

void CWin32Platform::ShowMessage(const std::wstring& text, Icon icon) { Box(text, MB_OK | IconStyle(icon)); }

bool CWin32Platform::AskYesNo(const std::wstring& text, Icon icon, DefaultAnswer preset) {
    return Box(text, MB_YESNO | IconStyle(icon) | (preset == DefaultAnswer::No ? MB_DEFBUTTON2 : MB_DEFBUTTON1)) ==
           IDYES;
}

// --- Windows

// A dialog over another one has to own it, or the user could close the lower one first.
HWND CWin32Platform::ModalOwner() const {
    const auto top = std::find_if(windows_.rbegin(), windows_.rend(), [](const auto& w) { return w->IsOpenModal(); });
    return top != windows_.rend() ? (*top)->Handle() : FindMainWindow();
}

void CWin32Platform::RunModal(CDialog& dialog) { CDialogWindow::RunModal(*this, dialog, ModalOwner()); }

bool CWin32Platform::CreateModeless(std::shared_ptr<CDialog> dialog) {
    return CDialogWindow::CreateModeless(*this, std::move(dialog), FindMainWindow());
}

void CWin32Platform::Track(std::shared_ptr<CDialogWindow> window) {
    windows_.push_back(std::move(window));
    if (!hook_) hook_.reset(SetWindowsHookExW(WH_GETMESSAGE, MessageHook, nullptr, GetCurrentThreadId()));
}

void CWin32Platform::Forget(const CDialogWindow& window) {
    std::erase_if(windows_, [&](const auto& tracked) { return tracked.get() == &window; });
    if (windows_.empty()) hook_.reset();
}

std::shared_ptr<CDialogWindow> CWin32Platform::Find(HWND handle) const {
    const auto found = std::ranges::find(windows_, handle, &CDialogWindow::Handle);
    return found != windows_.end() ? *found : nullptr;
}

void CWin32Platform::ShowHelp(HWND owner, const std::wstring& text, POINT at) {
    help_.reset(CreateHelpPopup(owner, text, at));
}

LRESULT CALLBACK CWin32Platform::MessageHook(int code, WPARAM removal, LPARAM message) {
    if (code == HC_ACTION && removal == PM_REMOVE) {
        Instance().Guard([&] { Instance().Preview(*reinterpret_cast<MSG*>(message)); });
    }
    return CallNextHookEx(nullptr, code, removal, message);
}

void CWin32Platform::Preview(MSG& message) {
    const bool isKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
    if (help_ && IsPress(message.message) && !(isKey && message.wParam == VK_F1)) {
        HideHelp();
        // Escape was meant for the pop-up, not for the dialog under it.
        if (isKey && message.wParam == VK_ESCAPE) message.message = WM_NULL;
    }
    if (!isKey || message.message == WM_NULL) return;

    // The host's message loop knows nothing of our modeless windows, so Tab, Enter and Escape are handled here.
    const auto window = Find(GetAncestor(message.hwnd, GA_ROOT));
    if (window && window->IsModeless() && IsDialogMessageW(window->Handle(), &message)) message.message = WM_NULL;
}

}  // namespace tarvic::win32
