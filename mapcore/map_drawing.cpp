#include "mapcore/map_drawing.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

#include "isolith.h"
#include "isolith_ext.h"
#include "mapcore/color_ramp.h"
#include "mapcore/image_size.h"
#include "mapcore/label_halo.h"
#include "mapcore/map_error.h"
#include "mapcore/levels.h"
#include "mapcore/library_call.h"
#include "mapcore/region_painting.h"
#include "mapcore/number_form.h"

namespace mapcore {
namespace {

// Room kept free round the whole picture so nothing touches its edge.
constexpr int kPadding = 16;
// Axis lines, ticks and grid lines.
constexpr ColorRef kAxisColor = 0x404040;
// Label distances no line on a picture reaches, for lines without labels.
constexpr int kNoLabelDistance = 40000;

int SideCode(const std::string& side) {
    return RequireIsolith(ContourAxisAdd(side.c_str()), "ContourAxisAdd");
}

// Text heights at the default picture's size (900 x 700): the legend's and
// the axes' 18, the labels' 16 (the drawing context's own font).
constexpr int kTextHeight = 18;
constexpr int kLabelHeight = 16;
constexpr double kNominalSide = 700.0;

// --font-height, or the nominal height grown and shrunk with the picture's
// shorter side, so that a large picture's texts do not shrink to specks.
int FontHeight(const MapStyle& options, int nominal = kTextHeight) {
    if (options.fontHeight) return *options.fontHeight;
    const double side = std::min(options.width, options.height);
    return std::clamp(static_cast<int>(std::lround(nominal * side / kNominalSide)), 8, 96);
}

// Round ticks, as many as fit: numbers side by side need their width and a
// gap, numbers one above the other a little more than their height. The
// plot's pixel size is estimated before the margins are known.
TickPlan TicksThatFit(double low, double high, double pixels, bool horizontal, int fontHeight,
                      std::optional<int> decimals) {
    auto planned = [&](int target) {
        TickPlan plan = RoundTicks(low, high, target);
        if (decimals) plan.decimals = *decimals;
        return plan;
    };
    for (int target = 12; target > 2; --target) {
        const TickPlan plan = planned(target);
        double need = 2.5 * fontHeight;
        if (horizontal) {
            std::size_t characters = 0;
            for (double tick : {plan.first, plan.first + plan.intervals * plan.step}) {
                char text[64];
                std::snprintf(text, sizeof text, "%.*f", plan.decimals, tick);
                characters = std::max(characters, std::strlen(text));
            }
            need = 0.65 * fontHeight * static_cast<double>(characters) + 2.0 * fontHeight;
        }
        if ((plan.intervals + 1) * need <= pixels) return plan;
    }
    return planned(2);
}

void SetRoundTicks(int code, bool horizontal, const MapFrame& frame, const MapStyle& options) {
    const double xSpan = frame.xMax - frame.xMin, ySpan = frame.yMax - frame.yMin;
    double xScale = 0.75 * options.width / xSpan, yScale = 0.8 * options.height / ySpan;
    if (options.keepAspect) xScale = yScale = std::min(xScale, yScale);
    const TickPlan plan =
        horizontal
            ? TicksThatFit(frame.xMin, frame.xMax, xSpan * xScale, true, FontHeight(options), options.xDecimals)
            : TicksThatFit(frame.yMin, frame.yMax, ySpan * yScale, false, FontHeight(options), options.yDecimals);
    RequireIsolith(ContourAxisSetTicks(code, plan.first, plan.step, plan.intervals), "ContourAxisSetTicks");
    RequireIsolith(ContourAxisSetDecimalPlace(code, plan.decimals), "ContourAxisSetDecimalPlace");
}

// Axes first reserve their margins; they are drawn last, over the bands,
// with the positions of this calculation.
void PrepareAxes(const MapFrame& frame, const MapStyle& options) {
    for (const std::string& side : options.axes) {
        const int code = SideCode(side);
        const bool horizontal = side == "top" || side == "bottom";
        SetRoundTicks(code, horizontal, frame, options);
        const std::string& title = horizontal ? options.xTitle : options.yTitle;
        if (!title.empty()) RequireIsolith(ContourAxisSetTitle(code, title.c_str()), "ContourAxisSetTitle");
        RequireIsolith(ContourAxisSetLongTick(code, options.gridLines ? 1 : 0), "ContourAxisSetLongTick");
        RequireIsolith(ContourAxisSetFontHeight(code, FontHeight(options)), "ContourAxisSetFontHeight");
        RequireIsolith(ContourAxisSetTitleFontHeight(code, FontHeight(options)), "ContourAxisSetTitleFontHeight");
    }
    if (!options.axes.empty()) RequireIsolith(ContourAxisCalculate(), "ContourAxisCalculate");
}

// The legend spans the values and every level. Its limits decide the form of
// the numbers, on the lines as in the legend.
struct LegendLimits {
    double lower, upper;
};
LegendLimits LegendLimitsOf(const MapFrame& frame, const ContourResult& result) {
    return {std::min(frame.valueMin, result.levels.front()), std::max(frame.valueMax, result.levels.back())};
}
NumberForm NumberFormOf(const ContourResult& result, const LegendLimits& limits) {
    return LevelNumberForm(result.levels, limits.lower, limits.upper);
}

// One colour per band, band k from boundary k to k + 1: the legend's
// boundaries are the value range's ends with the levels between them.
void PrepareColorScale(const MapFrame& frame, const ContourResult& result, const LegendLimits& limits,
                       const MapStyle& options) {
    const int bands = static_cast<int>(result.levels.size()) + 1;
    RequireIsolith(ContourColorScaleCreate(), "ContourColorScaleCreate");
    RequireIsolith(ContourColorScaleSetColorCount(bands), "ContourColorScaleSetColorCount");
    if (!options.colors.empty()) {
        std::vector<ColorRef> colors = options.colors;
        if (static_cast<int>(colors.size()) != bands) {
            ColorRamp given{"colors", "", {}};
            for (ColorRef c : options.colors)
                given.anchors.push_back((c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF));
            colors = SampleRamp(given, bands);
        }
        for (int k = 0; k < bands; ++k)
            RequireIsolith(ContourColorScaleSetColor(k, colors[k]), "ContourColorScaleSetColor");
    } else if (const ColorRamp* ramp = FindRamp(options.ramp)) {
        std::vector<ColorRef> colors = SampleRamp(*ramp, bands);
        const bool turnsAtZero = options.ramp == "terrain" && frame.valueMin < 0.0 && frame.valueMax > 0.0;
        if (options.center || turnsAtZero) {
            // Bands below the centre: those whose upper level lies at or
            // below it.
            const double centre = options.center.value_or(0.0);
            const int below = static_cast<int>(std::upper_bound(result.levels.begin(), result.levels.end(), centre) -
                                               result.levels.begin());
            colors = SampleAroundCentre(*ramp, bands, below);
        }
        for (int k = 0; k < bands; ++k)
            RequireIsolith(ContourColorScaleSetColor(k, colors[k]), "ContourColorScaleSetColor");
    }
    RequireIsolith(ContourColorScaleSetLimits(limits.lower, limits.upper), "ContourColorScaleSetLimits");
    for (int k = 1; k < bands; ++k)
        RequireIsolith(ContourColorScaleSetColorValue(k, result.levels[k - 1]), "ContourColorScaleSetColorValue");
    ContourColorScaleSetDecimalPlace(options.legendDecimals.value_or(NumberFormOf(result, limits).places));
    if (!options.legendSuffix.empty()) ContourColorScaleSetLabelSuffix(options.legendSuffix.c_str());
    // Every level named where it has room; uneven levels get boxes of one
    // height, so that no band shrinks to a few pixels.
    RequireIsolith(IsolithLegendSetLevelLabels(options.legendLevelLabels ? 1 : 0), "IsolithLegendSetLevelLabels");
    const bool equalBoxes = options.equalBoxes.value_or(!LevelsAreEven(result.levels));
    RequireIsolith(IsolithLegendSetEqualBoxes(equalBoxes ? 1 : 0), "IsolithLegendSetEqualBoxes");
    if (!options.legendTitle.empty())
        RequireIsolith(IsolithLegendSetTitle(options.legendTitle.c_str()), "IsolithLegendSetTitle");
    ContourColorScaleSetFontHeight(FontHeight(options));
    // A map of lines alone has no band colours to explain. The legend
    // widens the right margin and stands right of the axes.
    const bool legend = options.legend && options.fill;
    ContourColorScaleVisible(legend ? 1 : 0);
    if (legend) RequireIsolith(ContourColorScaleDraw(), "ContourColorScaleDraw");
}

void DrawBackground(const MapFrame& frame, const MapStyle& options) {
    if (options.background.empty()) return;
    if (ContourBitmapLoad(options.background.c_str()) != 0)
        throw MapError(options.background + ": cannot load the background image (a .png or .jpg file)");
    std::array<double, 8> ref{};
    if (options.backgroundRef) {
        ref = *options.backgroundRef;
    } else {
        std::optional<ImageSize> size = ReadImageSize(options.background);
        if (!size) throw MapError(options.background + ": cannot read the image size; give --background-ref");
        ref = {0, 0, frame.xMin, frame.yMax, double(size->width), double(size->height), frame.xMax, frame.yMin};
    }
    auto pixel = [](double v) { return static_cast<int>(std::clamp(std::round(v), -1e9, 1e9)); };
    RequireIsolith(ContourBitmapSetLocate(pixel(ref[0]), pixel(ref[1]), pixel(ref[4]), pixel(ref[5]), ref[2], ref[3],
                                          ref[6], ref[7]),
                   "ContourBitmapSetLocate");
    RequireIsolith(ContourBitmapDraw(), "ContourBitmapDraw");
}

// What is drawn between the two calls goes through the transparent layer
// and is blended onto the picture at the given opacity; without one, it is
// drawn directly.
class Translucent {
public:
    explicit Translucent(std::optional<double> opacity) : opacity_(opacity) {
        if (opacity_ && ContourCreateTransparentLayer() <= 0)
            throw MapError("isolith: ContourCreateTransparentLayer failed");
    }
    void Blend() {
        if (opacity_)
            RequireIsolith(ContourDrawTransparentLayer(static_cast<int>(std::lround(*opacity_ * 255.0))),
                           "ContourDrawTransparentLayer");
    }

private:
    std::optional<double> opacity_;
};

void DrawBands(const ContourResult& result, const BandRegionSource& regions, const MapStyle& options) {
    Translucent layer(options.fillOpacity);
    // Where the data have holes, each band is painted as its region and the
    // holes are left unpainted: a background image shows through them, and
    // an island of data inside a hole keeps its bands, which the stacked
    // painting below covers with the floor polygon that the engine places
    // after the hole. Without holes the stacked painting paints nothing
    // over what lies outside the bands, so it gives the same picture, and
    // faster.
    const bool holes = std::any_of(result.polygons.begin(), result.polygons.end(),
                                   [](const BandPolygon& p) { return p.band == kNoDataBand; });
    if (holes) {
        PaintBandRegions(regions());
    } else {
        // Polygons are painted in the engine's order, each over those before it.
        for (const BandPolygon& polygon : result.polygons) {
            RequireIsolith(ContourCanvasSetPolygonColorIndex(polygon.band), "ContourCanvasSetPolygonColorIndex");
            RequireIsolith(ContourCanvasDrawPolygonContour(static_cast<int>(polygon.points.size()),
                                                           polygon.points.x.data(), polygon.points.y.data()),
                           "ContourCanvasDrawPolygonContour");
        }
    }
    layer.Blend();
}

void DrawLines(const ContourResult& result, const LegendLimits& limits, const MapStyle& options) {
    Translucent layer(options.lineOpacity);
    RequireIsolith(ContourCanvasSetLineColor(options.lineColor), "ContourCanvasSetLineColor");
    RequireIsolith(ContourCanvasSetLineWidth(options.lineWidth), "ContourCanvasSetLineWidth");
    RequireIsolith(ContourCanvasSetTextColor(options.lineColor), "ContourCanvasSetTextColor");
    RequireIsolith(ContourLabelSetTransparent(options.labelBoxes ? 0 : 1), "ContourLabelSetTransparent");
    if (!options.labelSuffix.empty()) ContourCanvasSetLabelSuffix(options.labelSuffix.c_str());
    if (options.labels)
        RequireIsolith(ContourCanvasSetLabelDistances(20, options.labelSpacing), "ContourCanvasSetLabelDistances");
    else
        RequireIsolith(ContourCanvasSetLabelDistances(kNoLabelDistance, kNoLabelDistance),
                       "ContourCanvasSetLabelDistances");
    // The labels write their levels in the legend's form, unless the host
    // fixed their decimals.
    const NumberForm form = NumberFormOf(result, limits);
    RequireIsolith(IsolithLabelSetDecimals(options.labelDecimals.value_or(form.places)), "IsolithLabelSetDecimals");
    RequireIsolith(IsolithLabelSetGeneralForm(form.general && !options.labelDecimals ? 1 : 0),
                   "IsolithLabelSetGeneralForm");
    if (options.labelHalo) {
        const LabelHalo halo = HaloFor(options.lineColor, FontHeight(options, kLabelHeight));
        RequireIsolith(IsolithLabelSetHalo(halo.width, halo.color), "IsolithLabelSetHalo");
    }
    // All pieces in one pass, so that their labels can keep clear of each
    // other and of every line.
    RequireIsolith(IsolithLabelSetKeepClear(options.keepClear ? 1 : 0), "IsolithLabelSetKeepClear");
    std::vector<int> counts;
    std::vector<double> xs, ys, levels;
    for (const IsolinePiece& piece : result.lines) {
        counts.push_back(static_cast<int>(piece.points.size()));
        xs.insert(xs.end(), piece.points.x.begin(), piece.points.x.end());
        ys.insert(ys.end(), piece.points.y.begin(), piece.points.y.end());
        levels.push_back(piece.level);
    }
    if (xs.size() > static_cast<std::size_t>(INT_MAX)) throw MapError("isolith: too many isoline vertices to draw");
    RequireIsolith(
        IsolithCanvasDrawContours(static_cast<int>(counts.size()), counts.data(), xs.data(), ys.data(), levels.data()),
        "IsolithCanvasDrawContours");
    layer.Blend();
}

}  // namespace

void DrawMap(const MapFrame& frame, const ContourResult& result, const BandRegionSource& regions,
             const MapStyle& options, PictureKind kind, const std::string& file) {
    // Nothing an earlier picture set (on this working object or by the host
    // that holds it) may show through.
    if (IsolithPictureReset() != 0) throw MapError("isolith has no working object to draw on (ContourCreate)");
    RequireIsolith(ContourCanvasCreate(), "ContourCanvasCreate");
    RequireIsolith(ContourCanvasSetSize(options.width, options.height), "ContourCanvasSetSize");
    RequireIsolith(ContourCanvasSetXYRate(options.keepAspect ? 1 : 0), "ContourCanvasSetXYRate");
    RequireIsolith(ContourCanvasSetLimits(frame.xMin, frame.yMin, frame.xMax, frame.yMax), "ContourCanvasSetLimits");
    // Memory drawing clears the margins, so they are added after it.
    RequireIsolith(ContourCanvasMemoryDraw(), "ContourCanvasMemoryDraw");
    RequireIsolith(ContourCanvasAddMargins(kPadding, kPadding, kPadding, kPadding), "ContourCanvasAddMargins");
    RequireIsolith(ContourCanvasSetFontHeight(FontHeight(options, kLabelHeight)), "ContourCanvasSetFontHeight");

    // The legend's span also decides the form of the labels' numbers.
    const LegendLimits limits = LegendLimitsOf(frame, result);
    PrepareAxes(frame, options);
    PrepareColorScale(frame, result, limits, options);
    DrawBackground(frame, options);
    if (options.fill) DrawBands(result, regions, options);
    if (options.lines) DrawLines(result, limits, options);
    if (!options.axes.empty()) {
        // The axes draw in the canvas's line colour and width.
        RequireIsolith(ContourCanvasSetLineColor(kAxisColor), "ContourCanvasSetLineColor");
        RequireIsolith(ContourCanvasSetLineWidth(1), "ContourCanvasSetLineWidth");
        RequireIsolith(ContourAxisSimpleDraw(), "ContourAxisSimpleDraw");
    }

    // The write exports answer -1 unless a complete file was written; reading
    // the size back also catches a picture of other dimensions.
    if (kind == PictureKind::kPng)
        RequireIsolith(ContourCanvasWriteToPNG(file.c_str()), "ContourCanvasWriteToPNG");
    else
        RequireIsolith(ContourCanvasWriteToJPG(file.c_str()), "ContourCanvasWriteToJPG");
    std::optional<ImageSize> written = ReadImageSize(file);
    if (!written || !(*written == ImageSize{options.width, options.height}))
        throw MapError("isolith: no picture of " + std::to_string(options.width) + " x " +
                       std::to_string(options.height) + " pixels was written");
}

}  // namespace mapcore
