/*
 * Keeps the colour table, the boundary values and the legend settings that the legend pass reads.
 * A new colour count or new end colours rebuild the ramp over the first colorCount entries, so
 * single colours set through SetColor last only when they are set afterwards. SetLimits spreads
 * the boundaries over the count in force at that moment, so the count has to be set before the
 * limits, and single boundary values after them. An index outside the table or a count above it
 * changes nothing.
 */
#include "isolith/colorscale/color_scale.h"

#include <cstring>

#include "isolith/canvas/font_description.h"
#include "isolith/colorscale/boundary_values.h"
#include "isolith/colorscale/color_ramp.h"
#include "isolith/colorscale/legend_label.h"

namespace isolith {

GColorScale::GColorScale() : legendFont{DefaultLabelFont()} {}

int GColorScale::SetColor(int index, gdi::COLORREF color) {
    if (index >= 0 && index < kMaxColors) colors[index] = color;
    return 0;
}

// Returns the count in force before the call, also when the new one is refused. The boundaries
// keep their old spacing until SetLimits runs again.
int GColorScale::SetColorCount(int count) {
    const int previous = colorCount;
    if (count > kMaxColors) return previous;
    colorCount = count;
    GenerateRamp();
    return previous;
}

int GColorScale::SetColorValue(int index, double value) {
    if (index >= 0 && index < kMaxColors) boundaries[index] = value;
    return 0;
}

int GColorScale::SetDecimalPlace(int places) {
    const int previous = decimalPlaces;
    decimalPlaces = places;
    return previous;
}

int GColorScale::SetFontFaceName(const char* name) {
    SetFaceName(legendFont, name);
    return 0;
}

int GColorScale::SetFontHeight(int height) {
    legendFont.lfHeight = height;
    return 0;
}

int GColorScale::SetLabelSuffix(const char* suffix) {
    if (!suffix) return 0;
    const std::size_t length = std::strlen(suffix);
    if (length >= kSuffixSize) return 0;
    // The extra byte copies the terminator, so a suffix has at most 31 characters; a longer one
    // leaves the old suffix in place.
    std::memcpy(labelSuffix, suffix, length + 1);
    suffixSet = 1;
    return 0;
}

namespace {

bool IsFlag(int flag) {
    return flag == 0 || flag == 1;
}

}  // namespace

bool GColorScale::SetLevelLabels(int flag) {
    if (!IsFlag(flag)) return false;
    levelLabels = flag == 1;
    return true;
}

bool GColorScale::SetEqualBoxes(int flag) {
    if (!IsFlag(flag)) return false;
    equalBoxes = flag == 1;
    return true;
}

bool GColorScale::SetTitle(const char* text) {
    if (!text) return false;
    const std::size_t length = std::strlen(text);
    if (length >= kLegendTextSize) return false;
    title.assign(text, length);
    return true;
}

int GColorScale::SetLimits(double lower, double upper) {
    lowerLimit = lower;
    upperLimit = upper;
    // Writes colorCount + 1 values, which fit even at kMaxColors because the boundary array has
    // one entry more than the colour table.
    FillBoundaryValues(lowerLimit, upperLimit, colorCount, boundaries);
    return 0;
}

int GColorScale::SetMinMaxColors(gdi::COLORREF minimum, gdi::COLORREF maximum) {
    minimumColor = minimum;
    maximumColor = maximum;
    GenerateRamp();
    return 0;
}

int GColorScale::SetShowItemBoundaries(int flag) {
    showItemBoundaries = flag;
    return 0;
}

int GColorScale::SetVisible(int flag) {
    const int previous = visible;
    visible = flag;
    return previous;
}

bool GColorScale::ColorAt(int index, gdi::COLORREF& out) const {
    if (index < 0 || index >= kMaxColors) return false;
    out = colors[index];
    return true;
}

void GColorScale::GenerateRamp() {
    // The count never exceeds the table: SetColorCount refuses larger ones.
    FillColorRamp(minimumColor, maximumColor, colorCount, colors);
    // From here on the legend numbers the boundaries themselves instead of even steps between the
    // limits.
    evenLabels = 0;
}

}  // namespace isolith
