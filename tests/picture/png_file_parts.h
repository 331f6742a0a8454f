#pragma once

#include <string>
#include <vector>

// A PNG file taken apart with zlib alone: its chunks in order, each checked
// against its CRC, and the image data inflated (which checks its Adler-32).
struct PngFileParts {
    bool ok = false;    // signature, every CRC and the inflation all sound
    std::string error;  // what was wrong when not ok
    std::vector<std::string> chunkNames;
    std::vector<unsigned char> imageData;  // per row: filter type, filtered bytes
};

PngFileParts TakePngApart(const std::string& path);

// The rows written by libpng's own row writer with every setting at its
// default: the reference for the filter each row gets.
bool WriteWithLibpngDefaults(const std::string& path, int width, int height, const std::vector<unsigned char>& rgb);

// The filter type byte of each row of inflated image data.
std::vector<int> RowFilters(const std::vector<unsigned char>& imageData, int width, int height);
