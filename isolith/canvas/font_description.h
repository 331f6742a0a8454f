#pragma once

#include "platform/gdi.h"

namespace isolith {

// The font an axis starts with for its numbers and its title: 18 high, bold,
// character set 1, Arial.
gdi::LOGFONTA DefaultAxisFont();

// Copies a face name into the description, cut to the 31 characters its
// field holds; no name leaves it unchanged.
void SetFaceName(gdi::LOGFONTA& font, const char* name);

}  // namespace isolith
