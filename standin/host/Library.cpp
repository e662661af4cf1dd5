#include "standin/host/Library.h"

#include <utility>

namespace tarvic::standin {
namespace {

std::string& Chosen() {
    static std::string folder;
    return folder;
}

}  // namespace

std::string PluginFolder() { return Chosen().empty() ? ProgramFolder() : Chosen(); }

void TakePluginsFrom(std::string folder) { Chosen() = std::move(folder); }

}  // namespace tarvic::standin
