// Colour table entries handed to the canvas as its polygon fill colour.
#include <gtest/gtest.h>

#include <memory>

#include "isolith/canvas/canvas.h"
#include "isolith/colorscale/color_scale.h"
#include "isolith/session/polygon_color.h"
#include "isolith/session/working_object.h"

namespace isolith {
namespace {

TEST(PolygonColorIndex, TakesTheEntryInsideTheTableOnly) {
    GContourPolygon object;
    EXPECT_EQ(SetPolygonColorIndex(object, 0), -1);

    object.canvas = std::make_unique<GCanvas>();
    object.canvas->SetFillColor(0x00ABCDEF);
    EXPECT_EQ(SetPolygonColorIndex(object, 0), 0);  // no colour scale: no effect
    EXPECT_EQ(object.canvas->GetFillColor(), 0x00ABCDEFu);

    object.colorScale = std::make_unique<GColorScale>();
    object.colorScale->SetColor(1255, 0x00010203);
    object.colorScale->colorCount = 3;  // the index is not compared with the count
    EXPECT_EQ(SetPolygonColorIndex(object, 1255), 0);
    EXPECT_EQ(object.canvas->GetFillColor(), 0x00010203u);
    EXPECT_EQ(SetPolygonColorIndex(object, 5), 0);
    EXPECT_EQ(object.canvas->GetFillColor(), 0u);  // an unwritten entry is zero

    object.canvas->SetFillColor(0x00ABCDEF);
    for (int index : {1256, -1, 1 << 30}) {
        EXPECT_EQ(SetPolygonColorIndex(object, index), 0);
        EXPECT_EQ(object.canvas->GetFillColor(), 0x00ABCDEFu) << index;
    }
}

}  // namespace
}  // namespace isolith
