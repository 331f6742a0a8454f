// Labels that keep clear: placed for all lines of one drawing call, no two
// boxes share a pixel, each stays inside the limits and crosses no other
// line. The boxes and lines are rasterised by the graphics layer on their own,
// so the checks do not lean on the placement's own geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "isolith/canvas/canvas.h"
#include "isolith/canvas/label_layout.h"
#include "isolith/session/working_object.h"
#include "picture.h"

namespace isolith {
namespace {

using namespace isolith::testing;

// Lines in world units, one value each, as a host hands them over.
struct LineSet {
    std::vector<int> counts;
    std::vector<double> xs, ys, values;

    void Add(const std::vector<double>& x, const std::vector<double>& y, double value) {
        counts.push_back(static_cast<int>(x.size()));
        xs.insert(xs.end(), x.begin(), x.end());
        ys.insert(ys.end(), y.begin(), y.end());
        values.push_back(value);
    }
    int Lines() const { return static_cast<int>(counts.size()); }
    std::vector<GCanvas::ClearLabel> Plan(GCanvas& canvas) const {
        return canvas.PlanClearLabels(Lines(), counts.data(), xs.data(), ys.data(), values.data());
    }
};

// Five lines 2 pixels apart on the left, fanning out to 42 apart on the
// right of a 420 x 200 picture: labels placed line by line stack on the left.
LineSet Fan() {
    LineSet set;
    for (int k = 0; k < 5; ++k) {
        std::vector<double> x, y;
        for (int i = 0; i <= 400; ++i) {
            x.push_back(i + 10);
            y.push_back(180 - (20 + k * (2 + 0.1 * i)));
        }
        set.Add(x, y, 100.0 * (k + 1));
    }
    return set;
}

using PixelSet = std::set<std::pair<int, int>>;

PixelSet Painted(const Picture& p, gdi::COLORREF color) {
    PixelSet pixels;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.At(x, y) == color) pixels.insert({x, y});
    return pixels;
}

// The pixels of a label box as the label drawing cuts it out of the line.
PixelSet BoxPixels(int width, int height, const GCanvas::LabelSpot& spot, int boxWidth, int boxHeight) {
    GCanvas scratch;
    StartPicture(scratch, width, height);
    const auto corners = RotatedRectangle(spot.x0, spot.y0, spot.angle, boxWidth, boxHeight - 1);
    const int xs[4] = {corners[0].x, corners[1].x, corners[2].x, corners[3].x};
    const int ys[4] = {corners[0].y, corners[1].y, corners[2].y, corners[3].y};
    scratch.SetLineColor(kRed);
    scratch.SetFillColor(kRed);
    scratch.FillPixelPolygon(xs, ys, 4);
    return Painted(Snapshot(scratch), kRed);
}

PixelSet LinePixels(int width, int height, const LineSet& set, int line) {
    GCanvas scratch;
    StartPicture(scratch, width, height);
    std::size_t offset = 0;
    for (int p = 0; p < line; ++p) offset += static_cast<std::size_t>(set.counts[p]);
    scratch.DrawPolyline(set.counts[line], set.xs.data() + offset, set.ys.data() + offset);
    return Painted(Snapshot(scratch), kBlack);
}

bool Share(const PixelSet& a, const PixelSet& b) {
    for (const auto& p : a)
        if (b.count(p)) return true;
    return false;
}

int OverlappingPairs(const std::vector<PixelSet>& boxes) {
    int pairs = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) pairs += Share(boxes[i], boxes[j]);
    return pairs;
}

// Which line each planned label belongs to is not part of the plan; the
// label's text tells, as every line of these fixtures has its own value.
int LineOfText(const LineSet& set, GCanvas& canvas, const std::string& text) {
    for (int p = 0; p < set.Lines(); ++p) {
        canvas.SetLabelValue(set.values[p]);
        if (canvas.FormatLabel() == text) return p;
    }
    return -1;
}

