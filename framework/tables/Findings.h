#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "host/Host.h"
#include "tables/Table.h"

namespace tarvic {

enum class ConfigState { NotReceived = -2, FormatUnknown = -1, HasErrors = 0, Usable = 1 };

// A document cannot be saved in such a state.
constexpr bool IsFaulty(ConfigState state) {
    return state == ConfigState::FormatUnknown || state == ConfigState::HasErrors;
}

// The table's layout is known, so that its words can be used, even if some are wrong.
constexpr bool IsReadable(ConfigState state) { return state >= ConfigState::HasErrors; }

// A state is that of the last check, and the table may have been read again since at another length than `words`.
ConfigState StateForEditing(ConfigState state, const Table& table, size_t words);

// What a check found: the lines for the report, and the state they amount to.
class Findings {
public:
    void AddError(StringId line) { Add(line, ConfigState::HasErrors); }
    void AddUnknownFormat(StringId line) { Add(line, ConfigState::FormatUnknown); }
    // About the table that the host kept when it refused to take the conversion or repair that the check went by: the
    // user is told, and the state stays that of the check. The save is refused all the same.
    void AddNotice(StringId line) { Add(line, ConfigState::Usable); }

    ConfigState State() const { return state_; }
    bool IsClean() const { return lines_.empty(); }
    const std::vector<StringId>& Lines() const { return lines_; }
    std::wstring Text(const CUi& ui) const;

private:
    void Add(StringId line, ConfigState state) {
        lines_.push_back(line);
        state_ = std::min(state_, state);
    }

    std::vector<StringId> lines_;
    ConfigState state_ = ConfigState::Usable;
};

// The fixed length and signature of a configuration table, with the report's line for each.
struct TableFormat {
    // Either fault makes the format unknown.
    Findings Check(const Table& table) const;

    size_t words;
    std::span<const uint16_t> header;
    StringId wrongLength;
    StringId wrongHeader;
};

// Tell the host how a table's check came out.
void MarkUsable(CHost& host, const std::string& table);
void MarkIfFaulty(CHost& host, const std::string& table, ConfigState state);

}  // namespace tarvic
