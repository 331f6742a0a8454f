/*
 * Checks how rings and lines are cleaned of needless vertices, and how the signed area of a ring
 * follows its direction. Points builds each input as separate x and y lists, which CleanRing,
 * CleanLine and Orient change in place. The two cleaning functions answer whether a usable shape
 * is left, so the vertices are compared only after true. Coordinates are small whole numbers,
 * which lets every comparison be exact.
 */
#include "mapcore/vertex_cleaning.h"

#include <gtest/gtest.h>

namespace mapcore {
namespace {

// x and y are filled in step: the same index in both lists is one vertex.
VertexList Points(const std::vector<std::pair<double, double>>& points) {
    VertexList list;
    for (auto [x, y] : points) {
        list.x.push_back(x);
        list.y.push_back(y);
    }
    return list;
}

// The comparison goes by position, so the start of the cleaned ring matters too: in the seam case
// (2,0) is the spike's tip, and the ring then starts and closes at (1,0).
TEST(VertexCleaning, RingsLoseRepeatsAndSpikesAndAreClosed) {
    using P = std::vector<std::pair<double, double>>;
    struct Case {
        const char* what;
        P ring;
        // False where no area is left; expected then stays empty and is not compared.
        bool kept;
        P expected;
    } cases[] = {
        {"open square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}},
        {"repeated vertices",
         {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0}},
         true,
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}},
        //  (0,1)+---+(1,1)
        //       |   |
        //  (0,0)+---+(1,0)---(2,0): out along the edge and back
        {"spike out and back",
         {{0, 0}, {1, 0}, {2, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},
         true,
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}},
        {"spike that stops short",
         {{0, 0}, {2, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},
         true,
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}},
        {"spike across the seam",
         {{2, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {2, 0}},
         true,
         {{1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0}}},
        {"three points", {{0, 0}, {1, 0}, {0, 0}}, false, {}},
        {"all on one line", {{0, 0}, {1, 0}, {2, 0}, {0, 0}}, false, {}},
        {"one point", {{3, 3}, {3, 3}, {3, 3}, {3, 3}}, false, {}},
    };
    for (const Case& c : cases) {
        VertexList ring = Points(c.ring);
        EXPECT_EQ(CleanRing(ring), c.kept) << c.what;
        if (!c.kept) continue;
        const VertexList expected = Points(c.expected);
        EXPECT_EQ(ring.x, expected.x) << c.what;
        EXPECT_EQ(ring.y, expected.y) << c.what;
    }
}

TEST(VertexCleaning, LinesLoseRepeatsOnly) {
    // Both doubled points shrink to one, but the way back from (2,0) to (1,0) stays, which a ring
    // would lose as a spike.
    VertexList line = Points({{0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 0}, {1, 0}});
    EXPECT_TRUE(CleanLine(line));
    EXPECT_EQ(line.x, (std::vector<double>{0, 1, 2, 1}));
    VertexList point = Points({{5, 5}, {5, 5}});
    EXPECT_FALSE(CleanLine(point));
}

TEST(VertexCleaning, SignedAreaAndOrientationFollowTheTurn) {
    // The ring is left open, yet its closing edge counts: the products sum to 0 + 2 + 2 + 0 = 4,
    // twice the area of 2 by 1.
    EXPECT_EQ(TwiceSignedArea(Points({{0, 0}, {2, 0}, {2, 1}, {0, 1}})), 4.0);
    VertexList clockwise = Points({{0, 0}, {0, 1}, {2, 1}, {2, 0}, {0, 0}});
    EXPECT_EQ(TwiceSignedArea(clockwise), -4.0);
    // False asks for clockwise, which the ring already is, so nothing moves; true then reverses
    // the whole list, and it still starts and ends at (0,0).
    Orient(clockwise, false);
    EXPECT_EQ(clockwise.x, (std::vector<double>{0, 0, 2, 2, 0}));
    Orient(clockwise, true);
    EXPECT_EQ(clockwise.x, (std::vector<double>{0, 2, 2, 0, 0}));
    EXPECT_EQ(TwiceSignedArea(clockwise), 4.0);
}

}  // namespace
}  // namespace mapcore
