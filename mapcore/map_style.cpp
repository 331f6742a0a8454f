/*
 * Translates between the C style struct a host fills in and the C++ MapStyle. InitCStyle hands out
 * a struct holding the defaults; FromCStyle checks a struct and copies it field by field into a
 * fresh MapStyle, so that a field marked as unset keeps what MapStyle itself starts with. The
 * helpers each read one kind of field and throw MapError on a value out of range, so a caller gets
 * a whole style or none.
 */
#include "mapcore/map_style.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "mapcore/color_ramp.h"
#include "mapcore/levels.h"
#include "mapcore/map_error.h"

namespace mapcore {
namespace {

// Picture sides beyond this make bitmaps no host wants and sizes whose
// products overflow.
constexpr int kMaxPixels = 20000;

// A null pointer reads as empty text, since std::string cannot be built from null.
std::string Text(const char* text) {
    return text ? text : "";
}

// Any negative value means unset. The upper test is negated so that NaN, for which both
// comparisons are false, throws too.
std::optional<double> Opacity(double value, const char* what) {
    if (value < 0.0) return std::nullopt;
    if (!(value <= 1.0)) throw MapError(std::string(what) + " opacity must lie from 0 to 1");
    return value;
}

// Splits at commas and keeps the order of first mention: "left,top,left" gives left, top. Null or
// empty text gives no sides, and a trailing comma is ignored. Blanks are not trimmed, so "left,
// top" is refused for " top", as is the empty piece in "left,,top".
std::vector<std::string> Sides(const char* text) {
    std::vector<std::string> sides;
    std::string_view rest = text ? text : "";
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string side(rest.substr(0, comma));
        if (side != "left" && side != "right" && side != "top" && side != "bottom")
            throw MapError("axis side '" + side + "': left, right, top or bottom");
        if (std::find(sides.begin(), sides.end(), side) == sides.end()) sides.push_back(side);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return sides;
}

// -1 for unset, else 0 to 15 decimals.
std::optional<int> Decimals(int value, const char* what) {
    if (value == -1) return std::nullopt;
    if (value < 0 || value > 15) throw MapError(std::string(what) + " decimals must lie from 0 to 15, or be -1");
    return value;
}

// The finer label, legend and axis settings of the style's last fields.
void ReadDetail(const IsolithMapStyle& c, MapStyle& style) {
    style.keepClear = c.keepClear != 0;
    style.legendLevelLabels = c.legendLevelLabels != 0;
    style.labelDecimals = Decimals(c.labelDecimals, "label");
    style.legendDecimals = Decimals(c.legendDecimals, "legend");
    style.xDecimals = Decimals(c.xDecimals, "x axis");
    style.yDecimals = Decimals(c.yDecimals, "y axis");
    if (c.equalBoxes < -1 || c.equalBoxes > 1) throw MapError("equal boxes are 1, 0 or -1");
    // The unset value -1 leaves the style's own default in place.
    if (c.equalBoxes != -1) style.equalBoxes = c.equalBoxes == 1;
}

}  // namespace

void InitCStyle(IsolithMapStyle& style) {
    // Both live as long as the program, as the C form's strings must.
    static const MapStyle defaults;
    // Built from defaults, so it has to follow it. Static locals are initialised once even when
    // several threads arrive together.
    static const isolith_map::CStyle form(defaults);
    style = *form.get();
}

MapStyle FromCStyle(const IsolithMapStyle& c) {
    if (c.width < 1 || c.height < 1 || c.width > kMaxPixels || c.height > kMaxPixels)
        throw MapError("the picture must be 1 to " + std::to_string(kMaxPixels) + " pixels wide and high");
    if (c.labelSpacing < 1 || c.lineWidth < 1 || c.fontHeight < 0)
        throw MapError("label spacing and line width must be positive, the font height not negative");
    MapStyle style;
    style.width = c.width;
    style.height = c.height;
    style.ramp = c.ramp ? c.ramp : style.ramp;
    // The scale's name is accepted without a lookup; any other name has to be one FindRamp knows.
    if (style.ramp != kScaleRampName && !FindRamp(style.ramp)) throw MapError("unknown ramp '" + style.ramp + "'");
    style.fill = c.fill != 0;
    style.lines = c.lines != 0;
    style.labels = c.labels != 0;
    style.legend = c.legend != 0;
    style.labelBoxes = c.labelBoxes != 0;
    style.gridLines = c.gridLines != 0;
    style.keepAspect = c.keepAspect != 0;
    style.labelSuffix = Text(c.labelSuffix);
    style.legendSuffix = Text(c.legendSuffix);
    style.labelSpacing = c.labelSpacing;
    // Keeps the low 24 bits, so 0xFF102030 becomes 0x102030.
    style.lineColor = c.lineColor & 0xFFFFFF;
    style.lineWidth = c.lineWidth;
    style.lineOpacity = Opacity(c.lineOpacity, "line");
    style.fillOpacity = Opacity(c.fillOpacity, "fill");
    style.axes = Sides(c.axes);
    style.xTitle = Text(c.xTitle);
    style.yTitle = Text(c.yTitle);
    // Zero keeps the default height; negative values were refused above.
    if (c.fontHeight > 0) style.fontHeight = c.fontHeight;
    style.background = Text(c.background);
    // Levels split the value range into one band more than their number, hence the + 1. Count and
    // pointer are checked before the loop reads the array; a null array is fine with a count of 0.
    if (c.colorCount < 0 || c.colorCount > kMaxLevels + 1 || (c.colorCount > 0 && !c.colors))
        throw MapError("a style gives 0 to " + std::to_string(kMaxLevels + 1) + " band colours");
    for (int k = 0; k < c.colorCount; ++k) style.colors.push_back(c.colors[k] & 0xFFFFFF);
    // A separate flag marks the centre as given, because every finite number, 0 included, is a
    // valid centre.
    if (c.centerGiven) {
        if (!std::isfinite(c.center)) throw MapError("the centre value must be finite");
        style.center = c.center;
    }
    style.legendTitle = Text(c.legendTitle);
    style.labelHalo = c.labelHalo != 0;
    if (c.backgroundRefGiven) {
        std::array<double, 8> ref{};
        std::copy(std::begin(c.backgroundRef), std::end(c.backgroundRef), ref.begin());
        if (!std::all_of(ref.begin(), ref.end(), [](double v) { return std::isfinite(v); }))
            throw MapError("the background's reference points must be finite");
        style.backgroundRef = ref;
    }
    ReadDetail(c, style);
    return style;
}

}  // namespace mapcore
