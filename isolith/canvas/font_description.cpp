/*
 * Builds the default font on a zeroed description, with a bounded face-name copy.
 */
#include "isolith/canvas/font_description.h"

#include <cstring>

namespace isolith {

gdi::LOGFONTA DefaultLabelFont() {
    gdi::LOGFONTA font{};
    // Positive, so GDI matches it against cell height, internal leading included.
    font.lfHeight = 18;
    font.lfWeight = gdi::FW_BOLD;
    font.lfCharSet = 1;
    SetFaceName(font, "Arial");
    return font;
}

void SetFaceName(gdi::LOGFONTA& font, const char* name) {
    if (!name) return;
    std::strncpy(font.lfFaceName, name, gdi::LF_FACESIZE - 1);
    // strncpy adds no terminator to names of 31 characters or more.
    font.lfFaceName[gdi::LF_FACESIZE - 1] = '\0';
}

}  // namespace isolith
