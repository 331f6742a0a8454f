#pragma once

#include <string>

namespace contourmap {

// Outputs of several files (a shapefile and its sidecars, a GeoPackage and
// its journal) that appear in their folder only once all are complete: they
// are written into a hidden folder beside their destination, and Commit
// moves every file made there into place. Without a Commit the hidden folder
// and all in it are removed, so a failed or cancelled run leaves nothing.
// One thread uses an object; distinct objects are independent.
class PendingFolder {
public:
    explicit PendingFolder(const std::string& destination);  // throws InputError if the folder takes no files
    ~PendingFolder();
    PendingFolder(const PendingFolder&) = delete;
    PendingFolder& operator=(const PendingFolder&) = delete;

    // Where to write the file that is to become destinationFolder/base.
    std::string Inside(const std::string& base) const { return hidden_ + "/" + base; }
    void Commit();  // throws RunError when a file cannot be moved

private:
    std::string folder_, hidden_;
};

}  // namespace contourmap
