/*
 * Turns a definition text into records and switches the host's items that a record names. The
 * whole text is cut into tokens first; the reader then walks them by number, and a CN0 statement
 * opens the record that later statements fill. The host is asked about names during the reading,
 * so a record holds only items known at that moment. One bad statement discards all records read
 * so far.
 */
#include "tables/DefinitionText.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace tarvic {
namespace {

// The cast matters: isalnum is undefined for a negative char, which a letter outside ASCII can be.
bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '&' || c == '_' || c == '|'; }

// Reads one text once: Read() moves the records out, hence its call on an expiring object. Tokens
// are taken strictly forward, without ever stepping back.
class DefinitionReader {
public:
    DefinitionReader(CHost& host, std::string_view text, DefinitionGrammar grammar)
        : host_(host), tokens_(text), withDialogs_(grammar == DefinitionGrammar::ItemsAndDialogs) {}

    std::optional<DefinitionRecords> Read() && {
        // An empty quoted string ends the text as its real end does.
        for (auto token = NextToken(); token && !token->empty(); token = NextToken()) {
            if (!ReadStatement(*token)) return std::nullopt;
        }
        return std::move(records_);
    }

private:
    std::optional<std::string> NextToken() { return tokens_.GetToken(next_++); }
    // At the end of the text NextToken() gives nothing, which does not equal "=". A token that is
    // not "=" stays consumed, which is harmless because the callers then fail the whole reading.
    std::optional<std::string> AssignedToken() { return NextToken() == "=" ? NextToken() : std::nullopt; }

    bool ReadStatement(const std::string& keyword) {
        // Runs for each keyword, before any return, so that the flag speaks only of the statement
        // directly before. CN0 = 1 CN0 = 2 FNC = X thus gives one record with condition 2.
        const bool followsCondition = std::exchange(afterCondition_, keyword == "CN0");
        if (keyword == "CN0") return ReadCondition(followsCondition);
        // A statement ahead of the first CN0 has no record to go into; back() below relies on this
        // test.
        if (records_.empty()) return false;

        DefinitionRecord& record = records_.back();
        if (keyword == "FNC") return ReadItem(record.fncItems, [&](auto& name) { return host_.QueryFncItem(name); });
        if (keyword == "SUP") return ReadItem(record.supItems, [&](auto& name) { return host_.QuerySupItem(name); });
        if (keyword == "DAT") return ReadItem(record.datItems, [&](auto& name) { return IsDatItem(name); });
        if (!withDialogs_) return false;
        if (keyword == "DLG") return ReadItem(record.dlgItems, [&](auto& name) { return host_.QueryDlgItem(name); });
        // Any other word counts as a value list here, so a misspelt keyword fails the text unless
        // the host knows it as a constant or variable.
        return ParseValueEntry(keyword, record.values);
    }

    // A second condition in a row replaces the first, and a condition cannot be the last statement.
    bool ReadCondition(bool replaces) {
        if (!replaces) records_.emplace_back();
        const auto list = AssignedToken();
        const auto mask = list ? ParseValueList(*list) : std::nullopt;
        if (!mask) return false;
        records_.back().condition = *mask;
        // Only looks ahead: next_ stays put, so the token is still there for the next statement.
        return tokens_.GetToken(next_).has_value();
    }

    template <class IsKnown>
    bool ReadItem(NameList& items, IsKnown isKnown) {
        const auto name = AssignedToken();
        // An unknown item is dropped without failing; only a missing "=" or name breaks the
        // grammar.
        if (name && isKnown(*name)) items.push_back(*name);
        return name.has_value();
    }

    bool IsDatItem(const std::string& name) {
        // A variable without this property is treated like one whose property is 0, and is
        // dropped.
        return host_.VariableExists(name) && host_.GetVariableProperty12(name).value_or(0) != 0;
    }

    bool ParseValueEntry(const std::string& list, Ints& values) {
        const auto value = ParseValueList(list);
        if (value) values.push_back(*value);
        return value.has_value();
    }

    // Combines the items bit by bit: 1|4 gives 5. An empty list, as in CN0 = "", gives 0 and is no
    // failure.
    std::optional<int32_t> ParseValueList(const std::string& list) {
        int32_t mask = 0;
        if (list.empty()) return mask;
        for (const std::string& item : Split(list, '|')) {
            const auto value = ParseValueItem(item);
            if (!value) return std::nullopt;
            mask |= *value;
        }
        return mask;
    }

    // The order decides between equal names: a number comes before a constant, and a constant
    // hides a variable of the same name.
    std::optional<int32_t> ParseValueItem(const std::string& item) {
        if (const auto number = ParseInteger(item)) return number;
        if (const auto constant = host_.GetConstantValue(item)) return constant;
        return host_.VariableIdByName(item);
    }

    CHost& host_;
    DefinitionTokenizer tokens_;
    bool withDialogs_;
    size_t next_ = 0;
    bool afterCondition_ = false;
    DefinitionRecords records_;
};

}  // namespace

DefinitionTokenizer::DefinitionTokenizer(std::string_view text) {
    constexpr std::string_view kPunctuation = "(),=[]{}";
    while (!text.empty()) {
        size_t length = 1;
        if (text[0] == '"') {
            // Without a closing quote the string runs to the end of the text. For "ab" in both
            // quotes the length is 4, and also 4 when the last quote is missing, so the same
            // substr yields ab either way.
            length = std::min(text.find('"', 1), text.size()) + 1;
            tokens_.emplace_back(text.substr(1, length - 2));
        } else if (IsWordCharacter(text[0])) {
            length = static_cast<size_t>(std::ranges::find_if_not(text, IsWordCharacter) - text.begin());
            tokens_.emplace_back(text.substr(0, length));
        } else if (kPunctuation.find(text[0]) != std::string_view::npos) {
            tokens_.emplace_back(1, text[0]);
        }
        // An unclosed string's length is one more than what is left, hence the limit. Characters
        // that fit no branch are skipped one at a time and merely separate words.
        text.remove_prefix(std::min(length, text.size()));
    }
}

std::optional<std::string> DefinitionTokenizer::GetToken(size_t number) const {
    if (number >= tokens_.size()) return std::nullopt;
    return tokens_[number];
}

std::optional<DefinitionRecords> ReadDefinitionText(CHost& host, std::string_view text, DefinitionGrammar grammar) {
    return DefinitionReader(host, text, grammar).Read();
}

std::optional<DefinitionRecords> ReadDefinitions(CHost& host, VariableId id, DefinitionGrammar grammar) {
    const auto name = host.GetVariableName(id);
    if (!name) return DefinitionRecords();
    const auto block = host.ReadVariableBlock(*name);
    // A block that cannot be read and one that is not text both end as a failure, unlike the
    // missing name above.
    const auto text = block ? block->AsText() : std::nullopt;
    if (!text) return std::nullopt;
    return ReadDefinitionText(host, *text, grammar);
}

void SwitchItems(CHost& host, const DefinitionRecord& record, bool on) {
    for (const std::string& item : record.fncItems) host.SwitchFncItem(item, on);
    for (const std::string& item : record.supItems) host.SwitchSupItem(item, on);
    for (const std::string& item : record.datItems) host.SwitchDatItem(item, on);
}

}  // namespace tarvic
