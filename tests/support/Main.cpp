#include <gmock/gmock.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>

namespace {

// Ends the program when a test hangs, in a dialog that nobody closes for instance, and names the test. The slowest
// tests take about a minute and a half under the sanitizers on a busy machine: the limit is far above that, so that
// only a hang reaches it, however slow or busy the machine and however many shards share it.
constexpr auto kHang = std::chrono::minutes(30);

class Watchdog final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override {
        watch_ = std::async(std::launch::async, [&test, ended = ended_.get_future()] {
            if (ended.wait_for(kHang) == std::future_status::ready) return;
            std::fprintf(stderr, "%s.%s has not ended in %d minutes: stopped\n", test.test_suite_name(), test.name(),
                         static_cast<int>(kHang.count()));
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        });
    }

    void OnTestEnd(const testing::TestInfo&) override {
        std::exchange(ended_, {}).set_value();
        watch_.get();
    }

    std::promise<void> ended_;
    std::future<void> watch_;
};

}  // namespace

int main(int argc, char** argv) {
    // Or a crash would take the results so far with it.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);  // GoogleTest owns its listeners
    return RUN_ALL_TESTS();
}
