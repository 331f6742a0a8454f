#pragma once

#include <string>
#include <vector>

namespace contourmap {

// One run of the built contourmap program, with what it printed.
struct ProgramRun {
    int status = -1;  // exit status, or 128 + signal when a signal ended it
    std::string out, err;
};

// Runs the program in folder with the given arguments and waits for it. With
// interruptAfterMs > 0 it sends SIGINT after that many milliseconds.
ProgramRun RunContourmap(const std::string& folder, const std::vector<std::string>& arguments,
                         int interruptAfterMs = 0);

// A fresh, empty folder for one test, removed by the destructor.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    std::vector<std::string> Entries() const;  // names, sorted
    void Write(const std::string& name, const std::string& text) const;

private:
    std::string path_;
};

// A CSV of columns x rows scattered samples of a smooth surface, with a
// header and semicolons.
std::string SampleCsv(int columns, int rows);

}  // namespace contourmap
