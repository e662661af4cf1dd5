/*
 * Loads a plug-in as a shared object, attaches it to a headless platform of its own and detaches
 * it on destruction. The paths of plug-ins and of the running program are worked out here too.
 */
#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

#include "headless/Entry.h"
#include "standin/headless/HeadlessPlatform.h"
#include "standin/host/Library.h"

namespace tarvic::standin {
namespace {

// The object itself stays mapped, so that the sanitizers can name its functions to the end; only its application goes.
class CSharedObject final : public CLibrary {
public:
    // RTLD_NOW makes unresolved symbols fail here and not at a later call.
    CSharedObject(const std::string& plugin, HostLink link)
        : platform_(plugin, link), handle_(dlopen(PluginPath(plugin).c_str(), RTLD_NOW | RTLD_LOCAL)) {
        if (!handle_) throw std::runtime_error(dlerror());
        // The plug-in gets a pointer to a member, so this object must stay in place while it is
        // attached.
        reinterpret_cast<decltype(&AttachPlugin)>(dlsym(handle_, "AttachPlugin"))(&platform_);
    }

    // Runs before platform_ is destroyed, so the plug-in still has its platform while detaching.
    ~CSharedObject() override { reinterpret_cast<decltype(&DetachPlugin)>(dlsym(handle_, "DetachPlugin"))(); }

    void* FindExport(const std::string& name) const override { return dlsym(handle_, name.c_str()); }

private:
    CHeadlessPlatform platform_;
    void* handle_;
};

}  // namespace

std::string ProgramFolder() {
    static const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

std::string PluginPath(const std::string& plugin) { return PluginFolder() + '/' + plugin + ".so"; }

std::unique_ptr<CLibrary> LoadPlugin(const std::string& plugin, HostLink link) {
    return std::make_unique<CSharedObject>(plugin, link);
}

bool IsPluginBuilt(const std::string& plugin) { return std::filesystem::exists(PluginPath(plugin)); }

}  // namespace tarvic::standin
