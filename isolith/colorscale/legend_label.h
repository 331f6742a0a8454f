#pragma once

#include <cstddef>

namespace isolith {

// A legend text holds at most this many characters and its terminator.
constexpr std::size_t kLegendTextSize = 256;

// The format of one legend number: "%.<places>lg" when both limits lie
// strictly inside +-1e-5, else "%.<places>lf". Places below 0 count as 0 and
// places above kMaxLegendPlaces as that many, so the format is always valid
// and formatting never asks the runtime for an unbounded precision.
constexpr int kMaxLegendPlaces = 512;
void BuildLabelFormat(double lower, double upper, int places, char* format, std::size_t formatSize);

// value in format (one made by BuildLabelFormat), then suffix unless it is
// null; the text is cut to kLegendTextSize - 1 characters.
void FormatLabel(const char* format, double value, const char* suffix, char (&text)[kLegendTextSize]);

}  // namespace isolith
