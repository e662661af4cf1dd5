#pragma once

#include <type_traits>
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

// Gives a variable a value until the scope is left.
template <class T>
[[nodiscard]] auto ScopedValue(T& variable, std::type_identity_t<T> value) {
    return ScopeExit([&variable, earlier = std::exchange(variable, value)] { variable = earlier; });
}

}  // namespace tarvic
