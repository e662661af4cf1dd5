#include "standin/headless/Resources.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "base/Bits.h"

namespace tarvic::standin {
namespace {

constexpr uint32_t kVisibleStyle = 0x1000'0000;
constexpr uint32_t kDisabledStyle = 0x0800'0000;
constexpr uint32_t kGroupStyle = 0x0002'0000;

// Resources are runs of little-endian words.
class Reader {
public:
    explicit Reader(std::wstring words) : words_(std::move(words)) {}

    bool AtEnd() const { return at_ >= words_.size(); }
    size_t Position() const { return at_; }
    void MoveTo(size_t word) { at_ = word; }
    void Skip(size_t words) { at_ += words; }
    void Align() { at_ += at_ % 2; }

    uint16_t Word() { return static_cast<uint16_t>(words_.at(at_++)); }
    uint32_t Long() {
        const uint16_t low = Word();
        return JoinHalves(low, Word());
    }
    std::wstring Take(size_t count) { return words_.substr((at_ += count) - count, count); }

    // A text, or a number, which is answered as "#" and its digits.
    std::wstring Name() {
        if (words_.at(at_) == 0xFFFF) return L"#" + std::to_wstring(Take(2).at(1));
        std::wstring text = Take(words_.find(L'\0', at_) - at_);
        Skip(1);
        return text;
    }

private:
    std::wstring words_;
    size_t at_ = 0;
};

void ReadStrings(Reader data, int block, Resources& resources) {
    for (StringId id = (block - 1) * 16; id < block * 16; ++id) resources.strings[id] = data.Take(data.Word());
}

TemplateControl ReadControl(Reader& data) {
    static const std::map<std::wstring, std::string> kBuiltIn{
        {L"#128", "button"}, {L"#129", "edit"}, {L"#133", "combobox"}};

    data.Align();
    data.Skip(4);  // help id, extended style
    const uint32_t style = data.Long();
    data.Skip(4);  // rectangle
    const auto id = static_cast<ControlId>(data.Long());
    const std::wstring windowClass = data.Name();
    const ControlKind kind =
        KindOfControl(kBuiltIn.contains(windowClass) ? kBuiltIn.at(windowClass) : ToUtf8(windowClass), style);
    const std::string text = ToUtf8(data.Name());
    data.Skip(data.Word() / 2);
    return {id, {kind, text, !(style & kDisabledStyle), (style & kVisibleStyle) != 0}, (style & kGroupStyle) != 0};
}

std::vector<TemplateControl> ReadDialog(Reader data) {
    if (data.Long() != 0xFFFF'0001) throw std::runtime_error("a dialog that is no DIALOGEX");
    data.Skip(6);  // help id, styles
    const uint16_t count = data.Word();
    data.Skip(4);  // rectangle
    data.Name();   // menu
    data.Name();   // class
    std::vector<TemplateControl> controls{
        {kWholeWindow, {ControlKind::Window, ToUtf8(data.Name()), true, false}, true}};
    data.Skip(3);  // font size, weight, slant and character set
    data.Name();   // font
    for (int i = 0; i < count; ++i) controls.push_back(ReadControl(data));
    return controls;
}

ModuleVersion ReadVersion(const std::wstring& words) {
    Reader data(words);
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
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) words += static_cast<wchar_t>(bytes[i] | bytes[i + 1] << 8);

    Resources resources;
    for (Reader file(std::move(words)); !file.AtEnd(); file.Align()) {
        const size_t start = file.Position();
        const uint32_t dataBytes = file.Long();
        const uint32_t headerBytes = file.Long();
        const std::wstring type = file.Name();
        const std::wstring name = file.Name();
        file.MoveTo(start + headerBytes / 2);
        const std::wstring data = file.Take((dataBytes + 1) / 2);
        if (type == L"#5") resources.dialogs[std::stoi(name.substr(1))] = ReadDialog(Reader(data));
        if (type == L"#6") ReadStrings(Reader(data), std::stoi(name.substr(1)), resources);
        if (type == L"#16") resources.version = ReadVersion(data);
    }
    return resources;
}

}  // namespace

const Resources& Resources::Load(const std::string& path) {
    static std::map<std::string, Resources> loaded;
    if (!loaded.contains(path)) loaded[path] = ReadFile(path);
    return loaded[path];
}

}  // namespace tarvic::standin
