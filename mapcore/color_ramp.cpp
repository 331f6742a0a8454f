/*
 * Turns a few anchor colours into any number of band colours that look evenly spaced. Anchors are
 * decoded from sRGB to linear light and on to OKLab, points are interpolated there by distance
 * along the anchor path, and each result goes back through linear light to bytes. SampleRamp does
 * this work, and SampleAroundCentre calls it on separate stretches when a centre value must fall
 * between two bands. The ramp table is built once and then only read, so pointers into it stay
 * valid.
 */
#include "mapcore/color_ramp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace mapcore {
namespace {

using Lab = std::array<double, 3>;

// The sRGB curve is a straight line near black and a power above it. The OKLab matrices hold for
// linear light only, so each channel passes through here before LinearToLab.
double ToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double ToGamma(double c) {
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

// OKLab from and to linear sRGB, with the published matrices of the space.
Lab LinearToLab(double r, double g, double b) {
    double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

// Undoes LinearToLab: cubing reverses the cube roots. A point between two displayable colours can
// land slightly outside 0 to 1 here, which ToByte clamps.
std::array<double, 3> LabToLinear(const Lab& lab) {
    double l = lab[0] + 0.3963377774 * lab[1] + 0.2158037573 * lab[2];
    double m = lab[0] - 0.1055613458 * lab[1] - 0.0638541728 * lab[2];
    double s = lab[0] - 0.0894841775 * lab[1] - 1.2914855480 * lab[2];
    l = l * l * l;
    m = m * m * m;
    s = s * s * s;
    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

Lab HexToLab(std::uint32_t rgb) {
    return LinearToLab(ToLinear(((rgb >> 16) & 0xFF) / 255.0), ToLinear(((rgb >> 8) & 0xFF) / 255.0),
                       ToLinear((rgb & 0xFF) / 255.0));
}

// Linear 0.5 becomes about 0.735 after the curve and rounds to byte 188.
int ToByte(double linear) {
    double c = ToGamma(std::clamp(linear, 0.0, 1.0));
    return static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255.0));
}

ColorRef LabToColorRef(const Lab& lab) {
    std::array<double, 3> rgb = LabToLinear(lab);
    return MakeColorRef(ToByte(rgb[0]), ToByte(rgb[1]), ToByte(rgb[2]));
}

double Distance(const Lab& a, const Lab& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

}  // namespace

const std::vector<ColorRamp>& BuiltInRamps() {
    static const std::vector<ColorRamp> ramps = {
        {"viridis",
         "purple, blue, green, yellow",
         {0x440154, 0x472c7a, 0x3b518b, 0x2c718e, 0x21908d, 0x27ad81, 0x5cc863, 0xaadc32, 0xfde725}},
        {"magma",
         "black, purple, rose, pale yellow",
         {0x000004, 0x1c1044, 0x4f127b, 0x812581, 0xb5367a, 0xe55964, 0xfb8761, 0xfec287, 0xfcfdbf}},
        {"cividis",
         "blue to yellow, for colour-blind readers",
         {0x00224e, 0x35456c, 0x666970, 0x948e77, 0xc8b866, 0xfee838}},
        {"terrain",
         "dark green, tan, pale grey peaks; blues below 0",
         {0x1d4f36, 0x3f7f4a, 0x8eae5a, 0xcdbf7a, 0xdcc3a6, 0xe8e2d8}},
        {"bluered", "blue, light grey, red (diverging; see --center)", {0x3b4cc0, 0xdddddd, 0xb40426}, true},
        {"gray", "dark grey to near white", {0x202020, 0xf0f0f0}},
    };
    return ramps;
}

// The match is exact, including case. The pointer leads into the static table, so the caller must
// not free it.
const ColorRamp* FindRamp(const std::string& name) {
    for (const ColorRamp& ramp : BuiltInRamps())
        if (name == ramp.name) return &ramp;
    return nullptr;
}

std::vector<ColorRef> SampleRamp(const ColorRamp& ramp, int count) {
    if (count < 1) return {};
    std::vector<Lab> points;
    for (std::uint32_t anchor : ramp.anchors) points.push_back(HexToLab(anchor));
    // Without two anchors there is no path to follow: a single anchor is repeated count times, and
    // an empty list gives 0, which is black.
    if (points.size() < 2) return std::vector<ColorRef>(count, points.empty() ? 0 : LabToColorRef(points[0]));
    // Cumulative perceptual distance along the anchors' path.
    std::vector<double> along(points.size(), 0.0);
    for (std::size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + Distance(points[i - 1], points[i]);
    std::vector<ColorRef> colors;
    for (int k = 0; k < count; ++k) {
        // Targets run from 0 to the full path length, so the first and last colours are the end
        // anchors. A single colour takes target 0, which also avoids dividing by zero.
        const double target = count > 1 ? along.back() * k / (count - 1) : 0.0;
        // i is the end point of the segment holding the target. With along = 0, 0.3, 1.0 and count
        // 3, k = 1 gives target 0.5, so i becomes 2 and t is 0.2 / 0.7, about 0.29.
        std::size_t i = 1;
        while (i + 1 < points.size() && along[i] < target) ++i;
        const double length = along[i] - along[i - 1];
        // Two equal neighbouring anchors make a segment of length zero, which must not be divided
        // by.
        const double t = length > 0.0 ? std::clamp((target - along[i - 1]) / length, 0.0, 1.0) : 0.0;
        Lab lab;
        for (int c = 0; c < 3; ++c) lab[c] = points[i - 1][c] + t * (points[i][c] - points[i - 1][c]);
        colors.push_back(LabToColorRef(lab));
    }
    return colors;
}

bool TakesCentre(const ColorRamp& ramp) {
    return ramp.diverging || std::string(ramp.name) == "terrain";
}

std::vector<ColorRef> SampleAroundCentre(const ColorRamp& ramp, int bands, int below) {
    below = std::clamp(below, 0, std::max(bands, 0));
    const int above = bands - below;
    std::vector<ColorRef> colors;
    if (ramp.diverging && ramp.anchors.size() >= 3) {
        // Both halves include the middle anchor. With three anchors middle is 1, so low holds
        // anchors 0 and 1 and high holds anchors 1 and 2.
        const std::size_t middle = ramp.anchors.size() / 2;
        const ColorRamp low{"", "", {ramp.anchors.begin(), ramp.anchors.begin() + middle + 1}};
        const ColorRamp high{"", "", {ramp.anchors.begin() + middle, ramp.anchors.end()}};
        // Each side ends short of the neutral middle, so the bands either
        // side of the centre are light but not alike.
        std::vector<ColorRef> lower = SampleRamp(low, below + 1);
        std::vector<ColorRef> upper = SampleRamp(high, above + 1);
        // Each half was sampled with one colour too many, and the neutral one is dropped here. For
        // 5 bands with 2 below, low gives 3 colours and loses its last, high gives 4 and loses its
        // first, leaving 2 + 3.
        colors.assign(lower.begin(), lower.begin() + below);
        colors.insert(colors.end(), upper.begin() + 1, upper.end());
        return colors;
    }
    if (std::string(ramp.name) == "terrain" && below > 0) {
        // Deep water to the shallows, then the land from the coast.
        static const ColorRamp sea{"", "", {0x0b2e5e, 0x2f6fae, 0x8cc3e6}};
        colors = SampleRamp(sea, below);
        // The land colours are spread over their own bands alone. When every band lies below the
        // centre, above is 0 and this list is empty.
        const std::vector<ColorRef> land = SampleRamp(ramp, above);
        colors.insert(colors.end(), land.begin(), land.end());
        return colors;
    }
    return SampleRamp(ramp, bands);
}

// A colour reference keeps red in its lowest byte, the reverse of the anchors' order, so HexToLab
// cannot be used here.
double Lightness(ColorRef color) {
    return LinearToLab(ToLinear((color & 0xFF) / 255.0), ToLinear(((color >> 8) & 0xFF) / 255.0),
                       ToLinear(((color >> 16) & 0xFF) / 255.0))[0];
}

}  // namespace mapcore
