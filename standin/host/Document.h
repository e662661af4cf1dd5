// What the stand-in host holds for one machine. It shares no table code with the plug-ins that it puts to the test.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "host/Block.h"

namespace tarvic::standin {

// Attribute words.
inline constexpr uint32_t kReceived = 0x8000'0000;
inline constexpr uint32_t kProvisional = 0x4000'0000;
inline constexpr uint32_t kNotReceived = 0x2000'0000;
inline constexpr uint32_t kFaulty = 0x0800'0000;

// The masks of the user lists.
inline constexpr int32_t kListSel = 0x01;
inline constexpr int32_t kListSxc = 0x02;
inline constexpr int32_t kListPil = 0x04;
inline constexpr int32_t kListPid = 0x08;
inline constexpr int32_t kListRme = 0x10;
inline constexpr int32_t kListRxc = 0x20;
inline constexpr int32_t kListInf = 0x40;

using Value = std::variant<int32_t, Words, Ints, std::string>;

// A ready-made edit of a map, which the stand-in's map editor offers.
struct MapPreset {
    std::string caption;
    std::function<Words(const Words& map, VariableId vertical, VariableId horizontal)> apply;
};

struct Variable {
    std::string name;
    std::string label;
    Value value = 0;
    Range range = kWordRange;
    std::string unit;
    int decimals = 0;  // shown; the raw value counts in tenths, hundredths and so on
    int32_t lists = 0;
    bool isMap = false;
    VariableId id = 0;  // 0: given by the document
    uint32_t attributes = kReceived;
    NameList labelLines{"", ""};
    std::vector<MapPreset> presets;

    // Answers to the scalar queries, and targets of the scalar writes.
    int32_t property10 = 1;
    int32_t property12 = 1;
    int32_t property23 = 0;
    int32_t property24 = 0;
    int32_t property25 = 0;
    int32_t property27 = 0;
    int32_t state = 1;  // non-zero: to be read again after a change notice
    int32_t status = 0;
    int32_t switchedOn = 1;
    int32_t transmissionError = 0;  // non-zero makes its transmissions fail with this code
    int32_t cellPosition = -1;
    int32_t verticalInput = -1;
    int32_t horizontalInput = -1;
    int32_t inputVariant = 0;
    int32_t verticalInputVariant = -1;
    int32_t horizontalInputVariant = -1;

    int32_t& Number() { return std::get<int32_t>(value); }
    Words& Table() { return std::get<Words>(value); }
    std::string& Text() { return std::get<std::string>(value); }
    bool IsMarkedFaulty() const { return (attributes & kFaulty) != 0; }
    // The value as the host shows it, with its unit.
    std::string Format(int32_t raw) const;
};

class CDocument {
public:
    // Throws when the name or the id is taken. The reference stays valid.
    Variable& Add(Variable variable);
    // The variable goes from the host's lists, as in an ECU that lacks it.
    void Remove(const std::string& name);

    Variable* Find(const std::string& name);
    Variable* Find(VariableId id);
    // Throws when there is none. Changes made through it send no notice.
    Variable& operator[](const std::string& name);
    VariableId Id(const std::string& name) { return (*this)[name].id; }
    NameList Names() const;

    std::string machineName = "Bench ECU";
    int32_t generation = 4;
    int32_t accessLevel = 4;
    std::map<std::string, int32_t> constants;
    // The host's items, and whether each is switched on.
    std::map<std::string, bool> fncItems;
    std::map<std::string, bool> supItems;
    // For each dialog item, the variables bound to it and their values.
    std::map<std::string, std::map<VariableId, int32_t>> dlgItems;

private:
    std::deque<Variable> variables_;
    std::unordered_map<std::string, Variable*> byName_;
    std::unordered_map<VariableId, Variable*> byId_;
};

// --- Building values

// The words or ints behind their size word.
Words Sized(Words body);
Ints SizedInts(Ints body);
Words Joined(std::initializer_list<Words> parts);
// The two words of an id, or of no variable for -1.
Words IdWords(VariableId id);
// A map with the given axes, whose cells follow from their row and column.
Words MapWords(const Words& vertical, const Words& horizontal,
               const std::function<uint16_t(size_t row, size_t column)>& cell, uint16_t modes = 0);

}  // namespace tarvic::standin
