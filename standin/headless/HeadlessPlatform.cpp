/*
 * Serves a plug-in's user interface without a screen: texts come from the loaded resources, while
 * boxes, menus and dialogs end up with the simulated user. The desktop makes itself the current
 * one for as long as it lives, and the platform finds the user and the list of modeless windows
 * through it. A desktop must therefore exist before a box or dialog is shown; ReportFault also
 * copes without one.
 */
#include "standin/headless/HeadlessPlatform.h"

#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <list>
#include <stdexcept>

#include "standin/headless/HeadlessWindow.h"
#include "standin/host/Library.h"

namespace tarvic::standin {
namespace {

class CHeadlessDesktop final : public CDesktop {
public:
    // Only one desktop may live at a time, because either destructor clears the shared pointer.
    explicit CHeadlessDesktop(CUser& user) : user(user) { current = this; }
    ~CHeadlessDesktop() override { current = nullptr; }

    static CHeadlessDesktop& Current() {
        if (!current) throw std::logic_error("there is no user to show anything to");
        return *current;
    }

    std::vector<std::shared_ptr<CFormDriver>> Windows() override {
        // Dropping the expired entries first lets the loop use lock() without a null check.
        Prune();
        std::vector<std::shared_ptr<CFormDriver>> showing;
        for (const auto& entry : modeless) {
            const auto window = entry.lock();
            if (window->IsOpen() && window->Look(kWholeWindow)->visible) showing.push_back(window);
        }
        return showing;
    }

    void Prune() {
        modeless.remove_if([](const auto& entry) { return entry.expired(); });
    }

    static inline CHeadlessDesktop* current = nullptr;
    CUser& user;
    std::list<std::weak_ptr<CHeadlessWindow>> modeless;  // each is held by its dialog, and holds it while it is open
};

CUser& User() { return CHeadlessDesktop::Current().user; }

}  // namespace

std::unique_ptr<CDesktop> MakeDesktop(CUser& user) { return std::make_unique<CHeadlessDesktop>(user); }

CHeadlessPlatform::CHeadlessPlatform(const std::string& plugin, HostLink link)
    : resources_(Resources::Load(PluginPath(plugin) + ".res")), link_(link) {}

std::wstring CHeadlessPlatform::LoadResString(StringId id) const {
    const auto found = resources_.strings.find(id);
    return found != resources_.strings.end() ? found->second : L"";
}

std::wstring CHeadlessPlatform::Widen(std::string_view text) const {
    std::wstring wide;
    // Going through unsigned char keeps a byte such as 0xE9 at U+00E9 where char is signed; it
    // would turn negative otherwise.
    for (const char c : text) wide += static_cast<unsigned char>(c);
    return wide;
}

std::string CHeadlessPlatform::Narrow(std::wstring_view text) const {
    std::string narrow;
    // U+00E9 becomes the byte 0xE9, but U+20AC lies above 0xFF and becomes '?'.
    for (const wchar_t c : text) narrow += c <= 0xFF ? static_cast<char>(c) : '?';
    return narrow;
}

std::wstring CHeadlessPlatform::UpperCase(std::wstring text) const {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    return text;
}

void CHeadlessPlatform::ShowMessage(const std::wstring& text, Icon icon) { User().MeetMessage({ToUtf8(text), icon}); }

bool CHeadlessPlatform::AskYesNo(const std::wstring& text, Icon icon, DefaultAnswer preset) {
    return User().MeetMessage({ToUtf8(text), icon, preset});
}

void CHeadlessPlatform::RunModal(CDialog& dialog) {
    const auto window = std::make_shared<CHeadlessWindow>(*this, resources_, User(), dialog);
    if (!window->Create()) return;
    // A modal window is made visible here, whereas CreateModeless leaves visibility to the
    // template and the dialog.
    window->Show(kWholeWindow, true);
    // The dialog may have closed itself while it was being created; the user then never meets it,
    // but Destroy still tells it that its window is gone.
    if (window->IsOpen()) User().MeetDialog(window);
    window->Destroy();
}

bool CHeadlessPlatform::CreateModeless(std::shared_ptr<CDialog> dialog) {
    // The dialog is passed twice: as the reference to work with, and as the share that keeps it
    // alive while the window is open.
    const auto window = std::make_shared<CHeadlessWindow>(*this, resources_, User(), *dialog, dialog);
    if (!window->Create()) return false;
    CHeadlessDesktop::Current().Prune();
    CHeadlessDesktop::Current().modeless.push_back(window);
    return true;
}

void CHeadlessPlatform::ReportFault(const char* what) noexcept {
    // Reads the pointer directly, since Current() throws without a desktop and an exception must
    // not leave a noexcept function.
    if (CHeadlessDesktop::current) {
        CHeadlessDesktop::current->user.Complain(std::string("exception in the plug-in: ") + what);
    } else {
        std::fprintf(stderr, "exception in the plug-in: %s\n", what);
        std::abort();
    }
}

}  // namespace tarvic::standin
