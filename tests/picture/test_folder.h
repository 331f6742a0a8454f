#pragma once

#include <string>

// A fresh, empty folder of one test's own under the system's temporary
// folder, removed with everything in it when the object goes. Its name is
// unique among the test programs of every checkout running at once.
class TestFolder {
public:
    explicit TestFolder(const std::string& name);
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& file) const { return path_ + "/" + file; }

private:
    std::string path_;
};
