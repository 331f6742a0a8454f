#pragma once

namespace isolith {

class GContourPolygon;

// Makes colour table entry index the canvas's polygon fill colour. -1 without
// a canvas; 0 otherwise, with nothing changed when there is no colour scale
// or the index lies outside the table.
int SetPolygonColorIndex(GContourPolygon& object, int index);

}  // namespace isolith
