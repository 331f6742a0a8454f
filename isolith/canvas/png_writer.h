#pragma once

namespace isolith {

// Writes height rows of width pixels, three bytes each in blue, green, red
// order (rows of width * 3 bytes, top first), as an 8-bit RGB PNG file.
// True only when the whole file was written and closed; a library error or
// a short write abandons the file, which is closed once. The rows are
// filtered and compressed in bands on the library's job threads
// (parallel/chunk_runner.h); the file's bytes do not depend on how many.
// Any thread may call it, also several at once for different files.
bool WritePngFile(const char* fileName, int width, int height, const unsigned char* bgrRows);

}  // namespace isolith
