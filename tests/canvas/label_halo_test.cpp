// Halos round contour labels: the text over copies of itself in the halo
// colour, inside the label's box, which grows to hold them. The pictures
// are read back through the graphics layer, the boxes rasterised on their
// own, so the checks do not lean on the drawing's own geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "picture.h"

namespace isolith {
namespace {

using namespace isolith::testing;

// Lines in red with blue labels on a black fill; halos in green.
constexpr gdi::COLORREF kLine = kRed;
constexpr gdi::COLORREF kText = kBlue;
constexpr gdi::COLORREF kHalo = kGreen;

struct Style {
    int haloWidth = -1;  // -1: never set
    bool boxed = false;
    bool keepClear = false;
};

// Lines in world units (one pixel each) with one value per line.
struct Scene {
    int width = 0, height = 0;
    std::vector<int> counts;
    std::vector<double> xs, ys, values;

    void Add(double (*y)(double x), double value) {
        counts.push_back(0);
        for (int x = 0; x <= width - 20; ++x) {
            xs.push_back(x + 10);
            ys.push_back(y(x));
            ++counts.back();
        }
        values.push_back(value);
    }
    int Lines() const { return static_cast<int>(counts.size()); }
};

// One level line across a 240 x 60 picture, at y = 30.
Scene OneLine() {
    Scene scene{240, 60, {}, {}, {}, {}};
    scene.Add([](double) { return 30.0; }, 7.25);
    return scene;
}

// Five lines 4 pixels apart on the left, fanning out to 52 apart on the
// right of a 420 x 240 picture: labels kept clear crowd where the fan
// first has room for them.
Scene Fan() {
    Scene scene{420, 240, {}, {}, {}, {}};
    scene.Add([](double) { return 20.0; }, 100);
    scene.Add([](double x) { return 20.0 + (4 + 0.12 * x); }, 200);
    scene.Add([](double x) { return 20.0 + 2 * (4 + 0.12 * x); }, 300);
    scene.Add([](double x) { return 20.0 + 3 * (4 + 0.12 * x); }, 400);
    scene.Add([](double x) { return 20.0 + 4 * (4 + 0.12 * x); }, 500);
    return scene;
}

void Prepare(GCanvas& canvas, const Scene& scene, const Style& style) {
    StartPicture(canvas, scene.width, scene.height);
    const int xs[4] = {0, scene.width, scene.width, 0};
    const int ys[4] = {0, 0, scene.height, scene.height};
    canvas.SetLineColor(kBlack);
    canvas.SetFillColor(kBlack);
    canvas.FillPixelPolygon(xs, ys, 4);
    canvas.SetLineColor(kLine);
    canvas.SetTextColor(kText);
    canvas.SetLabelDistances(20, 100);
    if (style.haloWidth >= 0) {
        EXPECT_TRUE(canvas.SetLabelHalo(style.haloWidth, kHalo));
    }
    if (style.boxed) canvas.SetLabelTransparent(0);
    canvas.SetLabelKeepClear(style.keepClear);
}

Picture Draw(const Scene& scene, const Style& style) {
    GCanvas canvas;
    Prepare(canvas, scene, style);
    EXPECT_TRUE(
        canvas.DrawContours(scene.Lines(), scene.counts.data(), scene.xs.data(), scene.ys.data(), scene.values.data()));
    return Snapshot(canvas);
}

// Where the labels go and the size of their boxes, as the drawing places
// them: all lines together when kept clear, else line by line.
std::vector<GCanvas::ClearLabel> Labels(const Scene& scene, const Style& style) {
    GCanvas canvas;
    Prepare(canvas, scene, style);
    if (style.keepClear)
        return canvas.PlanClearLabels(scene.Lines(), scene.counts.data(), scene.xs.data(), scene.ys.data(),
                                      scene.values.data());
    std::vector<GCanvas::ClearLabel> labels;
    std::size_t offset = 0;
    for (int p = 0; p < scene.Lines(); ++p) {
        canvas.SetLabelValue(scene.values[p]);
        const std::string text = canvas.FormatLabel();
        int w = 0, h = 0;
        canvas.MeasureTextWithFont(text.c_str(), w, h);
        const int grow = style.boxed ? 0 : 2 * std::max(style.haloWidth, 0);
        for (const auto& spot : canvas.FindLabelSpots(scene.counts[p], scene.xs.data() + offset,
                                                      scene.ys.data() + offset, w + grow, h + grow))
            labels.push_back({p, spot, w + grow, h + grow, text});
        offset += static_cast<std::size_t>(scene.counts[p]);
    }
    return labels;
}

using PixelSet = std::set<std::pair<int, int>>;

// The pixels of a label's box, and those within one pixel of it.
PixelSet BoxPixels(const Scene& scene, const GCanvas::ClearLabel& label, bool grown) {
    GCanvas scratch;
    StartPicture(scratch, scene.width, scene.height);
    const auto corners =
        RotatedRectangle(label.spot.x0, label.spot.y0, label.spot.angle, label.width, label.height - 1);
    const int xs[4] = {corners[0].x, corners[1].x, corners[2].x, corners[3].x};
    const int ys[4] = {corners[0].y, corners[1].y, corners[2].y, corners[3].y};
    scratch.SetLineColor(kRed);
    scratch.SetFillColor(kRed);
    scratch.FillPixelPolygon(xs, ys, 4);
    const Picture p = Snapshot(scratch);
    PixelSet pixels;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.At(x, y) == kRed)
                for (int dy = grown ? -1 : 0; dy <= (grown ? 1 : 0); ++dy)
                    for (int dx = grown ? -1 : 0; dx <= (grown ? 1 : 0); ++dx) pixels.insert({x + dx, y + dy});
    return pixels;
}

// Label ink (text and halo, blended into the fill) is every pixel that is
// neither the fill nor the line.
bool IsInk(gdi::COLORREF c) {
    return c != kBlack && c != kLine;
}

TEST(LabelHalo, HaloSurroundsEachLabelInsideItsBox) {
    const struct {
        const char* name;
        Scene scene;
        Style style;
    } cases[] = {
        {"one line, width 1", OneLine(), {1, false, false}},
        {"one line, width 3", OneLine(), {3, false, false}},
        {"one line kept clear, width 2", OneLine(), {2, false, true}},
        {"fan kept clear, width 4", Fan(), {4, false, true}},
    };
    for (const auto& c : cases) {
        const Picture picture = Draw(c.scene, c.style);
        const std::vector<GCanvas::ClearLabel> labels = Labels(c.scene, c.style);
        ASSERT_FALSE(labels.empty()) << c.name;
        std::vector<PixelSet> boxes, near;
        for (const auto& label : labels) {
            boxes.push_back(BoxPixels(c.scene, label, false));
            near.push_back(BoxPixels(c.scene, label, true));
            int halo = 0;
            for (const auto& [x, y] : boxes.back()) halo += picture.At(x, y) == kHalo;
            EXPECT_GT(halo, 10 * c.style.haloWidth) << c.name << ": " << label.text;
        }
        // Each pixel of ink lies at (or, by the rounding of turned text, just
        // beside) the box of exactly one label: no halo reaches another's.
        int stray = 0, shared = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                if (!IsInk(picture.At(x, y))) continue;
                int owners = 0;
                for (const PixelSet& box : near) owners += box.count({x, y}) > 0 ? 1 : 0;
                stray += owners == 0 ? 1 : 0;
                shared += owners > 1 ? 1 : 0;
            }
        EXPECT_EQ(stray, 0) << c.name;
        EXPECT_EQ(shared, 0) << c.name;
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b)
                for (const auto& pixel : boxes[a]) EXPECT_EQ(boxes[b].count(pixel), 0u) << c.name;
    }
}

