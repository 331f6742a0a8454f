#include "platform/fonts/text_decoding.h"

namespace gdi {
namespace detail {

namespace {

// Length of the UTF-8 sequence at text[i] and its code point; 0 when the
// bytes there are no valid sequence: a stray continuation byte, a cut
// sequence, an overlong form, a surrogate or a value beyond U+10FFFF.
std::size_t utf8Sequence(const unsigned char* text, std::size_t length, std::size_t i, char32_t& code) {
    const unsigned char lead = text[i];
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    std::size_t size = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        size = 2;
        minimum = 0x80;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3;
        minimum = 0x800;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4;
        minimum = 0x10000;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (length - i < size) return 0;
    for (std::size_t k = 1; k < size; ++k) {
        const unsigned char next = text[i + k];
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return size;
}

}  // namespace

char32_t fromWindows1252(unsigned char byte) {
    // 0x80 .. 0x9F differ from Latin-1; the five bytes the code page leaves
    // undefined stand for the control characters of the same number.
    static const char16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    return byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : byte;
}

std::u32string decodeText(const char* text, std::size_t length) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    std::u32string utf8;
    utf8.reserve(length);
    for (std::size_t i = 0; i < length;) {
        char32_t code = 0;
        const std::size_t size = utf8Sequence(bytes, length, i, code);
        if (size == 0) {
            // Not UTF-8 after all: the whole text is read in the code page.
            std::u32string codePage(length, U'\0');
            for (std::size_t k = 0; k < length; ++k) codePage[k] = fromWindows1252(bytes[k]);
            return codePage;
        }
        utf8.push_back(code);
        i += size;
    }
    return utf8;
}

}  // namespace detail
}  // namespace gdi
