#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "isolith/canvas/canvas.h"
#include "isolith/canvas/label_layout.h"
#include "isolith/canvas/pixel_math.h"
#include "isolith/canvas/vertex_counts.h"

namespace isolith {

namespace {

constexpr int kLabelledMinimum = 7;  // shorter lines get no labels, as when drawn one by one

// A pixel position within the range the drawing saturates to; NaN, as there,
// goes to 0. Arc lengths along the line then stay finite and exact enough
// for the placement's steps.
double SaturatedPixel(double value) {
    if (std::isnan(value)) return 0.0;
    return std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
}

// The label of one value: its text and measured size, shared by all lines of
// that value.
struct ValueLabel {
    double value = 0.0;
    std::string text;
    LabelSize size;
};

}  // namespace

bool GCanvas::SetLabelKeepClear(int flag) {
    if (flag != 0 && flag != 1) return false;
    labelKeepClear = flag == 1;
    return true;
}

bool GCanvas::DrawContours(int lines, const int* counts, const double* xs, const double* ys, const double* values) {
    if (lines == 0) return true;
    const std::optional<int> total = VertexTotal(lines, counts, 0);
    if (!total || !values || (*total > 0 && (!xs || !ys))) return false;
    if (labelKeepClear) {
        DrawClearContours(lines, counts, xs, ys, values);
        return true;
    }
    std::size_t offset = 0;
    for (int p = 0; p < lines; ++p) {
        SetLabelValue(values[p]);
        DrawContour(counts[p], xs + offset, ys + offset);
        offset += static_cast<std::size_t>(counts[p]);
    }
    return true;
}

// The lines as they will be drawn, in pixels, and the label of each: texts
// are formatted and measured once per run of lines of one value.
std::vector<GCanvas::ClearLabel> GCanvas::PlanClearLabels(int lines, const int* counts, const double* xs,
                                                          const double* ys, const double* values) {
    std::vector<ClearLabel> result;
    if (!dc || lines < 1) return result;
    std::vector<PixelLine> pixelLines(static_cast<std::size_t>(lines));
    std::vector<LabelSize> sizes(static_cast<std::size_t>(lines));
    std::vector<std::size_t> labelOf(static_cast<std::size_t>(lines));
    std::vector<ValueLabel> labels;
    std::size_t offset = 0;
    for (int p = 0; p < lines; ++p) {
        const int n = counts[p];
        PixelLine& line = pixelLines[p];
        line.x.resize(static_cast<std::size_t>(n));
        line.y.resize(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            line.x[k] = SaturatedPixel(ExactPixelX(xs[offset + k]));
            line.y[k] = SaturatedPixel(ExactPixelY(ys[offset + k]));
        }
        offset += static_cast<std::size_t>(n);

        if (labels.empty() || !(labels.back().value == values[p])) {
            SetLabelValue(values[p]);
            ValueLabel label{values[p], FormatLabel(), {}};
            MeasureLabel(label.text, label.size.width, label.size.height);
            labels.push_back(std::move(label));
        }
        labelOf[p] = labels.size() - 1;
        if (n >= kLabelledMinimum) sizes[p] = labels.back().size;
    }
    SetLabelValue(values[lines - 1]);

    // Labels stay inside the limits and on the surface: limits far beyond the
    // surface would otherwise have the placement walk lines nobody sees.
    const PixelRect limits = GetLimitsPixelRect();
    const double left = std::max(limits.left, 0), top = std::max(limits.top, 0);
    const double right = std::min(limits.right, width - 1), bottom = std::min(limits.bottom, height - 1);
    const LabelSpacing spacing{static_cast<double>(labelFirstDistance), static_cast<double>(labelSpacing)};
    for (const PlacedLabel& placed : PlaceClearLabels(pixelLines, sizes, spacing, left, top, right, bottom)) {
        const TurnedBox& box = placed.box;
        const ValueLabel& label = labels[labelOf[placed.line]];
        // The text's top-left corner: half the box back along the baseline and
        // half up across it.
        const double angle = std::atan2(-box.uy, box.ux);
        const LabelSpot spot{placed.firstVertex,
                             placed.lastVertex,
                             SaturatingTrunc(box.cx - box.halfWidth * box.ux - box.halfHeight * box.AcrossX()),
                             SaturatingTrunc(box.cy - box.halfWidth * box.uy - box.halfHeight * box.AcrossY()),
                             angle,
                             RadiansToDegrees(angle)};
        result.push_back({placed.line, spot, label.size.width, label.size.height, label.text});
    }
    return result;
}

void GCanvas::DrawClearContours(int lines, const int* counts, const double* xs, const double* ys,
                                const double* values) {
    if (!dc || lines < 1) return;
    const std::vector<ClearLabel> labels = PlanClearLabels(lines, counts, xs, ys, values);
    const int oldMode = gdi::SetBkMode(dc, gdi::TRANSPARENT);
    // A box crosses no line but its own, so each line is clipped to the
    // limits less its own labels' boxes only; the many lines without labels
    // share the plain limits, which keeps the clip simple for them.
    ClipToLimits();
    std::size_t next = 0;
    std::size_t offset = 0;
    for (int p = 0; p < lines; ++p) {
        const bool labelled = next < labels.size() && labels[next].line == p;
        if (labelled) {
            SetClipRegion(LimitsRegion());
            for (; next < labels.size() && labels[next].line == p; ++next)
                PaintLabel(labels[next].spot, labels[next].width, labels[next].height, labels[next].text);
            gdi::SelectClipRgn(dc, clipRegion);
        }
        DrawPolyline(counts[p], xs + offset, ys + offset);
        offset += static_cast<std::size_t>(counts[p]);
        if (labelled) {
            DeleteClipRegion();
            ClipToLimits();
        }
    }
    ClearClip();
    SetTextAngle(0);
    gdi::SetBkMode(dc, oldMode);
}

}  // namespace isolith
