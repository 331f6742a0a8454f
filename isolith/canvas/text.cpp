/*
 * Manages the font and text colour of the device context, and measures and draws text with them.
 * Changes to fontDescription reach the context only when SelectCanvasFont makes a font from it.
 * SelectFontOf keeps the new font and the one it displaced until ReleaseFont undoes both, so each
 * selection needs a release before the next.
 */
#include <climits>
#include <cstring>

#include "isolith/canvas/canvas.h"
#include "isolith/canvas/font_description.h"
#include "isolith/canvas/pixel_math.h"

namespace isolith {

namespace {

int TextLength(const char* text) {
    if (!text) return 0;
    const std::size_t length = std::strlen(text);
    return length > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(length);
}

}  // namespace

// Only one earlier colour is remembered: after setting red and then blue, RestoreTextColor returns
// to red, and calling it again changes nothing.
void GCanvas::SetTextColor(gdi::COLORREF color) {
    previousTextColor = textColor;
    textColor = color;
    if (dc) gdi::SetTextColor(dc, textColor);
}

void GCanvas::RestoreTextColor() {
    textColor = previousTextColor;
    if (dc) gdi::SetTextColor(dc, textColor);
}

void GCanvas::SetFontFaceName(const char* faceName) {
    SetFaceName(fontDescription, faceName);
}

void GCanvas::SetFontHeight(int fontHeight) {
    fontDescription.lfHeight = fontHeight;
}

// The angle is in tenths of a degree, so 900 is a quarter turn. It applies to the next font made,
// not to one already selected.
int GCanvas::SetTextAngle(double tenths) {
    fontDescription.lfEscapement = fontDescription.lfOrientation = SaturatingTrunc(tenths);
    return 0;
}

int GCanvas::SelectCanvasFont() {
    return SelectFontOf(fontDescription);
}

int GCanvas::SelectFont(const gdi::LOGFONTA* description) {
    if (!description) return -1;
    return SelectFontOf(*description);
}

// The canvas holds at most one font of its own. A font that cannot be made
// or selected leaves the context's font in use and still counts as success.
int GCanvas::SelectFontOf(const gdi::LOGFONTA& description) {
    if (!dc || font) return -1;
    gdi::HFONT made = gdi::CreateFontIndirectA(&description);
    if (!made) return 0;
    gdi::HGDIOBJ displaced = gdi::SelectObject(dc, made);
    if (!displaced) {
        gdi::DeleteObject(made);
        return 0;
    }
    font = made;
    previousFont = displaced;
    return 0;
}

int GCanvas::ReleaseFont() {
    if (!dc) return -1;
    // The displaced font goes back first, so that the canvas's font is no longer selected when it
    // is deleted.
    if (previousFont) gdi::SelectObject(dc, previousFont);
    if (font) gdi::DeleteObject(font);
    font = nullptr;
    previousFont = nullptr;
    return 0;
}

int GCanvas::RotateFont(double tenths) {
    if (!dc || !font) return -1;
    gdi::LOGFONTA description{};
    if (gdi::GetObjectA(font, sizeof description, &description) == 0) return -1;
    description.lfEscapement = description.lfOrientation = SaturatingTrunc(tenths);
    // The description was read from the held font above, which must go now because SelectFontOf
    // refuses while one is held.
    ReleaseFont();
    SelectFontOf(description);
    return 0;
}

int GCanvas::MeasureText(const char* text, int& textWidth, int& textHeight) const {
    if (!dc) return -1;
    gdi::SIZE extent{};
    gdi::GetTextExtentPoint32A(dc, text ? text : "", TextLength(text), &extent);
    // The width carries two spare pixels, so an extent of 40 is reported as 42.
    textWidth = SaturatingInt(std::int64_t{extent.cx} + 2);
    textHeight = extent.cy;
    return textHeight;
}

// Expects no font to be held: otherwise the selection is refused, the held font is measured and
// then released.
int GCanvas::MeasureTextWithFont(const char* text, int& textWidth, int& textHeight) {
    if (!dc) return -1;
    SelectCanvasFont();
    const int result = MeasureText(text, textWidth, textHeight);
    ReleaseFont();
    return result;
}

void GCanvas::DrawText(int x, int y, const char* text) const {
    if (!dc || !text) return;
    gdi::TextOutA(dc, x, y, text, TextLength(text));
}

void GCanvas::DrawTextWithFont(int x, int y, const char* text) {
    SelectCanvasFont();
    DrawText(x, y, text);
    ReleaseFont();
}

}  // namespace isolith
