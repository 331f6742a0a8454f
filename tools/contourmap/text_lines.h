#pragma once

#include <fstream>
#include <istream>
#include <string>
#include <string_view>

namespace contourmap {

// Reads one line without its line end (LF or CR LF) and, on the first line, a
// UTF-8 byte order mark; counts lines from 1 for messages.
class LineReader {
public:
    explicit LineReader(std::istream& in) : in_(in) {}
    bool Next(std::string& line);
    int number() const { return number_; }

private:
    std::istream& in_;
    int number_ = 0;
};

std::string_view Trim(std::string_view text);

// ASCII letters in lower case, for names compared without regard to case.
std::string ToLower(std::string text);

// Opens a file for reading or throws InputError "path: cannot open: reason".
std::ifstream OpenInput(const std::string& path);

}  // namespace contourmap
