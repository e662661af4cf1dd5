/*
 * Finds names in lists, reads integers from text and formats text. The two integer readers differ
 * in strictness: ParseInteger stops at the first character it cannot use, while ParseTypedInteger
 * refuses the whole text for it. Both answer nullopt instead of a default, so callers can tell
 * zero from no number.
 */
#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <utility>

namespace tarvic {

std::optional<size_t> FindNameIndex(std::span<const std::string> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<size_t>(found - names.begin());
}

std::string GetNameAt(std::span<const std::string> names, size_t index) {
    return index < names.size() ? names[index] : std::string();
}

std::optional<int32_t> ParseInteger(std::string_view text) {
    // For blank text the search gives npos, which the minimum turns into the full length; the
    // empty rest then fails to parse.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n"), text.size()));
    const bool minus = text.starts_with('-');
    if (minus || text.starts_with('+')) text.remove_prefix(1);
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    if (hexadecimal) text.remove_prefix(2);

    uint32_t magnitude = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), magnitude, hexadecimal ? 16 : 10).ec != std::errc()) {
        return std::nullopt;
    }
    // So "4294967295" reads as -1 and "-0x10" as 16.
    if (hexadecimal || !minus) return static_cast<int32_t>(magnitude);
    // "-2147483648" still reads; one further down does not.
    if (magnitude > 0x8000'0000) return std::nullopt;
    return static_cast<int32_t>(0 - magnitude);
}

template <class Integer>
std::optional<Integer> ParseTypedInteger(std::wstring_view text) {
    const size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(L" \t") - first + 1);
    // from_chars takes no plus sign. "+-5" keeps its plus and is refused below, where dropping it
    // would read -5.
    if (text.starts_with(L'+') && !text.starts_with(L"+-")) text.remove_prefix(1);
    // Also makes the narrowing to char below lossless.
    if (text.find_first_not_of(L"-0123456789") != std::wstring_view::npos) return std::nullopt;

    // Read wider than the type, so that "-0" is zero for an unsigned type as well.
    const std::string digits(text.begin(), text.end());
    const char* const end = digits.data() + digits.size();
    int64_t value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // A stop before the end catches a misplaced minus, as in "1-2".
    if (error != std::errc() || stop != end || !std::in_range<Integer>(value)) return std::nullopt;
    return static_cast<Integer>(value);
}

template std::optional<int32_t> ParseTypedInteger(std::wstring_view text);
template std::optional<uint32_t> ParseTypedInteger(std::wstring_view text);

std::string Printf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // The first pass only measures; a formatting error, reported as a negative length, gives the
    // empty text.
    std::string text(static_cast<size_t>(std::max(std::vsnprintf(nullptr, 0, format, arguments), 0)), '\0');
    va_end(arguments);
    // The first pass has used up the argument list, so it is started again.
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace tarvic
