#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/Abi.h"

namespace tarvic::standin {

// The contents of an ActionBuffer, apart from its block.
struct Payload {
    static Payload Scalar(int32_t value);
    static Payload Text(const std::string& text);
    template <class Elements>
    static Payload Array(const Elements& elements) {
        const auto* const first = reinterpret_cast<const char*>(elements.data());
        const size_t count = elements.size() * sizeof elements[0];
        return {static_cast<int32_t>(count), std::string(first, count)};
    }

    bool IsScalar() const { return size == ActionBuffer::kScalar; }
    template <class T>
    std::vector<T> As() const {
        std::vector<T> elements(bytes.size() / sizeof(T));
        bytes.copy(reinterpret_cast<char*>(elements.data()), elements.size() * sizeof(T));
        return elements;
    }
    int32_t Number() const { return As<int32_t>().at(0); }

    int32_t size = 0;
    std::string bytes;  // none: no block
};

struct Answer {
    ActionResult result = kSuccess;
    Payload reply;
};

// One call of ACTIONDLL.
struct Call {
    // The code in hexadecimal, the name, and the request:
    //     40020 TAB_LEVELS      40006 TAB_LEVELS =1      40032 TAB_LEVELS [6 300 200]      40032 TITLE "Text"
    // Blocks other than written variables show as 32-bit words, {0 300}; the lines of a label as "one|two".
    std::string Text() const;

    int32_t target;
    uint32_t code;
    std::string name;
    Payload request;
    bool carriesText = false;
    ActionResult result = kSuccess;
};

}  // namespace tarvic::standin
