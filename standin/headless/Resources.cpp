/*
 * Reads a plug-in's compiled resource file into strings, dialog templates and a version, once per
 * path, and answers lookups from that cache. The file is handled as 16-bit words, so positions
 * count words while the sizes stored in it count bytes. Resources of other types are skipped.
 */
#include "standin/headless/Resources.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "standin/host/Library.h"

namespace tarvic::standin {
namespace {

void ReadStrings(CResourceReader data, int block, Resources& resources) {
    // Block 1 holds the strings 0 to 15, block 7 those from 96 to 111. Each is preceded by its
    // length; an unused one has length 0 and is stored as an empty string.
    for (StringId id = (block - 1) * 16; id < block * 16; ++id) resources.strings[id] = data.Take(data.Word());
}

ModuleVersion ReadVersion(const std::wstring& words) {
    CResourceReader data(words);
    // The signature 0xFEEF04BD is stored low word first.
    data.MoveTo(words.find(L"\x04BD\xFEEF") + 8);  // past the signature, the structure's version and the file's
    ModuleVersion version{static_cast<int32_t>(data.Long())};
    data.MoveTo(words.find(L"Translation"));
    data.Name();
    data.Align();
    version.language = data.Word();
    return version;
}

Resources ReadFile(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + path);
    const std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(stream), {});
    std::wstring words;
    // The low byte comes first: 34 12 gives 0x1234. An odd last byte is dropped.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) words += static_cast<wchar_t>(bytes[i] | bytes[i + 1] << 8);

    Resources resources;
    for (CResourceReader file(std::move(words)); !file.AtEnd(); file.Align()) {
        const size_t start = file.Position();
        const uint32_t dataBytes = file.Long();
        const uint32_t headerBytes = file.Long();
        const std::wstring type = file.Name();
        const std::wstring name = file.Name();
        // Skips the header fields that are not read: a header of 32 bytes puts the data 16 words
        // after the start.
        file.MoveTo(start + headerBytes / 2);
        // Rounded up, so that 5 bytes take 3 words.
        const std::wstring data = file.Take((dataBytes + 1) / 2);
        // A numeric name reads as '#' and digits, hence the substr: "#101" is dialog 101.
        if (type == L"#5") resources.dialogs[std::stoi(name.substr(1))] = ReadDialogTemplate(CResourceReader(data));
        if (type == L"#6") ReadStrings(CResourceReader(data), std::stoi(name.substr(1)), resources);
        if (type == L"#16") resources.version = ReadVersion(data);
    }
    return resources;
}

}  // namespace

const Resources& Resources::Load(const std::string& path) {
    static std::map<std::string, Resources> loaded;
    // If ReadFile throws, no entry is made and the next call tries again. References to entries
    // stay valid as further files are loaded.
    if (!loaded.contains(path)) loaded[path] = ReadFile(path);
    return loaded[path];
}

std::optional<std::string> PluginString(const std::string& plugin, StringId id) {
    const auto& strings = Resources::Load(PluginPath(plugin) + ".res").strings;
    const auto found = strings.find(id);
    // An empty string counts as missing, since blocks also fill the unused ids.
    if (found == strings.end() || found->second.empty()) return std::nullopt;
    return ToUtf8(found->second);
}

std::vector<TemplateControl> PluginDialog(const std::string& plugin, TemplateId id) {
    const auto& dialogs = Resources::Load(PluginPath(plugin) + ".res").dialogs;
    const auto found = dialogs.find(id);
    return found == dialogs.end() ? std::vector<TemplateControl>() : found->second;
}

}  // namespace tarvic::standin
