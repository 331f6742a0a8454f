#pragma once

#include <string>
#include <vector>

// Small pictures whose rows favour different PNG filters, for the PNG
// writer's tests and for the files the Python decoder reads.
struct TestPicture {
    std::string name;
    int width;
    int height;
    std::vector<unsigned char> bgr;  // rows top first, B, G, R
};

// Pictures of every awkward shape (one pixel, one row, one column, fewer rows
// than threads, more data than one compression band) and content: flat
// areas, gradients across and down, stripes, noise, and all of them mixed.
std::vector<TestPicture> TestPictures();

// The same pixels as R, G, B, as a decoder gives them back.
std::vector<unsigned char> RgbOf(const TestPicture& picture);
