/*
 * Stages output files in a hidden folder and moves them into place as a group. CommitTogether
 * first lists every staged file and makes a backup folder inside each hidden one, then moves file
 * by file, setting aside what each one replaces. On a failure the finished moves are reversed. The
 * destructor deletes the hidden folder, and after a successful commit the replaced files go with
 * it.
 */
#include "tools/contourmap/pending_folder.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "tools/contourmap/input_error.h"

namespace contourmap {

namespace fs = std::filesystem;

namespace {

// Files replaced by a commit wait here until the commit has succeeded.
constexpr const char* kReplaced = ".replaced";

// The three paths of one file's journey; replaced records that backup holds the old target, which
// decides how the move is undone.
struct Move {
    std::string staged, target, backup;
    bool replaced = false;
};

// Goes backwards, so if two folders supplied the same target, the later file is taken away before
// the older one is restored.
void Undo(const std::vector<Move>& done) {
    for (auto move = done.rbegin(); move != done.rend(); ++move) {
        if (move->replaced)
            std::rename(move->backup.c_str(), move->target.c_str());
        else
            std::remove(move->target.c_str());
    }
}

}  // namespace

PendingFolder::PendingFolder(const std::string& destination) {
    const fs::path path(destination);
    folder_ = path.has_parent_path() ? path.parent_path().string() : ".";
    std::string pattern = folder_ + "/.pending-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) throw InputError(destination + ": cannot write there: " + std::strerror(errno));
    hidden_ = name.data();
}

PendingFolder::~PendingFolder() {
    std::error_code ignored;
    fs::remove_all(hidden_, ignored);
}

void CommitTogether(const std::vector<PendingFolder*>& folders) {
    std::vector<Move> moves;
    for (const PendingFolder* folder : folders) {
        if (!folder) continue;
        // The listing is finished before the backup folder is made, so that folder is not itself
        // taken for an output.
        for (const auto& entry : fs::directory_iterator(folder->hidden_)) {
            const std::string name = entry.path().filename().string();
            moves.push_back(
                {entry.path().string(), folder->folder_ + "/" + name, folder->hidden_ + "/" + kReplaced + "/" + name});
        }
        if (mkdir((folder->hidden_ + "/" + kReplaced).c_str(), 0700) != 0)
            throw RunError(folder->hidden_ + ": cannot prepare the commit: " + std::strerror(errno));
    }
    std::vector<Move> done;
    for (Move& move : moves) {
        struct stat old {};
        std::string problem;
        // lstat looks at a link itself, so a symbolic link at the target is moved aside and the
        // file it points to stays untouched.
        if (lstat(move.target.c_str(), &old) == 0) {
            if (S_ISDIR(old.st_mode))
                problem = "it is a folder";
            else if (std::rename(move.target.c_str(), move.backup.c_str()) != 0)
                problem = std::strerror(errno);
            else
                move.replaced = true;
        }
        if (problem.empty() && std::rename(move.staged.c_str(), move.target.c_str()) != 0) {
            problem = std::strerror(errno);
            // This move is not in done yet, so Undo would miss it and its old file is brought back
            // here.
            if (move.replaced) std::rename(move.backup.c_str(), move.target.c_str());
        }
        if (!problem.empty()) {
            Undo(done);
            throw RunError(move.target + ": cannot move the finished file into place: " + problem +
                           "; no output was replaced");
        }
        done.push_back(move);
    }
}

}  // namespace contourmap
