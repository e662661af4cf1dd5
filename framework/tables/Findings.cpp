/*
 * Words and reports the outcome of a table's check, and sets or clears the host's error flag
 * accordingly.
 */
#include "tables/Findings.h"

namespace tarvic {

ConfigState StateForEditing(ConfigState state, const Table& table, size_t words) {
    return IsReadable(state) && !table.HasWords(words) ? ConfigState::FormatUnknown : state;
}

std::wstring Findings::Text(const CUi& ui) const {
    std::wstring text;
    for (const StringId line : lines_) text += (text.empty() ? L"" : L"\n") + ui.LoadResString(line);
    return text;
}

Findings TableFormat::Check(const Table& table) const {
    Findings findings;
    // A wrong length hides the header test, so the report gets one line at most.
    if (!table.HasWords(words)) {
        findings.AddUnknownFormat(wrongLength);
    } else if (!table.HasHeader(header)) {
        findings.AddUnknownFormat(wrongHeader);
    }
    return findings;
}

void MarkUsable(CHost& host, const std::string& table) {
    host.SetVariableErrorFlag(table, /*faulty=*/false, /*onlyIfReceived=*/false);
}

void MarkIfFaulty(CHost& host, const std::string& table, ConfigState state) {
    // A table not received or usable keeps its flag as it is; clearing is left to MarkUsable.
    if (IsFaulty(state)) host.SetVariableErrorFlag(table, /*faulty=*/true, /*onlyIfReceived=*/true);
}

}  // namespace tarvic
