#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tarvic {

using NameList = std::vector<std::string>;

// The first entry that equals the name exactly.
std::optional<size_t> FindNameIndex(std::span<const std::string> names, std::string_view name);

// The entry at the index, or the empty text past the end.
std::string GetNameAt(std::span<const std::string> names, size_t index);

// Reads a number as StrToIntExW does with hexadecimal allowed: leading white space, a sign, decimal digits or "0x" and
// hexadecimal ones (which ignore the sign), up to the first other character. Values up to 0xFFFFFFFF read as their
// two's complement; one that does not fit 32 bits does not read.
std::optional<int32_t> ParseInteger(std::string_view text);

// Reads what a user typed as a decimal integer: nothing but blanks may surround it, and it has to fit the type. Made
// for int32_t and uint32_t.
template <class Integer = int32_t>
std::optional<Integer> ParseTypedInteger(std::wstring_view text);

// Every piece between separators, the one after the last separator included.
template <class Char>
std::vector<std::basic_string<Char>> Split(std::type_identity_t<std::basic_string_view<Char>> text, Char separator) {
    std::vector<std::basic_string<Char>> pieces(1);
    pieces.reserve(std::ranges::count(text, separator) + 1);
    for (const Char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

// "01", "02" and so on.
inline std::wstring TwoDigits(size_t number) { return (number < 10 ? L"0" : L"") + std::to_wstring(number); }

// printf into a string, for the number formats that the host and the ECU expect.
[[gnu::format(printf, 1, 2)]] std::string Printf(const char* format, ...);

}  // namespace tarvic
