// The objects every process starts with: stock pens, brushes, fonts, the
// default palette and the 1 x 1 monochrome bitmap of fresh memory contexts.
// They are created on first use, never deleted, and may be selected into
// any number of contexts.
#pragma once

#include "platform/gdi.h"

namespace gdi {
namespace detail {

HGDIOBJ stockObject(int which);  // null for an unknown index
HBITMAP defaultBitmap();
// The monochrome colour table: black, then white.
const RGBQUAD* monochromeTable();

}  // namespace detail
}  // namespace gdi
