/*
 * Runs the window in which a person tries the plug-ins on sample machines. Controls arrive in
 * OnCommand, which acts on the machine that Open has set up, while a timer drives OnTick: it lets
 * the ECU's time pass, sends the waiting events, and then redraws the log and the variables.
 * Plug-in dialogs run their own message loops inside these calls, so both can be entered again
 * before they return; busy_ and ticking_ guard against that. The name lists run parallel to the
 * rows on screen and are refilled for each machine.
 */
#include "standin/program/HostWindow.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/ScopeExit.h"
#include "standin/host/StandInHost.h"
#include "standin/program/MapEditor.h"
#include "standin/program/MapText.h"
#include "standin/program/PlainDialog.h"
#include "standin/program/resource.h"
#include "standin/samples/Samples.h"

namespace tarvic::standin {
namespace {

// Both the timer's period and the time reported to the ECU: a tick that comes late still counts as
// 100 ms.
constexpr UINT kTickMilliseconds = 100;
constexpr int kFirstAccessLevel = 4;
constexpr int kLogLines = 1000;
// In bytes of UTF-8, for log lines and table cells; the detail box shows a value whole.
constexpr size_t kLongestLine = 200;

template <class Elements>
std::string Listed(const Elements& elements) {
    std::string text;
    for (const auto element : elements) text += std::to_string(element) + ' ';
    return text;
}

class CHostWindow final : public CPlainDialog {
public:
    CHostWindow() : plugins_(SampledPlugins()) {
        std::erase_if(plugins_, [](const std::string& plugin) { return !IsPluginBuilt(plugin); });
        if (plugins_.empty()) throw std::runtime_error("there is no plug-in beside this program");
        for (const std::string& plugin : plugins_) host_.Load(plugin);
        host_.editMap = EditMap;
    }

    int Run() {
        InitCommonControls();
        // The pointer travels as an integer, which undergoes no base class adjustment on the way
        // back, so it is made a CPlainDialog pointer before that.
        if (!CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_HOST), nullptr, Procedure,
                                reinterpret_cast<LPARAM>(static_cast<CPlainDialog*>(this)))) {
            throw std::runtime_error("cannot open a window");
        }
        // GetMessageW gives 0 for WM_QUIT and -1 for an error; either ends the loop.
        for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
            if (IsDialogMessageW(handle_, &message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return 0;
    }

private:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM) override {
        switch (message) {
            case WM_INITDIALOG: Fill(); return true;
            case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return true;
            case WM_TIMER: OnTick(); return true;
            case WM_CLOSE:
                // Ends the loop in Run. The message counts as handled even when the window has to
                // stay open.
                if (IsIdle()) PostQuitMessage(0);
                return true;
            default: return false;
        }
    }

    void Fill() {
        NameList choices{"All plug-ins"};
        choices.insert(choices.end(), plugins_.begin(), plugins_.end());
        FillCombo(IDC_PLUGIN, choices);
        FillCombo(IDC_MACHINE, {"Document", "Live machine"});
        FillCombo(IDC_LEVEL, {"4: full rights", "5: setting rights", "6: restricted"});
        FillCombo(IDC_SAMPLE, {"Sound", "Faulty"});
        // The order fixes the column numbers that SetCell is given: 0 for the name, 1 for the
        // label, 2 for the value.
        for (int index = 0;
             const auto& [heading, width] : {std::pair{L"Name", 170}, {L"Label", 220}, {L"Value", 255}}) {
            const LVCOLUMNW column{
                .mask = LVCF_TEXT | LVCF_WIDTH, .cx = width, .pszText = const_cast<wchar_t*>(heading)};
            ListView_InsertColumn(Item(IDC_VARIABLES), index++, &column);
        }
        ListView_SetExtendedListViewStyle(Item(IDC_VARIABLES), LVS_EX_FULLROWSELECT);
        UseFixedFont(IDC_DETAIL);
        SetTimer(handle_, 1, kTickMilliseconds, nullptr);
    }

    // --- What a person does

    void OnCommand(int id, int code) {
        // Asked before busy_ is raised below, since this command's own count would make the window
        // look occupied.
        if (id == IDC_OPEN && !IsIdle()) return;
        ++busy_;
        const ScopeExit done([this] { --busy_; });
        if (id == IDC_OPEN) Open();
        if (id == IDC_INSIDE) host_.delivery = Send(id, BM_GETCHECK) ? Delivery::InsideTheCall : Delivery::Afterwards;
        // The commands below need a machine, and there is none before the first Open.
        if (!ecu_) return;

        const std::string action = GetNameAt(actions_, Send(IDC_ACTIONS, LB_GETCURSEL));
        const std::string command = GetNameAt(commands_, Send(IDC_COMMANDS, LB_GETCURSEL));
        const auto isPressedOrDoubleClicked = [&](int button, int list) {
            return id == button || (id == list && code == LBN_DBLCLK);
        };
        if (id == IDC_SAVE) Status(ecu_->Save() ? "Saved." : "A plug-in has refused the save.");
        if (id == IDC_CLOSE) Close();
        if (id == IDC_CONNECT || id == IDC_DISCONNECT) Link(id == IDC_CONNECT);
        if (id == IDC_FAIL) ApplyTransmissionErrors();
        if (isPressedOrDoubleClicked(IDC_START, IDC_ACTIONS) && !action.empty()) ecu_->Start(action);
        if (id == IDC_RESET && !action.empty()) ecu_->Reset(action);
        if (isPressedOrDoubleClicked(IDC_RUN, IDC_COMMANDS) && !command.empty()) ecu_->RunCommand(command);
    }

