// The layer's two exports.
#include <gtest/gtest.h>

#include "isolith.h"

namespace {

TEST(LayerExports, NeedTheCanvas) {
    EXPECT_EQ(ContourCreateTransparentLayer(), -1);
    EXPECT_EQ(ContourDrawTransparentLayer(128), -1);
    ASSERT_EQ(ContourCreate(), 0);
    EXPECT_EQ(ContourCreateTransparentLayer(), -1);
    EXPECT_EQ(ContourDrawTransparentLayer(128), -1);
    ContourDelete();
}

TEST(LayerExports, StartOnlyOverAPicture) {
    ASSERT_EQ(ContourCreate(), 0);
    ASSERT_EQ(ContourCanvasCreate(), 0);
    EXPECT_EQ(ContourCreateTransparentLayer(), 0);  // no context: no layer
    EXPECT_EQ(ContourDrawTransparentLayer(128), 0);
    ASSERT_EQ(ContourCanvasSetSize(16, 12), 0);
    ASSERT_EQ(ContourCanvasMemoryDraw(), 0);
    const int layer = ContourCreateTransparentLayer();
    EXPECT_NE(layer, 0);
    EXPECT_NE(layer, -1);
    EXPECT_EQ(ContourDrawTransparentLayer(128), 0);
    EXPECT_EQ(ContourDrawTransparentLayer(128), 0);  // no layer any more
    EXPECT_NE(ContourCreateTransparentLayer(), 0);
    ContourDelete();  // an active layer goes with the canvas
}

}  // namespace
