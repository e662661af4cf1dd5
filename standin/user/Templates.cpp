/*
 * Decodes a DIALOGEX template into a list of controls. The reader's position is the only state and
 * each read moves it on, so fields have to be read or skipped exactly in the template's order; one
 * wrong count garbles all that follows.
 */
#include "standin/user/Templates.h"

#include <map>
#include <stdexcept>

#include "base/Bits.h"

namespace tarvic::standin {
namespace {

constexpr uint32_t kVisibleStyle = 0x1000'0000;
constexpr uint32_t kDisabledStyle = 0x0800'0000;
constexpr uint32_t kGroupStyle = 0x0002'0000;

TemplateControl ReadControl(CResourceReader& data) {
    static const std::map<std::wstring, std::string> kBuiltIn{
        {L"#128", "button"}, {L"#129", "edit"}, {L"#133", "combobox"}};

    // Controls start on a four-byte boundary, an even word: 37 moves on to 38, and 38 stays.
    data.Align();
    data.Skip(4);  // help id, extended style
    const uint32_t style = data.Long();
    data.Skip(4);  // rectangle
    const auto id = static_cast<ControlId>(data.Long());
    const std::wstring windowClass = data.Name();
    const ControlKind kind =
        KindOfControl(kBuiltIn.contains(windowClass) ? kBuiltIn.at(windowClass) : ToUtf8(windowClass), style);
    const std::string text = ToUtf8(data.Name());
    // The size of the creation data is in bytes, the position in words: 6 bytes are 3 words.
    data.Skip(data.Word() / 2);
    return {id, {kind, text, !(style & kDisabledStyle), (style & kVisibleStyle) != 0}, (style & kGroupStyle) != 0};
}

}  // namespace

uint32_t CResourceReader::Long() {
    // Read on its own, because C++ does not fix the order in which two arguments are evaluated.
    const uint16_t low = Word();
    return JoinHalves(low, Word());
}

std::wstring CResourceReader::Name() {
    // The words 0xFFFF, 0x0080 give "#128".
    if (words_.at(at_) == 0xFFFF) return L"#" + std::to_wstring(Take(2).at(1));
    std::wstring text = Take(words_.find(L'\0', at_) - at_);
    Skip(1);
    return text;
}

std::vector<TemplateControl> ReadDialogTemplate(CResourceReader data) {
    // The low word comes first, so the template begins with 0x0001, 0xFFFF.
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

}  // namespace tarvic::standin
