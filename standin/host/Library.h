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

// Where the plug-ins are taken from: beside the running program, unless another folder has been named.
std::string PluginFolder();
std::string PluginPath(const std::string& plugin);
// A test that puts files of its own beside a plug-in copies it into a folder of its own and has it taken from there.
// The empty name stands for the program's folder again.
void TakePluginsFrom(std::string folder);
// Each platform's.
std::string ProgramFolder();

}  // namespace tarvic::standin
