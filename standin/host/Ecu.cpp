#include "standin/host/Ecu.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "standin/host/StandInHost.h"

namespace tarvic::standin {
namespace {

std::string EventExport(const std::string& event, const std::string& plugin) {
    return event + RegistrationName(plugin).substr(3);
}

}  // namespace

void CEcu::Send(const std::string& exportName, const std::string& text) {
    host_.CallEvent(exportName, index_, text.c_str());
}

void CEcu::SendToAll(const std::string& event) {
    for (const Wiring& wiring : wirings_) {
        if (!wiring.descriptor.empty()) Send(EventExport(event, wiring.plugin), wiring.descriptor);
    }
}

void CEcu::Open() {
    closed_ = false;
    ++openings_;
    SendToAll("RUNSET");
    --openings_;
}

bool CEcu::Save() {
    saveRefused_ = false;
    SendToAll("SAVSET");
    return !saveRefused_;
}

void CEcu::Close() {
    // A plug-in ignores a closing from inside its opening.
    closed_ = openings_ == 0;
    ++closings_;
    SendToAll("CLSSET");
    --closings_;
}

// The text is the name of the plug-in's running action.
void CEcu::SendLinkEvent(const std::string& event) {
    for (const Wiring& wiring : wirings_) {
        const auto action =
            std::ranges::find_if(running_, [&](const auto& entry) { return entry.second == wiring.plugin; });
        Send(EventExport(event, wiring.plugin), action != running_.end() ? std::string(action->first) : "");
    }
}

void CEcu::Connect() {
    connected = true;
    SendLinkEvent("CONSET");
}

void CEcu::Disconnect() {
    connected = false;
    SendLinkEvent("DECSET");
}

const Wiring::Action* CEcu::FindAction(const std::string& name) const {
    for (const Wiring& wiring : wirings_) {
        const auto action = std::ranges::find(wiring.actions, name, &Wiring::Action::name);
        if (action != wiring.actions.end()) return &*action;
    }
    return nullptr;
}

void CEcu::Start(const std::string& action) {
    for (const Wiring& wiring : wirings_) {
        const auto found = std::ranges::find(wiring.actions, action, &Wiring::Action::name);
        if (found == wiring.actions.end()) continue;
        running_[action] = wiring.plugin;
        ended_.erase(action);
        Send(found->onStart, action);
        return;
    }
    throw std::out_of_range("no action " + action);
}

void CEcu::Reset(const std::string& action) {
    const Wiring::Action* const found = FindAction(action);
    if (!found) throw std::out_of_range("no action " + action);
    running_.erase(found->name);
    ended_.erase(found->name);
    Send(found->onReset, found->name);
}

void CEcu::RunCommand(const std::string& caption) {
    for (const Wiring& wiring : wirings_) {
        const auto command = std::ranges::find(wiring.commands, caption, &Wiring::Command::caption);
        if (command == wiring.commands.end()) continue;
        command->run();
        return;
    }
    throw std::out_of_range("no command " + caption);
}

void CEcu::Set(const std::string& variable, Value value) {
    (*this)[variable].value = std::move(value);
    Notify(variable);
}

void CEcu::Notify(const std::string& variable) {
    for (const Wiring& wiring : wirings_) {
        for (const Wiring::Watch& watch : wiring.watches) {
            if (watch.variable == variable) Send(watch.onChange, variable);
        }
    }
}

void CEcu::ReportTransmissions() {
    for (const std::string& variable : std::exchange(onTheLine_, {})) {
        if (endsTransmissions) EndTransmission(variable);
    }
}

void CEcu::Tick(uint32_t milliseconds) {
    clock += milliseconds;
    ReportTransmissions();
    for (const Wiring& wiring : wirings_) {
        if (connected && wiring.onTick) wiring.onTick(milliseconds);
    }
    for (const auto& [action, plugin] : std::map(running_)) Send(EventExport("TIMSET", plugin), action);
}

std::string CEcu::Shown(const std::string& variable, int32_t raw) {
    const Variable& shown = (*this)[variable];
    for (const Wiring& wiring : wirings_) {
        const auto display = std::ranges::find(wiring.displays, variable, &Wiring::Display::variable);
        if (display == wiring.displays.end()) continue;
        return display->takesMachine ? host_.Display(display->formatter, index_, shown.id, raw, display->flag)
                                     : host_.Display(display->formatter, raw, display->flag);
    }
    return shown.Format(raw);
}

void CEcu::CountEnd(const std::string& action) {
    // An action is ended once, whichever way it goes; the name of one that was taken over is not ended at all.
    if (FindAction(action) && !ended_.insert(action).second) host_.AddViolation("a second end of " + action);
}

void CEcu::OnActionEnded(const std::string& action) {
    if (!resetsEndedActions) return;
    host_.Deliver([this, action] {
        if (IsRunning(action)) Reset(action);
    });
}

void CEcu::OnSent(const std::string& variable, int32_t mode) {
    if (!connected) return;
    const bool held = mode == -1 && mergesReports;
    if (held && std::ranges::count(onTheLine_, variable) == 0) onTheLine_.push_back(variable);
    host_.Deliver([this, variable, mode, held] {
        const Variable* const sent = Find(variable);
        const bool arrives = sent && sent->transmissionError == 0;
        if (mode == -1 && endsTransmissions && !held) EndTransmission(variable);
        for (const Wiring& wiring : wirings_) {
            if (arrives && wiring.onSent) wiring.onSent(variable, mode);
        }
    });
}

void CEcu::EndTransmission(const std::string& variable) {
    const Variable* const sent = Find(variable);
    for (const Wiring& wiring : wirings_) {
        for (const Wiring::Transmission& transmission : wiring.transmissions) {
            if (!sent || transmission.variable != variable) continue;
            Send(sent->transmissionError == 0 ? transmission.onEnd : transmission.onError, variable);
        }
    }
}

}  // namespace tarvic::standin
