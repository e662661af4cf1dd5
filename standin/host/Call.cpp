/*
 * Packs values into payloads and writes a call as one line of text, choosing the notation by the
 * request's kind.
 */
#include "standin/host/Call.h"

#include <algorithm>
#include <array>

#include "base/Text.h"

namespace tarvic::standin {
namespace {

template <class T>
std::string Listed(const Payload& payload) {
    std::string text;
    for (const T element : payload.As<T>()) text += (text.empty() ? "" : " ") + std::to_string(element);
    return text;
}

}  // namespace

// The size holds the scalar marker, while the bytes still hold the value.
Payload Payload::Scalar(int32_t value) { return {ActionBuffer::kScalar, Array(std::array{value}).bytes}; }

// The terminator belongs to the payload: "Text" takes 5 bytes.
Payload Payload::Text(const std::string& text) { return Array(text + '\0'); }

std::string Call::Text() const {
    const std::string head = Printf("%X", static_cast<unsigned>(code)) + (name.empty() ? "" : " " + name);
    if (request.bytes.empty()) return head;
    if (request.IsScalar()) return head + " =" + std::to_string(request.Number());
    if (carriesText) {
        // Drops the final terminator, so only the zeros between lines become '|'.
        std::string text = request.bytes.substr(0, request.bytes.size() - 1);
        std::ranges::replace(text, '\0', '|');
        return head + " \"" + text + '"';
    }
    // The bytes 06 00 2C 01 show as [6 300] here, but would be {19660806} as one 32-bit word.
    return code == 0x40032 ? head + " [" + Listed<uint16_t>(request) + ']'
                           : head + " {" + Listed<int32_t>(request) + '}';
}

}  // namespace tarvic::standin
