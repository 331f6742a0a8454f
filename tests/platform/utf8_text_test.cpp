// Texts in UTF-8 and in Windows-1252: the graphics layer of this system reads
// a text as UTF-8 when its bytes are valid UTF-8 and in the code page
// otherwise. (The Windows build keeps the system's own reading.)
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/surface_fixture.h"
#include "platform/fonts/text_decoding.h"

namespace gdi_test {
namespace {

TEST(TextDecoding, Utf8WhenValidTheCodePageOtherwise) {
    const struct {
        const char* name;
        std::string bytes;
        std::u32string characters;
    } cases[] = {
        {"ASCII reads alike", "m/s", U"m/s"},
        {"two-byte degree sign", "\xC2\xB0", U"\u00B0"},
        {"micro and cube", "\xC2\xB5g/m\xC2\xB3", U"\u00B5g/m\u00B3"},
        {"three-byte euro", "\xE2\x82\xAC", U"\u20AC"},
        {"four-byte character", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a zero inside the length", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
        {"code page degree sign", "\xB0", U"\u00B0"},
        {"code page euro and quotes", "\x80\x93\x94", U"\u20AC\u201C\u201D"},
        {"one bad byte turns the whole text to the code page", "\xC2\xB0\xFF", U"\u00C2\u00B0\u00FF"},
        {"cut sequence", "\xE2\x82", U"\u00E2\u201A"},
        {"overlong slash", "\xC0\xAF", U"\u00C0\u00AF"},
        {"surrogate", "\xED\xA0\x80", U"\u00ED\u00A0\u20AC"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\u00F4\u0090\u20AC\u20AC"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gdi::detail::decodeText(c.bytes.data(), c.bytes.size()), c.characters) << c.name;
}

// The pixels and the measured extent of a text drawn in 18-pixel Arial.
struct Drawn {
    std::string pixels;
    SIZE size{};
};

Drawn draw(const std::string& text) {
    Surface32 s(200, 30);
    LOGFONTA f{};
    f.lfHeight = 18;
    f.lfCharSet = DEFAULT_CHARSET;
    std::strcpy(f.lfFaceName, "Arial");
    HFONT font = CreateFontIndirectA(&f);
    HGDIOBJ previous = SelectObject(s.dc(), font);
    SetBkMode(s.dc(), TRANSPARENT);
    Drawn d;
    const int length = static_cast<int>(text.size());
    EXPECT_TRUE(GetTextExtentPoint32A(s.dc(), text.data(), length, &d.size));
    EXPECT_TRUE(TextOutA(s.dc(), 4, 4, text.data(), length));
    SelectObject(s.dc(), previous);
    DeleteObject(font);
    d.pixels = s.map(RGB(255, 255, 255));
    return d;
}

TEST(Utf8Text, DrawsAndMeasuresTheCharactersEncoded) {
    const struct {
        std::string utf8;
        std::string codePage;
    } cases[] = {
        {"\xC2\xB0", "\xB0"},
        {"\xC2\xB5g/m\xC2\xB3", "\xB5g/m\xB3"},
        {"Longitude (\xC2\xB0"
         "E)",
         "Longitude (\xB0"
         "E)"},
        {"\xC3\xA4", "\xE4"},
        {"\xE2\x82\xAC 5", "\x80 5"},
    };
    for (const auto& c : cases) {
        const Drawn utf8 = draw(c.utf8);
        const Drawn codePage = draw(c.codePage);
        EXPECT_EQ(utf8.pixels, codePage.pixels) << c.codePage;
        EXPECT_EQ(utf8.size.cx, codePage.size.cx) << c.codePage;
        EXPECT_EQ(utf8.size.cy, codePage.size.cy) << c.codePage;
    }
    // One glyph, not the two of the bytes read in the code page ("Â°").
    EXPECT_LT(draw("\xC2\xB0").size.cx, draw("\xC2\xB0\xFF").size.cx - draw("\xFF").size.cx);
    EXPECT_NE(draw("\xC2\xB0").pixels, draw(std::string(1, ' ')).pixels);
}

}  // namespace
}  // namespace gdi_test
