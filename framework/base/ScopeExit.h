#pragma once

#include <utility>

namespace tarvic {

// Runs a step when the scope is left, also by an exception.
template <class Step>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Step step) : step_(std::move(step)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { step_(); }

private:
    Step step_;
};

}  // namespace tarvic