// Checks every rule on a plan and returns the number of labels.
int CheckPlan(const LineSet& set, int width, int height) {
    GCanvas canvas;
    StartPicture(canvas, width, height);
    const std::vector<GCanvas::ClearLabel> labels = set.Plan(canvas);
    std::vector<PixelSet> boxes;
    for (const auto& label : labels) boxes.push_back(BoxPixels(width, height, label.spot, label.width, label.height));
    EXPECT_EQ(OverlappingPairs(boxes), 0);
    std::vector<PixelSet> lines;
    for (int p = 0; p < set.Lines(); ++p) lines.push_back(LinePixels(width, height, set, p));
    const PixelRect plot = canvas.GetLimitsPixelRect();
    for (std::size_t b = 0; b < labels.size(); ++b) {
        const int own = LineOfText(set, canvas, labels[b].text);
        EXPECT_GE(own, 0);
        for (const auto& [x, y] : boxes[b]) {
            EXPECT_TRUE(plot.left <= x && x <= plot.right && plot.top <= y && y <= plot.bottom) << x << "," << y;
        }
        for (int p = 0; p < set.Lines(); ++p)
            if (p != own) {
                EXPECT_FALSE(Share(boxes[b], lines[static_cast<std::size_t>(p)])) << "label " << b;
            }
    }
    return static_cast<int>(labels.size());
}

TEST(ClearLabels, FanOfLinesGetsLabelsThatKeepClear) {
    const LineSet fan = Fan();
    // Drawn one by one, the labels of the fan stack on its narrow end.
    GCanvas canvas;
    StartPicture(canvas, 420, 200);
    std::vector<PixelSet> stacked;
    std::size_t offset = 0;
    for (int p = 0; p < fan.Lines(); ++p) {
        canvas.SetLabelValue(fan.values[p]);
        int w = 0, h = 0;
        canvas.MeasureTextWithFont(canvas.FormatLabel().c_str(), w, h);
        for (const auto& spot :
             canvas.FindLabelSpots(fan.counts[p], fan.xs.data() + offset, fan.ys.data() + offset, w, h))
            stacked.push_back(BoxPixels(420, 200, spot, w, h));
        offset += static_cast<std::size_t>(fan.counts[p]);
    }
    EXPECT_GT(OverlappingPairs(stacked), 0) << "the fixture must make labels collide";

    // Kept clear, each line still gets a label: moved along to where the
    // fan is wide enough.
    EXPECT_GE(CheckPlan(fan, 420, 200), fan.Lines());
}

TEST(ClearLabels, LabelsMoveAlongTheirLineOrAreLeftOut) {
    const struct {
        const char* name;
        int crossings;  // vertical lines crossing the horizontal one, evenly spaced
        bool horizontalLabelled;
    } cases[] = {
        {"one crossing at the first label's place: it moves past", 1, true},
        {"crossings every 12 pixels: no room anywhere, left out", 24, false},
    };
    for (const auto& c : cases) {
        LineSet set;
        std::vector<double> hx, hy;
        for (int i = 0; i <= 300; ++i) {
            hx.push_back(i + 5);
            hy.push_back(100);
        }
        set.Add(hx, hy, 1.0);
        for (int v = 0; v < c.crossings; ++v) {
            const double x = c.crossings == 1 ? 45.0 : 10.0 + 12.0 * v;
            std::vector<double> vx, vy;
            for (int j = 0; j <= 30; ++j) {
                vx.push_back(x);
                vy.push_back(90 + j * (20.0 / 30));
            }
            set.Add(vx, vy, 2.0 + v);
        }
        GCanvas canvas;
        StartPicture(canvas, 420, 200);
        int horizontal = 0;
        for (const auto& label : set.Plan(canvas)) horizontal += label.text == "1.00";
        EXPECT_EQ(horizontal > 0, c.horizontalLabelled) << c.name;
        CheckPlan(set, 420, 200);
    }
}

