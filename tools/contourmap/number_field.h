#pragma once

#include <optional>
#include <string_view>

namespace contourmap {

// A finite decimal number written in the C locale, the whole text and nothing
// else ("12.5", "-3e4"); nothing for anything else, including "nan" and "inf".
std::optional<double> ParseNumber(std::string_view text);

// Text written as a number, finite or not: "1e999", "nan" and "inf" too.
bool IsWrittenAsNumber(std::string_view text);

// A whole number that fits an int; nothing otherwise.
std::optional<int> ParseInt(std::string_view text);

}  // namespace contourmap
