#include "machine/Action.h"

#include <algorithm>

namespace tarvic {

void CAction::Begin(ActionKind kind, const std::string& name) {
    kind_ = kind;
    name_ = name;
    ++serial_;
    ended_ = false;
    written_ = false;
    awaited_.clear();
}

void CAction::TakeOver(const std::string& name) {
    name_ = name;
    ++serial_;
    ended_ = false;
    // A transmission of the earlier name's ends nothing now.
    awaited_.clear();
}

void CAction::Reset() {
    kind_.reset();
    written_ = false;
    awaited_.clear();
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

bool CAction::IsWaiting() const {
    return std::ranges::any_of(awaited_,
                               [](const auto& each) { return std::ranges::count(each.second, OnArrival::End); });
}

bool CAction::Arrived(const std::string& variable) {
    const auto found = awaited_.find(variable);
    if (found == awaited_.end()) return false;
    const OnArrival arrival = found->second.front();
    found->second.pop_front();
    if (found->second.empty()) awaited_.erase(found);
    return arrival == OnArrival::End && !IsWaiting();
}

void CAction::Withdraw(const std::string& variable) {
    const auto found = awaited_.find(variable);
    if (found == awaited_.end()) return;
    found->second.pop_back();
    if (found->second.empty()) awaited_.erase(found);
}

uint32_t CAction::EndsOf(const std::string& name) const {
    const auto found = ends_.find(name);
    return found != ends_.end() ? found->second : 0;
}

}  // namespace tarvic
