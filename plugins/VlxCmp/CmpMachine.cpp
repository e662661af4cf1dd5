/*
 * Reads the plugin's commands from a descriptor, checks each command's table, and lets the user
 * choose the two inputs of its pilot map. ReadCommandList fills the items, and each check then
 * judges a table, hands its inputs to the map and writes a status text to the host. An action
 * leads from BeginCommandEdit through the pilot map's name to the command and its scale dialog.
 * The checks and the dialog share the command's words, which may change between them, so each path
 * tests them before it reads them.
 */
#include "VlxCmp/CmpMachine.h"

#include <utility>
#include <vector>

#include "VlxCmp/CommandConfigTable.h"
#include "VlxCmp/resource.h"
#include "dialogs/OrnCalMapDialog.h"

namespace tarvic::cmp {
namespace {

using enum CommandConfigTable::Word;

constexpr size_t kDescriptorHead = 1;
// kCommandInts counts the ints before it and is passed as the size of one command, so a new int
// goes in front of it.
enum CommandInt : size_t { kTable, kPilotMap, kCommandInts };

constexpr ReportForm kReport{
    .layout = IDD_REPORT, .list = IDC_REPORT_LIST, .title = IDS_REPORT_TITLE, .kind = ReportForm::Kind::Items};
constexpr MapDialogForm kMapDialog{.layout = IDD_MAP, .vertical = IDC_MAP_VERTICAL, .horizontal = IDC_MAP_HORIZONTAL};

// A table "T1" needs a host variable "ETAT_T1"; ReadCommand fails without it.
std::string StateVariableName(const std::string& table) { return "ETAT_" + table; }

// The state is that of the last check, and the table may have been read again since.
bool IsUsable(const Command& command) {
    // Callers go on to read words 4 and 6, so the word count is tested again along with the state.
    return command.state == ConfigState::Usable && command.config.words.HasWords(kWords);
}

VariableId InputOf(const Command& command, size_t word) {
    return IsUsable(command) ? command.config.words.Id(word) : kNoVariable;
}

}  // namespace

CCmpMachine::CCmpMachine(const MachineSite& site) : CItemMachine(site, kReport, LabelForm::Plain) {}

// --- Opening

bool CCmpMachine::ReadUserLists() { return rules_.ReadStandard(host_, IDS_NO_DATA); }

// All or nothing: the commands gather in a local list, and one that can't be read leaves the items
// as they were.
bool CCmpMachine::ReadCommandList(const std::string& descriptor) {
    const auto list = ReadListDescriptor(host_, descriptor, kDescriptorHead, kCommandInts);
    if (!list) return false;
    std::vector<Command> commands;
    for (const Ints& ids : list->items) {
        auto command = ReadCommand(ids);
        if (!command) return false;
        commands.push_back(std::move(*command));
    }
    SetItems(std::move(commands));
    return true;
}

std::optional<Command> CCmpMachine::ReadCommand(const Ints& ids) {
    Command command;
    if (!command.config.Open(host_, ids[kTable])) return std::nullopt;
    // Open comes first because the state variable's name is built from config.name.
    command.stateVariable = StateVariableName(command.config.name);
    if (!host_.VariableExists(command.stateVariable)) return std::nullopt;
    if (!ResolveName(host_, ids[kPilotMap], command.pilotMap)) return std::nullopt;
    return command;
}

// --- The check

void CCmpMachine::CheckCommand(Command& command) {
    // The judgement precedes the next two steps, which go by command.state.
    const Findings findings = JudgeItem(command, [&] { return CheckCommandTable(host_, Table(command.config.words)); });
    ApplyPilotMapScales(command);
    WriteCommandState(command);
    ReportItem(command, findings);
}

void CCmpMachine::ApplyPilotMapScales(const Command& command) {
    if (IsUsable(command)) host_.RefreshVariable39(command.pilotMap);
    // Both inputs are set even for an unusable command: InputOf then gives kNoVariable, so the map
    // doesn't keep inputs from an earlier table.
    host_.SetMapVerticalInput(command.pilotMap, InputOf(command, kVerticalInput));
    host_.SetMapHorizontalInput(command.pilotMap, InputOf(command, kHorizontalInput));
}

void CCmpMachine::WriteCommandState(const Command& command) {
    const StringId text = IsUsable(command) ? ActivationText(command.config.words) : IDS_STATE_ERROR;
    host_.WriteVariableText(command.stateVariable, Ui().LoadResStringA(text) + '\n');
}

// --- Choosing the inputs of a pilot map

void CCmpMachine::BeginCommandEdit(const std::string& action) {
    if (!BeginAction(ActionKind::Setting, action)) return;
    const auto pilotMap = FindActionVariable(host_, action);
    // The command is null when the action has no variable. PrepareScaleSetting dereferences it, so
    // it must wait for SelectItem to answer true.
    const ItemPtr command = pilotMap ? Find(*pilotMap, &Command::pilotMap) : nullptr;
    if (SelectItem(command)) PrepareScaleSetting(command);
}

void CCmpMachine::PrepareScaleSetting(const ItemPtr& command) {
    if (AdmitItem(*command, kWords, IDS_NOT_RECEIVED)) OpenScaleDialog(command, command->config.words);
}

// The table is a copy, so setting the header here leaves the command's own words untouched until
// the edit is written.
void CCmpMachine::OpenScaleDialog(const ItemPtr& command, Table table) {
    const std::wstring title = Title(LabelOr(command->config.name, IDS_SETTING_TITLE));
    table.SetHeader(CommandConfigTable::kHeader);
    Edit(command,
         COrnCalMapDialog(host_, kMapDialog, title, rules_, std::move(table), ScaleInput::Stored(kVerticalInput),
                          ScaleInput::Stored(kHorizontalInput)),
         HeaderRepair(CommandConfigTable::kHeader));
}

}  // namespace tarvic::cmp
