#include "machine/Action.h"

namespace tarvic {

void CAction::Begin(ActionKind kind, const std::string& name) {
    kind_ = kind;
    name_ = name;
    ++serial_;
    ended_ = false;
    written_ = false;
    awaited_.clear();
    watched_.clear();
}

void CAction::TakeOver(const std::string& name) {
    name_ = name;
    ++serial_;
    ended_ = false;
    // A transmission of the earlier name's ends nothing now, and its error concerns nobody.
    awaited_.clear();
    watched_.clear();
}

void CAction::Reset() {
    kind_.reset();
    written_ = false;
    awaited_.clear();
    watched_.clear();
}

void CAction::EndRefused(const std::string& name) {
    if (name == name_) ended_ = true;
    ++ends_[name];
    host_.EndAction(name);
}

bool CAction::End() {
    if (ended_) return false;
    ended_ = true;
    ++ends_[name_];
    host_.EndAction(name_);
    return true;
}

void CAction::Await(const std::string& variable, OnArrival arrival) {
    watched_.insert(variable);
    if (arrival == OnArrival::End) awaited_.insert(variable);
}

bool CAction::Arrived(const std::string& variable) { return awaited_.erase(variable) != 0 && awaited_.empty(); }

uint32_t CAction::EndsOf(const std::string& name) const {
    const auto found = ends_.find(name);
    return found != ends_.end() ? found->second : 0;
}

}  // namespace tarvic