TEST(ClearLabels, LabelsStayInsideTheLimits) {
    // A line that runs along the top edge and out of the picture: a label
    // centred on it would stick out.
    LineSet set;
    std::vector<double> x, y;
    for (int i = -50; i <= 250; ++i) {
        x.push_back(i);
        y.push_back(i < 100 ? 97.0 : 97.0 + (i - 100) * 0.5);
    }
    set.Add(x, y, 5.0);
    GCanvas canvas;
    StartPicture(canvas, 200, 100);
    EXPECT_TRUE(set.Plan(canvas).empty());
    CheckPlan(set, 200, 100);
}

// Far, infinite and undefined coordinates, and limits far beyond the
// surface, end the walk along the line at once; labels stay on the surface.
TEST(ClearLabels, FarPointsAndFarLimitsEndTheWalk) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        double farX;
        double limitsScale;  // world limits (0, 0) to (200, 100) times this
    } cases[] = {
        {"infinite", inf, 1},   {"huge", 1e300, 1},         {"undefined", nan, 1},
        {"saturating", 3e9, 1}, {"tiny limits", 150, 1e-9}, {"limits beyond the surface", 150, 1e7},
    };
    for (const auto& c : cases) {
        LineSet set;
        std::vector<double> x, y;
        for (int i = 0; i <= 150; ++i) {
            x.push_back(i);
            y.push_back(50);
        }
        x.push_back(c.farX);
        y.push_back(50);
        x.push_back(0);
        y.push_back(-c.farX);
        set.Add(x, y, 1.0);
        GCanvas canvas;
        StartPicture(canvas, 200, 100);
        canvas.SetLimits(0, 0, 200 * c.limitsScale, 100 * c.limitsScale);
        for (const auto& label : set.Plan(canvas)) {
            EXPECT_TRUE(0 <= label.spot.x0 && label.spot.x0 < 200 && 0 <= label.spot.y0 && label.spot.y0 < 100)
                << c.name;
        }
    }
}

// Drawn off, the one-pass call paints what the lines drawn one by one paint;
// on, the fan's labels differ.
TEST(ClearLabels, OnePassCallDrawsAsOneByOneUnlessKeptClear) {
    const LineSet fan = Fan();
    auto draw = [&](bool onePass, bool keepClear) {
        GCanvas canvas;
        StartPicture(canvas, 420, 200);
        canvas.SetTextColor(kBlue);
        canvas.SetLabelTransparent(0);
        canvas.SetLabelKeepClear(keepClear);
        if (onePass) {
            EXPECT_TRUE(
                canvas.DrawContours(fan.Lines(), fan.counts.data(), fan.xs.data(), fan.ys.data(), fan.values.data()));
        } else {
            std::size_t offset = 0;
            for (int p = 0; p < fan.Lines(); ++p) {
                canvas.SetLabelValue(fan.values[p]);
                canvas.DrawContour(fan.counts[p], fan.xs.data() + offset, fan.ys.data() + offset);
                offset += static_cast<std::size_t>(fan.counts[p]);
            }
        }
        EXPECT_EQ(canvas.labelValue, fan.values.back());
        return Snapshot(canvas);
    };
    const Picture oneByOne = draw(false, false);
    EXPECT_EQ(draw(true, false).pixels, oneByOne.pixels);
    const Picture clear = draw(true, true);
    EXPECT_NE(clear.pixels, oneByOne.pixels);
    EXPECT_GT(clear.Count(kBlue), 20);
}

TEST(ClearLabels, RefusedInputDrawsNothing) {
    const int negative[] = {3, -1};
    const int counts[] = {2, 2};
    const double xs[] = {0, 10, 0, 10}, values[] = {1, 2};
    const struct {
        int lines;
        const int* counts;
        const double* xs;
        const double* values;
        bool accepted;
    } cases[] = {
        {-1, counts, xs, values, false},     {2, negative, xs, values, false}, {2, nullptr, xs, values, false},
        {2, counts, nullptr, values, false}, {2, counts, xs, nullptr, false},  {0, nullptr, nullptr, nullptr, true},
        {2, counts, xs, values, true},
    };
    for (const auto& c : cases) {
        GCanvas canvas;
        StartPicture(canvas, 20, 20);
        canvas.SetLabelKeepClear(true);
        EXPECT_EQ(canvas.DrawContours(c.lines, c.counts, c.xs, c.xs, c.values), c.accepted) << c.lines;
        if (!c.accepted) {
            EXPECT_EQ(Snapshot(canvas).Count(kWhite), 400);
        }
    }
}

