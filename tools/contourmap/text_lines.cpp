/*
 * Feeds text parsers clean lines and offers small ASCII helpers. Files open in binary mode, so
 * Next strips the carriage return itself.
 */
#include "tools/contourmap/text_lines.h"

#include <cerrno>
#include <cstring>

#include "tools/contourmap/input_error.h"

namespace contourmap {

bool LineReader::Next(std::string& line) {
    if (!std::getline(in_, line)) return false;
    ++number_;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // number_ is already 1 here for the first line; compare clamps to a shorter line, which then
    // simply differs.
    if (number_ == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    return true;
}

std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(blanks);
    // For " a b " first is 1 and last is 3, giving length 3.
    return text.substr(first, last - first + 1);
}

std::string ToLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::ifstream OpenInput(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw InputError(path + ": cannot open: " + std::strerror(errno));
    return in;
}

}  // namespace contourmap