    // The machine cannot be replaced, nor the program ended, while a plug-in's dialog or box waits further down the
    // stack.
    bool IsIdle() {
        if (busy_ > 0) Status("Close the plug-in's dialog first.");
        return busy_ == 0;
    }

    void Open() {
        // ecu_ is cleared before the machine goes, so a tick or command that arrives while the old
        // document closes finds null rather than a machine that is being destroyed.
        if (const CEcu* earlier = std::exchange(ecu_, nullptr)) host_.RemoveMachine(earlier->Index());
        CEcu& ecu = host_.Machine(Send(IDC_MACHINE, CB_GETCURSEL) == 0 ? 0 : kFirstLiveMachine);
        // The list's position is added to the lowest level: the third entry, at 2, gives 4 + 2 =
        // 6.
        ecu.accessLevel = kFirstAccessLevel + Send(IDC_LEVEL, CB_GETCURSEL);
        const Condition condition = Send(IDC_SAMPLE, CB_GETCURSEL) == 0 ? Condition::Sound : Condition::Faulty;
        const int chosen = Send(IDC_PLUGIN, CB_GETCURSEL);
        // Entry 0 stands for all plug-ins, so entry 3 is plugins_[2].
        for (const std::string& plugin : chosen == 0 ? plugins_ : NameList{plugins_.at(chosen - 1)}) {
            // Afresh: a plug-in that follows no documents would remember an action of the earlier machine.
            host_.Load(plugin);
            InstallSample(ecu, plugin, condition);
        }
        // The window is filled and the transmission errors are set before the document opens, so
        // they already hold for anything the opening transmits, and ticks can show the machine if
        // a plug-in's box holds up the opening.
        ecu_ = &ecu;
        ListMachine();
        ApplyTransmissionErrors();
        Status("Opened. Choose an action and press Start.");
        ecu.Open();
    }

    void Close() {
        ecu_->Close();
        Status("Closed.");
    }

    void Link(bool connect) {
        if (ecu_->Index() < kFirstLiveMachine) {
            Status("A document has no ECU. Open a live machine.");
            return;
        }
        Status(connect ? "Connected." : "Disconnected.");
        connect ? ecu_->Connect() : ecu_->Disconnect();
    }

    void ApplyTransmissionErrors() {
        // Goes by names_, so ListMachine must have run for this machine first.
        for (const std::string& name : names_) (*ecu_)[name].transmissionError = Send(IDC_FAIL, BM_GETCHECK);
    }

    void OnTick() {
        // A modal dialog disables its owner. This window stays in use, to reset, disconnect or shift gears under the
        // dialog.
        EnableWindow(handle_, TRUE);
        // A dialog opened from within a tick lets further timer messages in. They stop here,
        // before touching busy_, but after the window has been enabled again.
        if (std::exchange(ticking_, true)) return;
        ++busy_;
        const ScopeExit done([this] {
            --busy_;
            ticking_ = false;
        });
        if (ecu_) ecu_->Tick(kTickMilliseconds);
        // The order matters: events are sent first so that their calls are logged in this tick,
        // and the log is shown before ShowVariables adds calls of its own. Violations raised by
        // those are kept apart from the log and appear at the next tick.
        host_.Settle();
        ShowLog();
        if (ecu_) ShowVariables();
        host_.log.clear();  // what the display exports have just asked
    }

    // --- What a person sees

    void Status(const std::string& text) { Send(IDC_STATUS, WM_SETTEXT, text); }

    void ListMachine() {
        actions_.clear();
        commands_.clear();
        for (const int list : {IDC_ACTIONS, IDC_COMMANDS}) Send(list, LB_RESETCONTENT);
        for (const Wiring& wiring : ecu_->Wirings()) {
            for (const Wiring::Action& action : wiring.actions) {
                // The position in the list box is later used as an index into actions_, and
                // likewise for commands_, so both must grow in step and the boxes must not sort.
                actions_.push_back(action.name);
                Send(IDC_ACTIONS, LB_ADDSTRING, wiring.plugin + ": " + action.caption);
            }
            for (const Wiring::Command& command : wiring.commands) {
                commands_.push_back(command.caption);
                Send(IDC_COMMANDS, LB_ADDSTRING, command.caption);
            }
        }
        for (const int list : {IDC_ACTIONS, IDC_COMMANDS}) Send(list, LB_SETCURSEL, 0);

        names_ = ecu_->Names();
        // Empty texts match the new rows' blank value cells, so the first ShowVariables writes
        // just the values that are not empty.
        shown_.assign(names_.size(), "");
        ListView_DeleteAllItems(Item(IDC_VARIABLES));
        for (int row = 0; row < std::ssize(names_); ++row) {
            const LVITEMW line{.iItem = row};
            ListView_InsertItem(Item(IDC_VARIABLES), &line);
            SetCell(row, 0, names_[row]);
            SetCell(row, 1, (*ecu_)[names_[row]].label);
        }
    }

