#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "host/Host.h"

namespace tarvic {

// A start of the running kind takes the action over; a start of the other kind is refused.
enum class ActionKind { Setting, Scales };

// What the end of one of the action's transmissions does. An error always shows its box and ends the action.
enum class OnArrival {
    End,   // the last of these to be reported ends the action
    GoOn,  // nothing: a command given while its dialog stays open, which is never waited for
};

// The setting action that runs on a machine, from its start until the host resets it. A second start may take it over
// under a new name, after which the earlier name gets no end of its own. Whichever path gets there first ends it
// towards the host, once: OK, a cancel, a refusal, a failed write or request, the end or the failure of a transmission.
//
// What it waits for is its own: the transmissions that it has asked for since its start or its take-over. A host may
// report fewer than it was asked for: it may merge two requests of one table while the first is still on the line, or
// drop what it could not send while the ECU was away. So one report of a variable settles every request of it, and
// the action waits only for the requests that end it.
class CAction {
public:
    explicit CAction(CHost& host) : host_(host) {}

    void Begin(ActionKind kind, const std::string& name);
    void TakeOver(const std::string& name);
    // The host's reset: the action no longer runs. An end that its dialogs still send counts against the same one.
    void Reset();

    bool IsRunning() const { return kind_.has_value(); }
    bool IsRunning(ActionKind kind) const { return kind_ == kind; }
    const std::string& Name() const { return name_; }
    // Changes at each start and take-over: a dialog opened before either no longer owns the action.
    uint32_t Serial() const { return serial_; }
    // For transmissions that it has asked for, and whose end will end it.
    bool IsWaiting() const { return !awaited_.empty(); }

    // 0x30003, unless this action has had it. True when it is sent now.
    bool End();
    // The host has had its end; it still runs until the reset.
    bool HasEnded() const { return ended_; }
    // Ends a refused start. Under the running action's name, that end is the running action's too.
    void EndRefused(const std::string& name);
    // The ends sent under that name so far.
    uint32_t EndsOf(const std::string& name) const;

    void OnWritten() { written_ = true; }
    bool HasWritten() const { return written_; }

    // Before the request, since the host may answer from inside it.
    void Await(const std::string& variable, OnArrival arrival);
    // A request whose errors concern the action, although it has nothing to end: the ECU asked for a record.
    void Watch(const std::string& variable) { watched_.insert(variable); }
    // Whether an error of the variable's transmission concerns the action: it asked for one since its start or
    // take-over, and has not been reset. Until then an error still shows its box, even after the action's end, for
    // what it asked for may not have reached the ECU.
    bool Watches(const std::string& variable) const { return IsRunning() && watched_.contains(variable); }
    // The variable's transmission has been reported. True when that ends the action: it settles every request of the
    // variable, and no other that ends the action is left.
    bool Arrived(const std::string& variable);

private:
    CHost& host_;
    std::optional<ActionKind> kind_;
    std::string name_;
    uint32_t serial_ = 0;
    bool ended_ = true;
    bool written_ = false;                  // a table, since the start
    std::set<std::string> awaited_;         // whose end ends the action
    std::set<std::string> watched_;         // asked for, each of them
    std::map<std::string, uint32_t> ends_;  // sent for each name
};

}  // namespace tarvic
