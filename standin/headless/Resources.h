#pragma once

#include <map>
#include <string>
#include <vector>

#include "machine/Platform.h"
#include "standin/user/Templates.h"

namespace tarvic::standin {

// What the resource compiler has made of a plug-in's .rc file.
struct Resources {
    // Reads a .res file once, and throws when it cannot.
    static const Resources& Load(const std::string& path);

    std::map<StringId, std::wstring> strings;
    // The dialog's own window comes first.
    std::map<TemplateId, std::vector<TemplateControl>> dialogs;
    ModuleVersion version;
};

}  // namespace tarvic::standin