    void SetCell(int row, int column, const std::string& text) {
        // The macro below wants a writable buffer, hence the local copy. A cell has a single line,
        // so line breaks become spaces.
        std::wstring wide = FromUtf8(text.substr(0, kLongestLine));
        std::ranges::replace(wide, L'\n', L' ');
        ListView_SetItemText(Item(IDC_VARIABLES), row, column, wide.data());
    }

    std::string ValueText(const std::string& name) {
        const Variable& variable = (*ecu_)[name];
        if (const auto* words = std::get_if<Words>(&variable.value)) return Listed(*words);
        if (const auto* ints = std::get_if<Ints>(&variable.value)) return Listed(*ints);
        if (const auto* text = std::get_if<std::string>(&variable.value)) return *text;
        // What is left is shown as the ECU presents it, which may call a display export; the
        // arrays above are listed raw.
        return ecu_->Shown(name);
    }

    std::string DetailText(const std::string& name) {
        Variable& variable = (*ecu_)[name];
        const auto showCell = [&](uint16_t cell) { return ecu_->Shown(name, cell); };
        // A map that MapText cannot lay out as a grid falls through to the plain listing.
        if (const auto grid = variable.isMap ? MapText(variable.Table(), showCell) : std::nullopt) return *grid;
        std::string text;
        // An edit control breaks lines at CR LF only.
        for (const std::string& line : Split(ValueText(name), '\n')) text += line + "\r\n";
        return text;
    }

    void ShowVariables() {
        const HWND list = Item(IDC_VARIABLES);
        const int first = ListView_GetTopIndex(list);
        // Limited to the rows in view, as each value may cost a call to a plug-in. The page count
        // leaves out a partly visible row, hence <=: from row 10 with 20 to a page, rows 10 to 30
        // are refreshed.
        for (int row = first; row <= first + ListView_GetCountPerPage(list) && row < std::ssize(names_); ++row) {
            const std::string value =
                ((*ecu_)[names_[row]].IsMarkedFaulty() ? "(faulty) " : "") + ValueText(names_[row]);
            // Unchanged cells are left alone, which avoids flicker; the assignment records what
            // the cell now holds.
            if (value != shown_[row]) SetCell(row, 2, shown_[row] = value);
        }

        const std::string selected = GetNameAt(names_, ListView_GetNextItem(list, -1, LVNI_SELECTED));
        const std::string detail = selected.empty() ? "Select a variable to see it whole." : DetailText(selected);
        // Stores the new text and compares it with the old in one step.
        if (detail == std::exchange(detail_, detail)) return;
        // Setting the text scrolls back to the top. EM_LINESCROLL moves by a relative amount, so
        // from there the earlier first line restores the reader's place.
        const int firstLine = Send(IDC_DETAIL, EM_GETFIRSTVISIBLELINE);
        Send(IDC_DETAIL, WM_SETTEXT, detail);
        Send(IDC_DETAIL, EM_LINESCROLL, 0, firstLine);
    }

    void ShowLog() {
        NameList lines;
        for (const Call& call : std::exchange(host_.log, {})) {
            lines.push_back(call.Text().substr(0, kLongestLine) + (call.result == kSuccess ? "" : "   (failed)"));
        }
        for (const std::string& violation : host_.TakeViolations()) lines.push_back("VIOLATION " + violation);
        if (lines.empty()) return;

        // Drawing is held back while lines are added and the oldest are dropped from the top,
        // until at most kLogLines remain.
        Send(IDC_LOG, WM_SETREDRAW, FALSE);
        for (const std::string& line : lines) Send(IDC_LOG, LB_ADDSTRING, line);
        while (Send(IDC_LOG, LB_GETCOUNT) > kLogLines) Send(IDC_LOG, LB_DELETESTRING, 0);
        Send(IDC_LOG, LB_SETTOPINDEX, Send(IDC_LOG, LB_GETCOUNT) - 1);
        Send(IDC_LOG, WM_SETREDRAW, TRUE);
    }

    CStandInHost host_;
    NameList plugins_;
    // Owned by host_; null before the first Open and while a machine is being replaced.
    CEcu* ecu_ = nullptr;
    NameList actions_;
    NameList commands_;
    NameList names_;
    NameList shown_;
    std::string detail_;
    int busy_ = 0;
    bool ticking_ = false;
};

}  // namespace

int RunHostWindow() { return CHostWindow().Run(); }

}  // namespace tarvic::standin
