#pragma once

#include <string>
#include <vector>

namespace contourmap {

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

}  // namespace contourmap
