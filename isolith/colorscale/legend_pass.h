#pragma once

namespace isolith {

class GCanvas;
class GColorScale;

// One run over the legend. The measuring run (draw false) computes the column
// from the canvas and stores legend top and height; the drawing run (draw
// true) takes them, and the left edge, from the colour scale. Both select the
// legend font, measure every text and store the legend width; only the
// drawing run paints.
void LegendPass(GColorScale& scale, GCanvas& canvas, bool draw);

// The whole legend: measure, widen the canvas's right margin by the legend
// width, place the legend just right of the world limits, draw. Does nothing
// unless the colour scale is visible (exactly 1).
void DrawLegend(GColorScale& scale, GCanvas& canvas);

}  // namespace isolith
