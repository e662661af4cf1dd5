#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace tarvic::standin {

// Every decision of a trial is read from a run of bytes: a seed makes them for the tests, libFuzzer for itself. When
// they are used up every choice is 0, which always means "no more", so a trial ends with its bytes.
class Choices {
public:
    explicit Choices(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

    static Choices FromSeed(uint32_t seed, size_t length) {
        std::mt19937 random(seed);
        std::vector<uint8_t> bytes(length);
        for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random() >> 8);
        return Choices(std::move(bytes));
    }

    bool AreLeft() const { return next_ < bytes_.size(); }

    // From 0 to count - 1.
    size_t Below(size_t count) { return count <= 1 ? 0 : (count <= 0x100 ? Byte() : Word()) % count; }
    bool OneIn(size_t count) { return AreLeft() && Below(count) == count - 1; }

    uint16_t Word() {
        const uint8_t low = Byte();
        return static_cast<uint16_t>(low | Byte() << 8);
    }

    template <class List>
    auto& Among(List& list) {
        return list[Below(std::size(list))];
    }

private:
    uint8_t Byte() { return AreLeft() ? bytes_[next_++] : 0; }

    std::vector<uint8_t> bytes_;
    size_t next_ = 0;
};

}  // namespace tarvic::standin
