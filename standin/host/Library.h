#pragma once

#include <memory>
#include <string>

#include "host/Abi.h"

namespace tarvic::standin {

// A loaded plug-in; destroying the object unloads it. Each platform has its own kind.
class CLibrary {
public:
    virtual ~CLibrary() = default;

    // Null when there is no such export.
    virtual void* FindExport(const std::string& name) const = 0;
};

// Throws when the plug-in cannot be loaded. Under Windows it finds the host's entry and heap for itself.
std::unique_ptr<CLibrary> LoadPlugin(const std::string& plugin, HostLink link);

bool IsPluginBuilt(const std::string& plugin);

// Where the plug-ins are taken from: beside the running program.
std::string PluginPath(const std::string& plugin);

}  // namespace tarvic::standin
