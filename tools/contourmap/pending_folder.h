#pragma once

#include <string>
#include <vector>

namespace contourmap {

// Outputs (a picture, a shapefile and its sidecars, a GeoPackage and its
// journal) that appear in their folder only once all are complete: they are
// written into a private hidden folder (mode 0700, so nobody else can swap a
// file in it for a link) beside their destination, and CommitTogether moves
// every file made there into place. The hidden folder's name is short, so a
// destination name near the folder's length limit still fits. Without a
// commit the hidden folder and all in it are removed, so a failed or
// cancelled run leaves nothing.
// One thread uses an object; distinct objects are independent.
class PendingFolder {
public:
    explicit PendingFolder(const std::string& destination);  // throws InputError if the folder takes no files
    ~PendingFolder();
    PendingFolder(const PendingFolder&) = delete;
    PendingFolder& operator=(const PendingFolder&) = delete;

    // Where to write the file that is to become destinationFolder/base.
    std::string Inside(const std::string& base) const { return hidden_ + "/" + base; }
    const std::string& hidden() const { return hidden_; }

private:
    friend void CommitTogether(const std::vector<PendingFolder*>& folders);
    std::string folder_, hidden_;
};

// Moves the files of every folder into place, or none: a file that cannot be
// moved (its destination is a folder, say) undoes the moves already made and
// brings back the files they replaced, then throws RunError.
void CommitTogether(const std::vector<PendingFolder*>& folders);

}  // namespace contourmap
