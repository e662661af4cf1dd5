/*
 * Checks a command's table for the report and chooses the text that tells whether the command is
 * active.
 */
#include "VlxCmp/CommandConfigTable.h"

#include "VlxCmp/resource.h"

namespace tarvic::cmp {

using enum CommandConfigTable::Word;

Findings CheckCommandTable(CHost& host, const Table& table) {
    Findings findings;
    // The tests below read words 4 and 6, so a table without its 8 words stops here.
    if (!table.HasWords(kWords)) {
        findings.AddUnknownFormat(IDS_UNKNOWN_CONFIGURATION);
        return findings;
    }
    // An input left unset is no error.
    const auto isUnknown = [&](size_t input) { return table.HasId(input) && !host.GetVariableName(table.Id(input)); };
    // A wrong header is a mere error, since the dialog repairs it.
    if (!table.HasHeader(CommandConfigTable::kHeader)) findings.AddError(IDS_UNKNOWN_STRUCTURE);
    if (isUnknown(kVerticalInput)) findings.AddError(IDS_UNKNOWN_VERTICAL_INPUT);
    if (isUnknown(kHorizontalInput)) findings.AddError(IDS_UNKNOWN_HORIZONTAL_INPUT);
    return findings;
}

// One input is enough: vertical set and horizontal empty gives IDS_STATE_ACTIVATED.
StringId ActivationText(const Table& table) {
    return table.HasId(kVerticalInput) || table.HasId(kHorizontalInput) ? IDS_STATE_ACTIVATED : IDS_STATE_NOT_ACTIVATED;
}

}  // namespace tarvic::cmp
