// Fonts and text output: glyphs of the selected font placed along the
// (possibly turned) baseline from the reference point that the text
// alignment names, blended into the bitmap through the clip.
#include <cmath>
#include <cstring>

#include "platform/fonts/font_instance.h"
#include "platform/gdi.h"
#include "platform/objects/objects.h"
#include "platform/clipping/painter.h"
#include "platform/geometry/polygon_scan.h"

namespace gdi {
namespace detail {
namespace {

// Realises the font on first use and keeps the instance in the font object, so later calls skip
// the cache lookup. A failure leaves the pointer null, and the next call tries again.
FontInstance* instanceOf(const DCObject& dc) {
    FontObject* font = lookup<FontObject>(dc.font);
    if (font == nullptr) return nullptr;
    if (!font->instance) font->instance = FontInstance::realise(font->description);
    return font->instance.get();
}

// Text lengths come from the caller: negative ones fail, and a null text
// counts as empty whatever its length.
bool validText(LPCSTR text, int& length) {
    if (length < 0) return false;
    // Clears the caller's own length through the reference, so the later decoding is given no
    // characters to read from the null pointer.
    if (text == nullptr) length = 0;
    return true;
}

// Positions along the text: u along the baseline from its start, v down
// from it; turned by the font's escapement onto the screen.
struct TextFrame {
    // With an escapement of 90 degrees, cosine is 0 and sine is 1: moving 10 along u lowers the
    // screen y by 10, so text runs upwards, and v then points right.
    double originX;
    double originY;
    double cosine;
    double sine;
    double x(double u, double v) const { return originX + u * cosine + v * sine; }
    double y(double u, double v) const { return originY - u * sine + v * cosine; }
};

// Halves go up on both sides of zero (2.5 to 3, -2.5 to -2), so shapes keep their form across the
// origin. The clamp must precede the cast, as converting an out-of-range double is undefined.
LONG round(double v) {
    return static_cast<LONG>(std::clamp(std::floor(v + 0.5), -2147483648.0, 2147483647.0));
}

// Fills the box u in [u0, u1), v in [v0, v1) of the text frame.
void fillTextBox(Painter& painter, const TextFrame& frame, double u0, double u1, double v0, double v1, COLORREF color) {
    // The corners go round the box in order; swapping two would make the outline cross itself.
    // Each is turned and rounded separately, so a slanted box is scanned as a general
    // quadrilateral.
    const POINT corners[4] = {{round(frame.x(u0, v0)), round(frame.y(u0, v0))},
                              {round(frame.x(u1, v0)), round(frame.y(u1, v0))},
                              {round(frame.x(u1, v1)), round(frame.y(u1, v1))},
                              {round(frame.x(u0, v1)), round(frame.y(u0, v1))}};
    SolidSpans spans(painter, color);
    scanPolygon(corners, 4, ALTERNATE, painter.box().top, painter.box().bottom, spans);
}

// Measures the text, derives the baseline start from the alignment, moves the current position if
// asked, and then paints background, glyphs and lines in that order, so that the background cannot
// cover the text.
void drawText(DCObject& dc, FontInstance& font, int x, int y, LPCSTR text, std::size_t length) {
    const TEXTMETRICA& m = font.metrics();
    const std::u32string characters = font.characters(text, length);
    const double width = static_cast<double>(font.width(characters));
    const UINT align = dc.textAlign;
    // TA_CENTER contains the TA_RIGHT bit, and TA_BASELINE the TA_BOTTOM bit, so the wider value
    // has to be compared in full and first. A centred text 15 pixels wide starts at u = -7.
    const double u = (align & TA_CENTER) == TA_CENTER ? -std::floor(width / 2) : (align & TA_RIGHT) ? -width : 0.0;
    // v leads from the reference point down to the baseline: the full ascent for top alignment,
    // and the descent upwards for bottom alignment.
    const double v = (align & TA_BASELINE) == TA_BASELINE ? 0.0 : (align & TA_BOTTOM) ? -m.tmDescent : m.tmAscent;
    const TextFrame reference{double(x), double(y), font.cosine(), font.sine()};
    // The baseline start, from which the glyphs are placed.
    const TextFrame frame{reference.x(u, v), reference.y(u, v), font.cosine(), font.sine()};
    if (align & TA_UPDATECP) {
        // Right-aligned text moves the position back by its width, and centred text leaves it in
        // place. This comes before the painter check, so the position advances even when nothing
        // is visible.
        const double step = (align & TA_CENTER) == TA_CENTER ? 0.0 : (align & TA_RIGHT) ? -width : width;
        dc.position = POINT{round(reference.x(step, 0)), round(reference.y(step, 0))};
    }
    Painter painter(dc);
    if (!painter.active()) return;
    if (dc.bkMode == OPAQUE) {
        fillTextBox(painter, frame, 0, width, -m.tmAscent, m.tmDescent, resolveColor(dc, dc.bkColor));
    }
    const COLORREF color = resolveColor(dc, dc.textColor);
    std::int64_t pen = 0;
    for (char32_t c : characters) {
        const FontInstance::Glyph& g = font.glyph(c);
        // Each origin is computed from the whole advance so far and rounded only afterwards, so
        // rounding errors do not add up along turned text.
        const double px = frame.x(double(pen), 0), py = frame.y(double(pen), 0);
        pen += g.advance;
        // Blank glyphs such as spaces have no pixels; the pen has already moved past them.
        if (g.rows == 0 || g.width == 0) continue;
        const std::int64_t left = std::int64_t{round(px)} + g.left;
        const std::int64_t top = std::int64_t{round(py)} - g.top;
        const RECT& box = painter.box();
        for (int row = 0; row < g.rows; ++row) {
            const std::int64_t yy = top + row;
            if (yy < box.top) continue;
            // Rows run downwards, so the first one below the box ends the glyph.
            if (yy >= box.bottom) break;
            painter.blend(static_cast<int>(yy), left, g.coverage.data() + static_cast<std::size_t>(row) * g.width,
                          g.width, color);
        }
    }
    if (m.tmUnderlined) {
        // The underline is centred on its position: position 2 and thickness 1 give v0 = 1.5,
        // which is floored to fill from 1 to 2.
        const double v0 = font.underlinePosition() - font.lineThickness() / 2.0;
        fillTextBox(painter, frame, 0, width, std::floor(v0), std::floor(v0) + font.lineThickness(), color);
    }
    if (m.tmStruckOut) {
        const double v0 = -font.strikeoutPosition();
        fillTextBox(painter, frame, 0, width, v0, v0 + font.lineThickness(), color);
    }
}

}  // namespace
}  // namespace detail

using namespace detail;

HFONT CreateFontIndirectA(const LOGFONTA* description) {
    if (description == nullptr) return nullptr;
    auto font = std::make_unique<FontObject>();
    font->description = *description;
    // The face name need not be terminated within its 32 characters.
    font->description.lfFaceName[LF_FACESIZE - 1] = '\0';
    // The lock is needed only for the shared object table; the new font is not visible to others
    // before add.
    Guard guard(gdiLock());
    return static_cast<HFONT>(objects().add(std::move(font)));
}

BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length) {
    Guard guard(gdiLock());
    DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr || !validText(text, length)) return FALSE;
    // With TA_UPDATECP the x and y arguments are ignored and the text continues from the current
    // position.
    if (context->textAlign & TA_UPDATECP) {
        x = context->position.x;
        y = context->position.y;
    }
    FontInstance* font = instanceOf(*context);
    if (font == nullptr) return FALSE;
    drawText(*context, *font, x, y, text, static_cast<std::size_t>(length));
    return TRUE;
}

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size) {
    Guard guard(gdiLock());
    const DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr || size == nullptr || !validText(text, length)) return FALSE;
    FontInstance* font = instanceOf(*context);
    if (font == nullptr) return FALSE;
    const std::int64_t width = font->width(font->characters(text, static_cast<std::size_t>(length)));
    // The sum is 64 bits wide and is capped at the largest LONG instead of wrapping to a negative
    // extent.
    size->cx = static_cast<LONG>(std::min<std::int64_t>(width, 0x7FFFFFFF));
    size->cy = font->metrics().tmHeight;
    return TRUE;
}

BOOL GetTextMetricsA(HDC dc, LPTEXTMETRICA metrics) {
    Guard guard(gdiLock());
    const DCObject* context = lookup<DCObject>(dc);
    if (context == nullptr || metrics == nullptr) return FALSE;
    FontInstance* font = instanceOf(*context);
    if (font == nullptr) return FALSE;
    *metrics = font->metrics();
    return TRUE;
}

int GetTextFaceA(HDC dc, int size, LPSTR face) {
    Guard guard(gdiLock());
    const DCObject* context = lookup<DCObject>(dc);
    const FontObject* font = context != nullptr ? lookup<FontObject>(context->font) : nullptr;
    if (font == nullptr) return 0;
    const int length = static_cast<int>(strnlen(font->description.lfFaceName, LF_FACESIZE));
    if (face == nullptr) return length + 1;
    if (size <= 0) return 0;
    // size counts the terminator, and so does the result: for "Arial" and size 4, three characters
    // are copied, "Ari" is terminated and 4 is returned. A null face asks for the size needed,
    // here 6.
    const int n = std::min(length, size - 1);
    std::memcpy(face, font->description.lfFaceName, static_cast<std::size_t>(n));
    face[n] = '\0';
    return n + 1;
}

}  // namespace gdi
