/*
 * Turns text into numbers with std::from_chars, which ignores the locale and skips no spaces, and
 * accepts only text that is used up to its end.
 */
#include "tools/contourmap/number_field.h"

#include <charconv>
#include <cmath>

namespace contourmap {
namespace {

// The whole text as one number of type T, an optional '+' allowed.
template <class T>
std::optional<T> ParseAll(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Read as an int, 12.5 stops at the point, short of end, and is refused.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    std::optional<double> value = ParseAll<double>(text);
    // from_chars reads nan and inf as numbers, so they are turned away here.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

bool IsWrittenAsNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // For 1e999 the range error still leaves ptr at the end.
    return ptr == end && (ec == std::errc() || ec == std::errc::result_out_of_range);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseAll<int>(text);
}

}  // namespace contourmap
