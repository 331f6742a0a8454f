/*
 * isolith_map_style.h: the map style of isolith_map.h as a C++ host holds it,
 * with owning strings and optional settings, and its C form for
 * IsolithMapDraw. Header-only: nothing here calls the library. Plain data;
 * any thread may use its own copies.
 */
#ifndef ISOLITH_MAP_STYLE_H
#define ISOLITH_MAP_STYLE_H

#ifndef __cplusplus
#error "isolith_map_style.h is for C++ hosts; C hosts fill the IsolithMapStyle of isolith_map.h"
#endif

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "isolith_map.h"

namespace isolith_map {

constexpr IsolithColor MakeColorRef(int red, int green, int blue) {
    return static_cast<IsolithColor>(red) | static_cast<IsolithColor>(green) << 8 |
           static_cast<IsolithColor>(blue) << 16;
}

// The defaults are those of IsolithMapStyleInit.
struct MapStyle {
    int width = 900, height = 700;
    std::string ramp = "viridis";
    // The band colours themselves when there are as many as bands, else the
    // anchors of a ramp through them; empty: the ramp's.
    std::vector<IsolithColor> colors;
    // Where a diverging ramp has its middle and terrain its coast; without it
    // terrain turns at 0 when the values cross it.
    std::optional<double> center;
    bool fill = true, lines = true, labels = true, legend = true;
    bool labelBoxes = false, gridLines = false, keepAspect = true;
    std::string labelSuffix, legendSuffix, legendTitle;
    int labelSpacing = 250;
    IsolithColor lineColor = MakeColorRef(40, 40, 40);
    int lineWidth = 1;
    std::optional<double> lineOpacity;  // 0 to 1: lines through the transparent layer
    std::optional<double> fillOpacity;  // 0 to 1: bands through it, over a background
    std::vector<std::string> axes = {"left", "bottom"};
    std::string xTitle, yTitle;
    std::optional<int> fontHeight;
    std::string background;
    std::optional<std::array<double, 8>> backgroundRef;  // px1 py1 wx1 wy1 px2 py2 wx2 wy2
    // Labels and legend in detail; unset numbers: what the levels or the
    // round ticks need, and equal boxes for uneven levels.
    bool keepClear = true, legendLevelLabels = true;
    std::optional<int> labelDecimals, legendDecimals, xDecimals, yDecimals;
    std::optional<bool> equalBoxes;
    // Labels over a halo of white round dark lines (black round light ones),
    // so that they read on every band.
    bool labelHalo = true;
};

// The C form of a style. It points into the style it was made from, so it
// is used while that style lives and is unchanged.
class CStyle {
public:
    explicit CStyle(const MapStyle& style) {
        for (const std::string& side : style.axes) axes_ += (axes_.empty() ? "" : ",") + side;
        c_.width = style.width;
        c_.height = style.height;
        c_.ramp = style.ramp.c_str();
        c_.fill = style.fill;
        c_.lines = style.lines;
        c_.labels = style.labels;
        c_.legend = style.legend;
        c_.labelBoxes = style.labelBoxes;
        c_.gridLines = style.gridLines;
        c_.keepAspect = style.keepAspect;
        c_.labelSuffix = style.labelSuffix.c_str();
        c_.legendSuffix = style.legendSuffix.c_str();
        c_.labelSpacing = style.labelSpacing;
        c_.lineColor = style.lineColor;
        c_.lineWidth = style.lineWidth;
        c_.lineOpacity = style.lineOpacity.value_or(-1.0);
        c_.fillOpacity = style.fillOpacity.value_or(-1.0);
        c_.axes = axes_.c_str();
        c_.xTitle = style.xTitle.c_str();
        c_.yTitle = style.yTitle.c_str();
        c_.fontHeight = style.fontHeight.value_or(0);
        c_.background = style.background.c_str();
        c_.backgroundRefGiven = style.backgroundRef ? 1 : 0;
        if (style.backgroundRef)
            for (std::size_t k = 0; k < 8; ++k) c_.backgroundRef[k] = (*style.backgroundRef)[k];
        c_.colors = style.colors.data();
        c_.colorCount = static_cast<int>(style.colors.size());
        c_.centerGiven = style.center ? 1 : 0;
        c_.center = style.center.value_or(0.0);
        c_.legendTitle = style.legendTitle.c_str();
        c_.keepClear = style.keepClear;
        c_.labelDecimals = style.labelDecimals.value_or(-1);
        c_.legendDecimals = style.legendDecimals.value_or(-1);
        c_.legendLevelLabels = style.legendLevelLabels;
        c_.equalBoxes = style.equalBoxes ? (*style.equalBoxes ? 1 : 0) : -1;
        c_.xDecimals = style.xDecimals.value_or(-1);
        c_.yDecimals = style.yDecimals.value_or(-1);
        c_.labelHalo = style.labelHalo;
    }
    CStyle(const CStyle&) = delete;
    CStyle& operator=(const CStyle&) = delete;

    const IsolithMapStyle* get() const { return &c_; }

private:
    std::string axes_;
    IsolithMapStyle c_{};
};

}  // namespace isolith_map

#endif /* ISOLITH_MAP_STYLE_H */
