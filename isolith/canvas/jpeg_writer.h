#pragma once

namespace isolith {

// Compresses height rows of width R, G, B pixels (rows of width * 3 bytes,
// top first) into a baseline JPEG file of the given quality. True only when
// the whole file was written and closed. A fatal library error shows the
// library's message in a "JPEG Fatal Error" box and abandons the file (which
// stays on disk as far as it got); a file that cannot be opened shows nothing.
bool RgbToJpegFile(const char* fileName, const unsigned char* rgbRows, int width, int height, int quality);

}  // namespace isolith
