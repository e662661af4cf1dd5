#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "host/Host.h"

namespace tarvic {

// A start of the running kind takes the action over; a start of the other kind is refused.
enum class ActionKind { Setting, Scales };

// What the report of one of the action's transmissions does. An error always shows its box and ends the action.
enum class OnArrival {
    End,   // the last of these to arrive ends the action
    GoOn,  // the action goes on: a command given while its dialog stays open
};

// The setting action that runs on a machine, from its start until the host resets it. A second start may take it over
// under a new name, after which the earlier name gets no end of its own. Whichever path gets there first ends it
// towards the host, once: OK, a cancel, a refusal, a failed write or request, the end or the failure of a transmission.
//
// What it waits for is its own: the transmissions that it has asked for since its start or its take-over.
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
    // For transmissions that it has asked for, and whose arrival will end it.
    bool IsWaiting() const;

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

    // Before the request, since the host may answer from inside it. The host reports each request once, in order.
    void Await(const std::string& variable, OnArrival arrival) { awaited_[variable].push_back(arrival); }
    // The request has failed, and will not be reported.
    void Withdraw(const std::string& variable);
    bool Awaits(const std::string& variable) const { return IsRunning() && awaited_.contains(variable); }
    // The earliest request of the variable has been reported. True when that ends the action: it was the last that
    // the action waited for to end.
    bool Arrived(const std::string& variable);

private:
    CHost& host_;
    std::optional<ActionKind> kind_;
    std::string name_;
    uint32_t serial_ = 0;
    bool ended_ = true;
    bool written_ = false;                                  // a table, since the start
    std::map<std::string, std::deque<OnArrival>> awaited_;  // in the order of the requests
    std::map<std::string, uint32_t> ends_;                  // sent for each name
};

}  // namespace tarvic
