#pragma once

#include <string>

namespace contourmap {

// Registers the raster and vector drivers once and keeps the geometry
// library's own messages off the terminal: each failure is reported by the
// step that met it, in our words, with the library's last message added
// where it helps. Call from the main thread before any other GDAL use.
void StartGdal();

// The message of the last GDAL error on this thread, or "" (then cleared).
std::string TakeGdalError();

}  // namespace contourmap
