#pragma once

namespace isolith {

struct GDibSection;

// The layer tells painted pixels from untouched ones by the fourth byte of
// its 32-bit pixels: drawing writes 0 there.

// At the layer's start: every pixel's fourth byte becomes 0xFF.
void MarkLayerUntouched(GDibSection& store);

// Before blending: untouched pixels (fourth byte non-zero) become 0, fully
// transparent black; painted ones get 0xFF and keep their colour. The store
// then holds a premultiplied image of only what was drawn.
void PrepareLayerAlpha(GDibSection& store);

}  // namespace isolith
