#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>

#include "standin/host/Document.h"
#include "standin/host/Wiring.h"

namespace tarvic::standin {

class CStandInHost;

// One machine of the stand-in host: its document, and the events that the host sends the plug-ins about it.
class CEcu : public CDocument {
public:
    CEcu(CStandInHost& host, MachineIndex index) : connected(index >= kFirstLiveMachine), host_(host), index_(index) {}
    CEcu(const CEcu&) = delete;
    CEcu& operator=(const CEcu&) = delete;

    MachineIndex Index() const { return index_; }
    void Wire(Wiring wiring) { wirings_.push_back(std::move(wiring)); }
    std::deque<Wiring>& Wirings() { return wirings_; }

    // --- What a person does in the host

    void Open();
    // False when a plug-in refuses.
    bool Save();
    void Close();
    void Connect();
    void Disconnect();
    void Start(const std::string& action);
    void Reset(const std::string& action);
    void RunCommand(const std::string& caption);
    // Stores the value and sends the change notices.
    void Set(const std::string& variable, Value value);
    // Moves the clock on; the ECU does its work, and each running action gets a timer tick.
    void Tick(uint32_t milliseconds);
    // The reports that a host that merges them has held, one for each variable, in the order of their first requests.
    void ReportTransmissions();

    // Calls any event export for this machine.
    void Send(const std::string& exportName, const std::string& text = {});
    // A value as the host shows it: through its display export, if it has one.
    std::string Shown(const std::string& variable) { return Shown(variable, (*this)[variable].Number()); }
    std::string Shown(const std::string& variable, int32_t raw);

    // Since the last Close() returned, and not opened again. While the closing is sent, a plug-in may still make its
    // ECU safe.
    bool IsClosed() const { return closed_ && closings_ == 0; }
    // Started and not reset yet.
    bool IsRunning(const std::string& action) const { return running_.contains(action); }

    // --- What the plug-ins' calls set off

    void Notify(const std::string& variable);
    // As the call comes in, before anything that it sets off.
    void CountEnd(const std::string& action);
    void OnActionEnded(const std::string& action);
    void OnSaveRefused() { saveRefused_ = true; }
    void OnSent(const std::string& variable, int32_t mode);
    const Wiring::Action* FindAction(const std::string& name) const;

    bool connected;
    uint32_t clock = 0;
    // Switched off, these leave the reset and the end of a transmission to be sent by hand.
    bool resetsEndedActions = true;
    bool endsTransmissions = true;
    // A host whose line is slow sends one report for all the requests of a variable that it has had since its last
    // report: at the next tick, or when told to.
    bool mergesReports = false;

private:
    void SendToAll(const std::string& event);
    void SendLinkEvent(const std::string& event);
    void EndTransmission(const std::string& variable);

    CStandInHost& host_;
    MachineIndex index_;
    std::deque<Wiring> wirings_;
    std::map<std::string, std::string> running_;  // each action's plug-in
    std::set<std::string> ended_;                 // actions ended since their last start or reset
    NameList onTheLine_;                          // held by a host that merges its reports
    bool saveRefused_ = false;
    bool closed_ = false;
    int openings_ = 0;  // under way
    int closings_ = 0;  // under way
};

}  // namespace tarvic::standin
