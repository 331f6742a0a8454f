#pragma once

#include "platform/gdi.h"

namespace isolith {

// Fills entries 0 ... count-1 of table with an even ramp from minimum to
// maximum, byte by byte (all four bytes of the colour reference). Nothing is
// written for a count of 0 or less. The caller guarantees room for count entries.
void FillColorRamp(gdi::COLORREF minimum, gdi::COLORREF maximum, int count, gdi::COLORREF* table);

}  // namespace isolith