// The line stops short of the halo: the gap cut into it is the text's
// width and the halo on either side.
TEST(LabelHalo, LineStopsShortOfTheHalo) {
    const Scene scene = OneLine();
    for (int width : {0, 1, 3}) {
        const Style style{width, false, false};
        const Picture picture = Draw(scene, style);
        const std::vector<GCanvas::ClearLabel> labels = Labels(scene, style);
        ASSERT_FALSE(labels.empty()) << width;
        for (const auto& label : labels) {
            int line = 0;
            for (int x = label.spot.x0; x < label.spot.x0 + label.width; ++x) line += picture.At(x, 30) == kLine;
            EXPECT_EQ(line, 0) << width;
            EXPECT_EQ(picture.At(label.spot.x0 - 2, 30), kLine) << width;
            EXPECT_EQ(picture.At(label.spot.x0 + label.width + 1, 30), kLine) << width;
        }
    }
}

// Width 0, and any halo on boxed labels, draw what labels without a halo
// always drew; a halo itself changes the picture.
TEST(LabelHalo, OffDrawsThePixelsOfLabelsWithoutHalo) {
    const struct {
        const char* name;
        Style halo, plain;
        bool same;
    } cases[] = {
        {"width 0", {0, false, false}, {-1, false, false}, true},
        {"width 0 kept clear", {0, false, true}, {-1, false, true}, true},
        {"boxed", {4, true, false}, {-1, true, false}, true},
        {"boxed kept clear", {4, true, true}, {-1, true, true}, true},
        {"width 1", {1, false, false}, {-1, false, false}, false},
        {"width 1 kept clear", {1, false, true}, {-1, false, true}, false},
    };
    const Scene fan = Fan();
    for (const auto& c : cases) {
        const Picture halo = Draw(fan, c.halo);
        EXPECT_EQ(halo.pixels == Draw(fan, c.plain).pixels, c.same) << c.name;
        EXPECT_EQ(halo.Count(kHalo) == 0, c.same) << c.name;
    }
}

TEST(LabelHalo, WidthsAndColoursOutOfRangeAreRefused) {
    const Scene scene = OneLine();
    auto drawAfter = [&](int width, gdi::COLORREF color, bool accepted) {
        GCanvas canvas;
        Prepare(canvas, scene, {2, false, false});
        EXPECT_EQ(canvas.SetLabelHalo(width, color), accepted) << width << " " << color;
        canvas.DrawContours(scene.Lines(), scene.counts.data(), scene.xs.data(), scene.ys.data(), scene.values.data());
        return Snapshot(canvas).pixels;
    };
    const std::vector<gdi::COLORREF> two = Draw(scene, {2, false, false}).pixels;
    const struct {
        int width;
        gdi::COLORREF color;
    } refused[] = {{-1, kHalo}, {9, kHalo}, {INT_MIN, kHalo}, {INT_MAX, kHalo}, {1, 0x1000000}, {1, 0xFFFFFFFF}};
    for (const auto& r : refused) EXPECT_EQ(drawAfter(r.width, r.color, false), two) << r.width;
    EXPECT_NE(drawAfter(GCanvas::kMaxLabelHaloWidth, kHalo, true), two);
}

}  // namespace
}  // namespace isolith
