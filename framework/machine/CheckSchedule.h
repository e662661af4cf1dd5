#pragma once

#include <utility>

#include "base/ScopeExit.h"

namespace tarvic {

// Decides when the check of one table runs: not while its dialog edits it, and never inside itself.
class CheckSchedule {
public:
    // From the start of a setting until its table has been written or the action is reset.
    void Defer() { deferring_ = true; }
    void StopDeferring() { deferring_ = false; }
    bool IsDeferring() const { return deferring_; }

    // A change notice from inside one of the check's own host calls makes it run once more afterwards. Run inside, its
    // verdict on the new table would be overwritten by the outer one's on the old.
    template <class Check>
    void Run(Check check) {
        again_ = true;
        if (std::exchange(running_, true)) return;
        const ScopeExit done([this] { running_ = false; });
        while (std::exchange(again_, false)) check();
    }

    template <class Check>
    void RunOrDefer(Check check) {
        if (deferring_) {
            due_ = true;
        } else {
            Run(check);
        }
    }

    // At the reset of the action.
    template <class Check>
    void RunDeferred(Check check) {
        while (std::exchange(due_, false)) Run(check);
        deferring_ = false;
    }

    void ForgetDeferred() { deferring_ = due_ = false; }

private:
    bool deferring_ = false;
    bool due_ = false;
    bool running_ = false;
    bool again_ = false;
};

}  // namespace tarvic
