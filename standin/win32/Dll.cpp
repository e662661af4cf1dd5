#include <windows.h>

#include <array>
#include <stdexcept>

#include "standin/host/Library.h"
#include "standin/user/Form.h"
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

}  // namespace

std::string ProgramFolder() {
    std::array<wchar_t, 1024> buffer{};
    const std::string program = ToUtf8({buffer.data(), GetModuleFileNameW(nullptr, buffer.data(), buffer.size())});
    return program.substr(0, program.find_last_of("\\/"));
}

std::string PluginPath(const std::string& plugin) { return PluginFolder() + '\\' + plugin + ".dll"; }

std::unique_ptr<CLibrary> LoadPlugin(const std::string& plugin, HostLink) {
    return std::make_unique<CDll>(PluginPath(plugin));
}

bool IsPluginBuilt(const std::string& plugin) {
    return GetFileAttributesW(FromUtf8(PluginPath(plugin)).c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace tarvic::standin
