// Regions of several rings filled in one call, on a 16 x 12 picture at one
// pixel per world unit (Y up).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "isolith/canvas/canvas.h"
#include "picture.h"

namespace isolith {
namespace {

using namespace isolith::testing;

// '#' red, 'o' blue, '.' anything else; rows separated by '\n'.
std::string Map(const Picture& p) {
    std::string out;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) out += p.At(x, y) == kRed ? '#' : p.At(x, y) == kBlue ? 'o' : '.';
        out += '\n';
    }
    return out;
}

struct Rings {
    std::vector<int> counts;
    std::vector<double> xs, ys;
    void Add(std::initializer_list<double> x, std::initializer_list<double> y) {
        counts.push_back(static_cast<int>(x.size()));
        xs.insert(xs.end(), x);
        ys.insert(ys.end(), y);
    }
    bool FillOn(const GCanvas& canvas) const {
        return canvas.FillPolygonRings(static_cast<int>(counts.size()), counts.data(), xs.data(), ys.data());
    }
};

// A square from (2, 1) to (14, 11) with a hole from (5, 4) to (10, 8).
Rings HoledSquare() {
    Rings r;
    r.Add({2, 14, 14, 2}, {1, 1, 11, 11});
    r.Add({5, 5, 10, 10}, {4, 8, 8, 4});
    return r;
}

struct PolygonRings : ::testing::Test {
    PolygonRings() {
        StartPicture(canvas, 16, 12);
        Underpaint(canvas);
    }
    // Something under the region that is not the picture's white; the fill
    // colour is red afterwards.
    static void Underpaint(GCanvas& c) {
        c.SetFillColor(kBlue);
        const double xs[] = {-1, 17, 17, -1}, ys[] = {-1, -1, 13, 13};
        c.FillPolygon(4, xs, ys);
        c.SetFillColor(kRed);
    }
    GCanvas canvas;
};

// The hole's outline is painted, as every ring's is; what lies inside it
// keeps the colour it had. The context's own fill mode comes back.
TEST_F(PolygonRings, SquareWithASquareHoleLeavesTheHoleUntouched) {
    gdi::SetPolyFillMode(canvas.GetDC(), gdi::WINDING);
    ASSERT_TRUE(HoledSquare().FillOn(canvas));
    EXPECT_EQ(gdi::GetPolyFillMode(canvas.GetDC()), gdi::WINDING);
    const std::string expected =
        "oooooooooooooooo\n"
        "oo#############o\n"
        "oo#############o\n"
        "oo#############o\n"
        "oo#############o\n"
        "oo####oooo#####o\n"
        "oo####oooo#####o\n"
        "oo####oooo#####o\n"
        "oo#############o\n"
        "oo#############o\n"
        "oo#############o\n"
        "oo#############o\n";
    EXPECT_EQ(Map(Snapshot(canvas)), expected);
}

// By the alternate rule, whatever the rings' directions: an island inside
// the hole is filled again, and two rings that overlap leave their common
// part out.
TEST_F(PolygonRings, AlternateRuleDecidesNestingAndOverlap) {
    Rings nested = HoledSquare();
    nested.Add({7, 8, 8, 7}, {5, 5, 7, 7});
    ASSERT_TRUE(nested.FillOn(canvas));
    Picture p = Snapshot(canvas);
    EXPECT_EQ(p.At(7, 6), kRed);  // the island
    EXPECT_EQ(p.At(6, 5), kBlue);

    Underpaint(canvas);
    Rings overlapping;
    overlapping.Add({1, 9, 9, 1}, {1, 1, 5, 5});
    overlapping.Add({6, 14, 14, 6}, {1, 1, 5, 5});
    ASSERT_TRUE(overlapping.FillOn(canvas));
    p = Snapshot(canvas);
    EXPECT_EQ(p.At(3, 9), kRed);
    EXPECT_EQ(p.At(12, 9), kRed);
    EXPECT_EQ(p.At(7, 9), kBlue);  // inside both
}

// One ring paints exactly what FillPolygon paints, outline and all, also
// where it runs off the picture.
TEST(PolygonRingsOneRing, PaintsExactlyThePolygon) {
    struct Case {
        const char* name;
        std::vector<double> xs, ys;
    };
    const Case cases[] = {
        {"triangle", {2, 12, 2}, {2, 2, 10}},
        {"concave", {1, 14, 8, 14, 1, 5}, {1, 2, 6, 11, 10, 6}},
        {"beyond the picture", {-30, 40, 8}, {-5, 3, 30}},
    };
    for (const Case& c : cases) {
        GCanvas polygon, rings;
        for (GCanvas* canvas : {&polygon, &rings}) {
            StartPicture(*canvas, 16, 12);
            canvas->SetFillColor(kRed);
        }
        const int n = static_cast<int>(c.xs.size());
        polygon.FillPolygon(n, c.xs.data(), c.ys.data());
        ASSERT_TRUE(rings.FillPolygonRings(1, &n, c.xs.data(), c.ys.data())) << c.name;
        EXPECT_EQ(Snapshot(rings).pixels, Snapshot(polygon).pixels) << c.name;
        EXPECT_GT(Snapshot(rings).Count(kRed), 0) << c.name;
    }
}

// Through the transparent layer the ring pixels are blended like any drawn
// pixel, and the hole, not drawn, keeps the picture's colour exactly.
TEST_F(PolygonRings, TransparentLayerBlendsTheRegionAndNotTheHole) {
    GCanvas plain;
    StartPicture(plain, 16, 12);
    Underpaint(plain);

    for (GCanvas* target : {&canvas, &plain}) {
        ASSERT_NE(target->CreateTransparentLayer(), nullptr);
        target->SetFillColor(kRed);
        if (target == &canvas) {
            ASSERT_TRUE(HoledSquare().FillOn(*target));
        } else {
            const double sx[] = {2, 14, 14, 2}, sy[] = {1, 1, 11, 11};
            target->FillPolygon(4, sx, sy);
        }
        target->DrawTransparentLayer(128);
    }
    const Picture p = Snapshot(canvas), reference = Snapshot(plain);
    const gdi::COLORREF blended = reference.At(7, 6);
    ASSERT_NE(blended, kBlue);
    ASSERT_NE(blended, kRed);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool hole = x >= 6 && x <= 9 && y >= 5 && y <= 7;
            EXPECT_EQ(p.At(x, y), hole ? kBlue : reference.At(x, y)) << x << "," << y;
        }
}

}  // namespace
}  // namespace isolith
