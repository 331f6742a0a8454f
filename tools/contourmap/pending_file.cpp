/*
 * The constructor creates an empty, uniquely named file beside the target and closes it, so a
 * writer later opens it by the name in temporary(). Commit renames it over the target. The
 * destructor looks at committed_ to decide whether to delete it.
 */
#include "tools/contourmap/pending_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tools/contourmap/input_error.h"

namespace contourmap {

PendingFile::PendingFile(std::string path) : path_(std::move(path)) {
    const std::size_t slash = path_.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path_.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    const std::size_t dot = base.rfind('.');
    // A leading dot starts a hidden name, not an extension.
    const std::string extension = dot == std::string::npos || dot == 0 ? "" : base.substr(dot);
    // "out/map.tif" gives "out/.map.tif.XXXXXX.tif"; the suffix length tells mkstemps where the
    // six X end.
    std::string pattern = folder + "." + base + ".XXXXXX" + extension;
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = mkstemps(name.data(), static_cast<int>(extension.size()));
    if (fd < 0) throw InputError(path_ + ": cannot write there: " + std::strerror(errno));
    // mkstemps makes the file private; a result gets the usual permissions.
    mode_t mask = umask(0);
    // The mask can be read only by setting it, so the old one goes back at once.
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    temporary_ = name.data();
}

PendingFile::~PendingFile() {
    if (!committed_) std::remove(temporary_.c_str());
}

void PendingFile::Commit() {
    if (std::rename(temporary_.c_str(), path_.c_str()) != 0)
        throw RunError(path_ + ": cannot move the finished file into place: " + std::strerror(errno));
    // Set after the rename, so a failed commit still gets its temporary file removed.
    committed_ = true;
}

}  // namespace contourmap
