#pragma once

#include <string>

namespace contourmap {

// An output file that appears under its name only once it is complete: the
// writer fills a temporary file in the same folder (same extension, so
// writers that look at it behave alike), and Commit renames it into place.
// A file that is never committed is removed, so a failed or cancelled run
// leaves nothing that looks like a result.
class PendingFile {
public:
    explicit PendingFile(std::string path);  // throws InputError if the folder cannot take the file
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    const std::string& path() const { return path_; }
    const std::string& temporary() const { return temporary_; }
    void Commit();  // throws RunError when the rename fails

private:
    std::string path_;
    std::string temporary_;
    bool committed_ = false;
};

}  // namespace contourmap
