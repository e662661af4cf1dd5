#include "standin/host/Document.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "base/Bits.h"

namespace tarvic::standin {

std::string Variable::Format(int32_t raw) const {
    return Printf("%.*f", decimals, raw / std::pow(10, decimals)) + (unit.empty() ? "" : " " + unit);
}

Variable& CDocument::Add(Variable variable) {
    // The high half of an id tells plain values from everything else.
    const VariableId family = std::holds_alternative<int32_t>(variable.value) ? 0x10000 : 0x40000;
    if (variable.id == 0) variable.id = family + static_cast<VariableId>(variables_.size()) + 1;
    if (variable.label.empty()) variable.label = variable.name;
    if (Find(variable.name) || Find(variable.id)) throw std::invalid_argument("second variable " + variable.name);

    Variable& added = variables_.emplace_back(std::move(variable));
    byName_[added.name] = &added;
    byId_[added.id] = &added;
    return added;
}

void CDocument::Remove(const std::string& name) {
    Variable& variable = (*this)[name];
    byId_.erase(variable.id);
    byName_.erase(name);
    variable.name.clear();
}

Variable* CDocument::Find(const std::string& name) {
    const auto found = byName_.find(name);
    return found != byName_.end() ? found->second : nullptr;
}

Variable* CDocument::Find(VariableId id) {
    const auto found = byId_.find(id);
    return found != byId_.end() ? found->second : nullptr;
}

Variable& CDocument::operator[](const std::string& name) {
    if (Variable* variable = Find(name)) return *variable;
    throw std::out_of_range("no variable " + name);
}

NameList CDocument::Names() const {
    NameList names;
    for (const Variable& variable : variables_) {
        if (!variable.name.empty()) names.push_back(variable.name);
    }
    return names;
}

Words Sized(Words body) {
    body.insert(body.begin(), static_cast<uint16_t>(2 * (body.size() + 1)));
    return body;
}

Ints SizedInts(Ints body) {
    body.insert(body.begin(), static_cast<int32_t>(4 * (body.size() + 1)));
    return body;
}

Words Joined(std::initializer_list<Words> parts) {
    Words words;
    for (const Words& part : parts) words.insert(words.end(), part.begin(), part.end());
    return words;
}

Words IdWords(VariableId id) {
    const auto bits = static_cast<uint32_t>(id);
    return id == kNoVariable ? Words{0, 0xFFFF} : Words{LowHalf(bits), HighHalf(bits)};
}

Words MapWords(const Words& vertical, const Words& horizontal, const std::function<uint16_t(size_t, size_t)>& cell,
               uint16_t modes) {
    const Words header{
        static_cast<uint16_t>(vertical.size()), static_cast<uint16_t>(horizontal.size()), modes, 0, 0, 0, 0, 0};
    Words words = Joined({header, vertical, horizontal});
    for (size_t row = 0; row < vertical.size(); ++row) {
        for (size_t column = 0; column < horizontal.size(); ++column) words.push_back(cell(row, column));
    }
    return Sized(std::move(words));
}

}  // namespace tarvic::standin
