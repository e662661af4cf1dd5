/*
 * Loads plug-ins in two separate ways: CDll loads one as code and looks up its exports, while
 * ResourcesOf maps one as data for its strings and dialog templates. Both get the file from
 * PluginPath and throw if it cannot be loaded. A string or dialog that the module lacks is no
 * error and comes back as an empty result.
 */
#include <windows.h>

#include <array>
#include <map>
#include <stdexcept>

#include "standin/host/Library.h"
#include "standin/user/Templates.h"
#include "win32/Handles.h"
#include "win32/HostProcess.h"

namespace tarvic::standin {
namespace {

class CDll final : public CLibrary {
public:
    explicit CDll(const std::string& path) : library_(LoadLibraryW(FromUtf8(path).c_str())) {
        if (!library_) throw std::runtime_error("cannot load " + path);
    }

    void* FindExport(const std::string& name) const override {
        return win32::FindExport<void*>(library_.get(), name.c_str());
    }

private:
    win32::UniqueLibrary library_;
};

// Mapped for its resources only, once, until the program ends.
HMODULE ResourcesOf(const std::string& plugin) {
    static std::map<std::string, win32::UniqueLibrary> modules;
    // The first call for a plug-in makes an empty entry. A failed load leaves it empty, so the
    // next call tries again.
    auto& module = modules[plugin];
    if (!module) {
        module.reset(LoadLibraryExW(FromUtf8(PluginPath(plugin)).c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    }
    if (!module) throw std::runtime_error("cannot read " + PluginPath(plugin));
    return module.get();
}

}  // namespace

std::optional<std::string> PluginString(const std::string& plugin, StringId id) {
    const wchar_t* text = nullptr;
    // With no room given, the answer points into the module's own copy.
    const int length = LoadStringW(ResourcesOf(plugin), id, reinterpret_cast<wchar_t*>(&text), 0);
    // A length of 0 covers an empty string as well as a missing one. The text in the module has no
    // terminator, so the length must go along with the pointer.
    if (length <= 0) return std::nullopt;
    return ToUtf8({text, static_cast<size_t>(length)});
}

std::vector<TemplateControl> PluginDialog(const std::string& plugin, TemplateId id) {
    const HMODULE module = ResourcesOf(plugin);
    constexpr WORD kDialogType = 5;  // RT_DIALOG, whatever the character set
    HRSRC const found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(kDialogType));
    if (!found) return {};
    const auto* const words = static_cast<const wchar_t*>(LockResource(LoadResource(module, found)));
    // The size comes in bytes and the reader takes 16-bit units: 200 bytes make 100.
    return ReadDialogTemplate(CResourceReader({words, SizeofResource(module, found) / sizeof(wchar_t)}));
}

std::string ProgramFolder() {
    std::array<wchar_t, 1024> buffer{};
    const std::string program = ToUtf8({buffer.data(), GetModuleFileNameW(nullptr, buffer.data(), buffer.size())});
    // C:\bin\host.exe gives C:\bin, without the last separator.
    return program.substr(0, program.find_last_of("\\/"));
}

std::string PluginPath(const std::string& plugin) { return PluginFolder() + '\\' + plugin + ".dll"; }

std::unique_ptr<CLibrary> LoadPlugin(const std::string& plugin, HostLink) {
    return std::make_unique<CDll>(PluginPath(plugin));
}

// Nothing is loaded here, so a file that is present but cannot be loaded still counts as built.
bool IsPluginBuilt(const std::string& plugin) {
    return GetFileAttributesW(FromUtf8(PluginPath(plugin)).c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace tarvic::standin
