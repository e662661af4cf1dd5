#include "ui/Ui.h"

namespace tarvic {

std::wstring CUi::LoadResString(StringId id, StringId argument) const {
    return argument == 0 ? LoadResString(id) : FormatResString(id, {LoadResString(argument)});
}

std::wstring CUi::FormatResString(StringId id, std::initializer_list<std::wstring_view> inserts) const {
    const std::wstring pattern = LoadResString(id);
    std::wstring text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const auto insert = static_cast<size_t>(pattern[i + 1] - L'1');
        if (pattern[i] == L'%' && insert < inserts.size()) {
            text += std::data(inserts)[insert];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace tarvic
