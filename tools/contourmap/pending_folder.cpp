#include "tools/contourmap/pending_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "tools/contourmap/input_error.h"

namespace contourmap {

namespace fs = std::filesystem;

PendingFolder::PendingFolder(const std::string& destination) {
    const fs::path path(destination);
    folder_ = path.has_parent_path() ? path.parent_path().string() : ".";
    std::string pattern = folder_ + "/." + path.filename().string() + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) throw InputError(destination + ": cannot write there: " + std::strerror(errno));
    hidden_ = name.data();
}

PendingFolder::~PendingFolder() {
    std::error_code ignored;
    fs::remove_all(hidden_, ignored);
}

void PendingFolder::Commit() {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(hidden_)) {
        const fs::path target = fs::path(folder_) / entry.path().filename();
        fs::rename(entry.path(), target, error);
        if (error) throw RunError(target.string() + ": cannot move the finished file into place: " + error.message());
    }
}

}  // namespace contourmap
