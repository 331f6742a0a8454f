// The characters of a single-byte text as the text functions read it: UTF-8
// when the bytes are valid UTF-8, the Windows-1252 code page otherwise, so
// that texts of either kind arrive as the characters they were written as.
#pragma once

#include <cstddef>
#include <string>

namespace gdi {
namespace detail {

// Unicode code points of the text's length bytes (the text may hold zeros).
std::u32string decodeText(const char* text, std::size_t length);

// The code point of one byte in Windows-1252.
char32_t fromWindows1252(unsigned char byte);

}  // namespace detail
}  // namespace gdi
