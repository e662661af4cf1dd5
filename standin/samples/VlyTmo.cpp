/*
 * Plays an ECU that obeys engine test records. A record that is sent becomes the present order; if
 * it switches test mode on or off, ticks first run down a restart that ends in a reconnection, and
 * otherwise they count firings. The callbacks in the wiring share one bench, which holds the ECU
 * by reference, so the ECU has to outlive them.
 */
#include "standin/samples/VlyTmo.h"

#include <memory>

namespace tarvic::standin::tmo {
namespace {

constexpr uint16_t kTestMode = 0x8000;
constexpr uint16_t kIgnition = 0x4000;
constexpr uint16_t kInjection = 0x2000;
constexpr uint16_t kChannel = 0x0003;

constexpr const char* kNormalMode = "Normal mode";

// What the ECU does with the records that reach it.
class CTestBench {
public:
    explicit CTestBench(CEcu& ecu) : ecu_(ecu) {}

    void OnSent(const std::string& variable, int32_t mode) {
        if (variable != kRecord || mode != -1) return;
        const Words& words = ecu_[kRecord].Table();
        // Word 0 is passed over; command, duration and period follow it. A table of another length
        // is ignored.
        if (words.size() == 4) Obey({words[1], words[2], words[3]});
    }

    void OnTick(uint32_t milliseconds) {
        elapsed_ += milliseconds;
        if (restarting_ && elapsed_ >= kRestartMilliseconds) {
            FinishRestart();
        } else if (!restarting_ && Fires()) {
            // Worked out from the whole time, so short ticks lose nothing: with a period of 20,
            // ticks of 15 ms give 0, 1 and 2 firings.
            ecu_[kFirings].Number() = static_cast<int32_t>(elapsed_ / order_.period);
        }
    }

    void LeaveTestMode() {
        Obey({});
        ecu_.Set(kRecord, Sized({0, 0, 0}));
    }

private:
    struct Order {
        uint16_t command = 0;
        uint16_t duration = 0;
        uint16_t period = 0;
    };

    void Obey(Order order) {
        // Compared before order_ is overwritten. From 0x0000 to 0xC001 the mode bit differs and a
        // restart begins; from 0xC001 to 0xA001 it does not. A further order during a restart
        // starts the wait afresh, since ShowActivity clears the time.
        if ((order.command ^ order_.command) & kTestMode) restarting_ = true;
        order_ = order;
        ShowActivity();
    }

    // The host only notices that the ECU was away when it answers again.
    void FinishRestart() {
        // Cleared first, or Activity would still answer "Restarting".
        restarting_ = false;
        ShowActivity();
        ecu_.Disconnect();
        ecu_.Connect();
    }

    // The check on the period also guards the division in OnTick.
    bool Fires() const {
        return (order_.command & kTestMode) && (order_.command & (kIgnition | kInjection)) && order_.period != 0;
    }

    std::string Activity() const {
        if (restarting_) return "Restarting";
        if (!Fires()) return order_.command & kTestMode ? "Test mode" : kNormalMode;
        // Command 0xC001 with a duration of 2400 reads "Ignition B, 2400 us".
        return Printf("%s %c, %d us", order_.command & kIgnition ? "Ignition" : "Injection",
                      'A' + (order_.command & kChannel), order_.duration);
    }

    void ShowActivity() {
        elapsed_ = 0;
        ecu_[kActivity].value = Activity();
        ecu_[kFirings].value = 0;
    }

    CEcu& ecu_;
    Order order_;
    bool restarting_ = false;
    uint32_t elapsed_ = 0;  // in the present activity
};

Wiring Install(CEcu& ecu, Condition condition) {
    // The faulty 0x6000 is only stored: the bench starts with an empty order either way.
    const uint16_t command = condition == Condition::Sound ? 0 : kIgnition | kInjection;
    mis::AddCoilMapIfMissing(ecu);
    ecu.Add({kRecord, "Engine test command", Sized({command, 0, 0})});
    ecu.Add({kActivity, "Engine test output", std::string(kNormalMode)});
    ecu.Add({kFirings, "Engine test firings"});
    ecu.Add({kDescriptor, "", SizedInts({ecu.Id(kRecord), ecu.Id(kCoilMap)})});

    const auto bench = std::make_shared<CTestBench>(ecu);
    return {.descriptor = kDescriptor,
            .watches = {{kRecord, "VALSETTMO"}},
            .transmissions = {{kRecord, "FEMSETTMO", "ERRSETTMO"}},
            .actions = {{kTest, "Engine commands test", "DEBSETTMO", "RSTSETTMO", {}, /*commands=*/true}},
            .commands = {{kLeaveTestMode, [bench] { bench->LeaveTestMode(); }}},
            .onTick = std::bind_front(&CTestBench::OnTick, bench),
            .onSent = std::bind_front(&CTestBench::OnSent, bench)};
}

const SampleEntry entry("VlyTmo", Install);

}  // namespace
}  // namespace tarvic::standin::tmo
