// A definition text names the host's items that only make sense under some condition:
//
//     CN0 = LAMBDA_0   FNC = FNC_LEARN   SUP = "Learning pages"   DAT = MAP_QUALITY
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/Host.h"

namespace tarvic {

// The items of one CN0 statement, less those that the host does not know.
struct DefinitionRecord {
    int32_t condition = -1;
    NameList fncItems;
    NameList supItems;
    NameList datItems;
    NameList dlgItems;
    Ints values;  // in text order, also where a DLG item has been dropped
};

using DefinitionRecords = std::vector<DefinitionRecord>;

enum class DefinitionGrammar {
    Items,
    ItemsAndDialogs,  // also DLG statements, and value lists that stand alone
};

// Cuts a text into quoted strings, the single characters ( ) , = [ ] { }, and words of letters, digits and & _ |.
class DefinitionTokenizer {
public:
    explicit DefinitionTokenizer(std::string_view text);

    // Nothing when the text ends before that token.
    std::optional<std::string> GetToken(size_t number) const;

private:
    NameList tokens_;
};

// Nothing when the text breaks the grammar, or a value names neither a constant nor a variable.
std::optional<DefinitionRecords> ReadDefinitionText(CHost& host, std::string_view text, DefinitionGrammar grammar);

// Reads the text of the variable that a descriptor names. An id without a name means no records, not a failure.
std::optional<DefinitionRecords> ReadDefinitions(CHost& host, VariableId id,
                                                 DefinitionGrammar grammar = DefinitionGrammar::Items);

// Switches the record's FNC, SUP and DAT items, in that order.
void SwitchItems(CHost& host, const DefinitionRecord& record, bool on);

}  // namespace tarvic
