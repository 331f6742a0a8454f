// Without a display a message box cannot wait for a user: the caption and
// the text go to standard error as one line, and the box is "closed" at once.
#include <cstdio>
#include <string>

#include "platform/gdi.h"

namespace gdi {

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT) {
    std::string line = caption != nullptr ? caption : "Error";
    line += ": ";
    if (text != nullptr) line += text;
    // One line: line breaks inside the text become spaces.
    for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    line += '\n';
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    return IDOK;
}

}  // namespace gdi
