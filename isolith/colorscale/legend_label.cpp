#include "isolith/colorscale/legend_label.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace isolith {

// The formats are built at run time, but only here and only with a single
// floating-point conversion, so the non-literal format warning does not apply.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

void BuildLabelFormat(double lower, double upper, int places, char* format, std::size_t formatSize) {
    const bool tiny = lower > -1e-5 && upper < 1e-5;
    const int bounded = std::clamp(places, 0, kMaxLegendPlaces);
    std::snprintf(format, formatSize, tiny ? "%%.%dlg" : "%%.%dlf", bounded);
}

void FormatLabel(const char* format, double value, const char* suffix, char (&text)[kLegendTextSize]) {
    const int written = std::snprintf(text, sizeof text, format, value);
    if (written < 0) text[0] = '\0';
    if (!suffix) return;
    const std::size_t used = std::strlen(text);
    const std::size_t room = sizeof text - 1 - used;
    std::strncat(text, suffix, room);
}

#pragma GCC diagnostic pop

}  // namespace isolith
