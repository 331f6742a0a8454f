#pragma once

#include "platform/gdi.h"

namespace isolith {

// The font the legend and every axis start with: 18 high, bold, character
// set 1, Arial.
gdi::LOGFONTA DefaultLabelFont();

// Copies a face name into the description, cut to the 31 characters its
// field holds; no name leaves it unchanged.
void SetFaceName(gdi::LOGFONTA& font, const char* name);

}  // namespace isolith
