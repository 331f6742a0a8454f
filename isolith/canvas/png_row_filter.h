#pragma once

#include <cstddef>
#include <vector>

namespace isolith {

// Chooses and applies the PNG filter of one row of 8-bit RGB pixels by the
// rule of libpng's default adaptive filtering, so that our rows carry the
// filter bytes libpng itself would write: each filter that may help is tried
// in the order None, Sub, Up, Average, Paeth, and the one whose filtered bytes,
// read as signed, have the least sum of magnitudes wins (the earlier on a tie).
// A picture of one row gains nothing from the row above and a picture one
// pixel wide nothing from the pixel to the left, so those filters are left out.
//
// One object per thread: Filter uses the object's scratch rows.
class PngRowFilter {
public:
    // Throws std::bad_alloc when the scratch rows cannot be had.
    PngRowFilter(int width, int height);

    // row and above: width RGB pixels each; above is the raw row above, all
    // zero for the first row. out: the filter type byte and the filtered row.
    void Filter(const unsigned char* row, const unsigned char* above, unsigned char* out);

private:
    std::size_t rowBytes_;
    bool useLeft_;   // Sub, Average, Paeth
    bool useAbove_;  // Up, Average, Paeth
    std::vector<unsigned char> best_, trial_;
};

}  // namespace isolith
