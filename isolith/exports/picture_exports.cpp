#include "isolith/canvas/canvas.h"
#include "isolith/exports/export_frame.h"

using namespace isolith;

// Both writers end memory drawing whether or not a file was written; the
// result tells which: 0 for a complete file, -1 otherwise.

ISOLITH_API int ISOLITH_CALL ContourCanvasWriteToPNG(const char* fileName) {
    return WithCanvas(-1, [&](GCanvas& c) {
        const int result = c.WriteToPNG(fileName);
        c.EndMemoryDraw();
        return result;
    });
}

ISOLITH_API int ISOLITH_CALL ContourCanvasWriteToJPG(const char* fileName) {
    return WithCanvas(-1, [&](GCanvas& c) {
        const int result = c.WriteToJPG(fileName, 75);
        c.EndMemoryDraw();
        return result;
    });
}