// sin x cos y + 0.3 sin(3x + 1) sin 2y over [0, 10]^2 on n x n nodes.
struct Terrain {
    explicit Terrain(int n) {
        std::vector<double> nodes, zs;
        for (int i = 0; i < n; ++i) nodes.push_back(10.0 * i / (n - 1));
        zs.reserve(static_cast<std::size_t>(n) * n);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                const double x = nodes[i], y = nodes[j];
                zs.push_back(std::sin(x) * std::cos(y) + 0.3 * std::sin(3 * x + 1) * std::sin(2 * y));
            }
        object.SetGrid(n, n, nodes.data(), nodes.data(), zs.data(), nullptr);
        std::vector<double> levels;
        for (int k = 0; k < 12; ++k) levels.push_back(-1.1 + 0.2 * k);
        object.CalculateContours(static_cast<int>(levels.size()), levels.data());
        for (int p = 0; p < object.PolylinesCount(); ++p) {
            int count = 0;
            double level = 0;
            object.GetPolylineParameter(p, &count, &level);
            std::vector<double> x(static_cast<std::size_t>(count)), y(static_cast<std::size_t>(count));
            object.GetPolylineVertices(p, &count, x.data(), y.data());
            lines.Add(x, y, level);
        }
    }
    int Labels(const char* suffix) const {
        GCanvas canvas;
        StartPicture(canvas, 800, 800);
        canvas.SetLimits(0, 0, 10, 10);
        if (suffix) canvas.SetLabelSuffix(suffix);
        return static_cast<int>(lines.Plan(canvas).size());
    }
    GContourPolygon object;
    LineSet lines;
};

TEST(ClearLabels, FineGridsAndLongSuffixesStillGetLabels) {
    const Terrain coarse(300);
    const Terrain fine(3000);
    const int coarseLabels = coarse.Labels(nullptr);
    EXPECT_GE(coarseLabels, 20);
    const int fineLabels = fine.Labels(nullptr);
    EXPECT_GE(fineLabels, coarseLabels * 3 / 4);
    EXPECT_LE(fineLabels, coarseLabels * 5 / 4);
    // Seven characters more on every label: three times as long, they need
    // longer straight stretches, but most lines keep theirs.
    EXPECT_GE(coarse.Labels(" mg/m3x"), coarseLabels / 3);
}

TEST(LabelLayout, BoxesAndSegmentsMeet) {
    const TurnedBox level{50, 50, 1, 0, 10, 5};
    const double r = std::sqrt(0.5);
    const TurnedBox turned{50, 50, r, -r, 10, 5};  // 45 degrees up
    const struct {
        TurnedBox a, b;
        bool meet;
    } boxes[] = {
        {level, {70, 50, 1, 0, 10, 5}, true},  // edges touch
        {level, {71, 50, 1, 0, 10, 5}, false}, {level, {50, 61, 1, 0, 10, 5}, false},
        {turned, {56, 44, 1, 0, 3, 3}, true},   // on the turned box's upper end
        {turned, {58, 58, 1, 0, 1, 1}, false},  // inside the turned box's bounding box, not the box
    };
    for (const auto& c : boxes) EXPECT_EQ(BoxesMeet(c.a, c.b), c.meet) << c.b.cx << "," << c.b.cy;

    const struct {
        double x1, y1, x2, y2;
        bool meets;
    } segments[] = {
        {0, 50, 100, 50, true},  {50, 0, 50, 100, true}, {0, 56, 100, 56, false},
        {39, 0, 39, 100, false}, {55, 52, 56, 53, true}, {60, 40, 75, 55, false},
    };
    for (const auto& s : segments) EXPECT_EQ(SegmentMeetsBox(level, s.x1, s.y1, s.x2, s.y2), s.meets) << s.x1;
}

}  // namespace
}  // namespace isolith
