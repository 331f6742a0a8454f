// A whole contour map as a host draws it: the engine's polygons filled in
// colour-scale colours by band, then its labelled lines, painted off screen
// and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "isolith/canvas/canvas.h"
#include "isolith/colorscale/color_scale.h"
#include "isolith/session/polygon_color.h"
#include "isolith/session/working_object.h"
#include "picture.h"

namespace isolith {
namespace {

using namespace isolith::testing;

constexpr int kNodes = 7;  // nodes at 0, 1, ... 6 on both axes
constexpr int kPixelsPerUnit = 20;
constexpr int kBands = 5;
// The first level is the grid minimum, so the lowest band covers the grid.
const double kLevels[] = {-8, 2, 5, 8};
const gdi::COLORREF kBandColors[kBands] = {0x202020, 0x00C0FF, 0x40C040, 0xC08000, 0x8000C0};

// A hill on 0..6 x 0..6, highest (10) at (3, 3). Its value is a sum of a
// function of x and one of y, so interpolating between the nodes of a cell
// is linear and the engine's contour segments follow it exactly.
double Hill(double x, double y) {
    return 10 - ((x - 3) * (x - 3) + (y - 3) * (y - 3));
}

// The value between the nodes, as the contours see it.
double Interpolated(double x, double y) {
    const int i = std::min(static_cast<int>(x), kNodes - 2);
    const int j = std::min(static_cast<int>(y), kNodes - 2);
    const double fx = x - i, fy = y - j;
    return (1 - fx) * (1 - fy) * Hill(i, j) + fx * (1 - fy) * Hill(i + 1, j) + (1 - fx) * fy * Hill(i, j + 1) +
           fx * fy * Hill(i + 1, j + 1);
}

int BandOf(double value) {
    int band = 0;
    for (double level : kLevels) band += value > level;
    return band;
}

TEST(ContourMap, EachBandsColorCoversItsPixels) {
    GContourPolygon object;
    std::vector<double> xs, ys, zs;
    for (int i = 0; i < kNodes; ++i) {
        xs.push_back(i);
        ys.push_back(i);
    }
    for (int j = 0; j < kNodes; ++j)
        for (int i = 0; i < kNodes; ++i) zs.push_back(Hill(i, j));
    ASSERT_EQ(object.SetGrid(kNodes, kNodes, xs.data(), ys.data(), zs.data(), nullptr), 0);
    const int polygons = object.CalculateContours(4, kLevels);
    ASSERT_GT(polygons, 0);

    const int size = (kNodes - 1) * kPixelsPerUnit;
    object.canvas = std::make_unique<GCanvas>();
    GCanvas& canvas = *object.canvas;
    StartPicture(canvas, size, size);
    canvas.SetLimits(0, 0, kNodes - 1, kNodes - 1);
    object.colorScale = std::make_unique<GColorScale>();
    for (int band = 0; band < kBands; ++band) object.colorScale->SetColor(band, kBandColors[band]);

    std::vector<double> vx, vy;
    for (int p = 0; p < polygons; ++p) {
        int n = 0;
        double level = 0;
        ASSERT_GT(object.GetContourParameter(p, &n, &level), 0);
        vx.resize(static_cast<std::size_t>(n));
        vy.resize(static_cast<std::size_t>(n));
        object.GetContourVertices(p, &n, vx.data(), vy.data());
        ASSERT_EQ(SetPolygonColorIndex(object, object.GetContourBand(p)), 0);
        canvas.FillPolygon(n, vx.data(), vy.data());
    }
    canvas.SetLineColor(kBlack);
    for (int p = 0; p < object.PolylinesCount(); ++p) {
        int n = 0;
        double level = 0;
        object.GetPolylineParameter(p, &n, &level);
        vx.resize(static_cast<std::size_t>(n));
        vy.resize(static_cast<std::size_t>(n));
        object.GetPolylineVertices(p, &n, vx.data(), vy.data());
        canvas.SetLabelValue(level);
        canvas.DrawContour(n, vx.data(), vy.data());
    }

    const Picture picture = Snapshot(canvas);
    ASSERT_EQ(picture.width, size);
    int tested = 0, matching = 0, otherBand = 0;
    int seen[kBands] = {};
    for (int py = 1; py < size - 1; ++py) {
        for (int px = 1; px < size - 1; ++px) {
            const double value = Interpolated(canvas.CoordinateX(px), canvas.CoordinateY(py));
            bool nearLine = false;
            for (double level : kLevels) nearLine |= std::fabs(value - level) < 0.5;
            if (nearLine) continue;
            const int band = BandOf(value);
            const gdi::COLORREF color = picture.At(px, py);
            ++tested;
            ++seen[band];
            matching += color == kBandColors[band];
            for (int other = 0; other < kBands; ++other) otherBand += other != band && color == kBandColors[other];
        }
    }
    for (int band = 1; band < kBands; ++band) EXPECT_GT(seen[band], 50) << "band " << band;
    EXPECT_EQ(otherBand, 0);
    // The rest is label text over its band.
    EXPECT_GT(matching, tested * 95 / 100);
}

}  // namespace
}  // namespace isolith
