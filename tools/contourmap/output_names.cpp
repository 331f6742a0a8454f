/*
 * Compares the paths of a run before work starts and throws UsageError at the first conflict, with
 * the user's role names in the message. One check tests outputs against inputs and each other
 * through SameFile; the other measures each output's final name against its folder's limit. They
 * share no state and can run in either order.
 */
#include "tools/contourmap/output_names.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tools/contourmap/input_error.h"

namespace contourmap {
namespace {

namespace fs = std::filesystem;

// Comparing resolved paths comes first because it also works for outputs that do not exist yet:
// weakly_canonical resolves the existing part and tidies the rest. If resolving fails, the plain
// texts decide.
bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    const fs::path left = fs::weakly_canonical(fs::absolute(a), error);
    if (error) return a == b;
    const fs::path right = fs::weakly_canonical(fs::absolute(b), error);
    if (error) return a == b;
    if (left == right) return true;
    struct stat one {
    }, two{};
    // Device and inode together identify a file, which catches hard links; when either file is
    // missing the answer is false.
    return stat(a.c_str(), &one) == 0 && stat(b.c_str(), &two) == 0 && one.st_dev == two.st_dev &&
           one.st_ino == two.st_ino;
}

}  // namespace

void RefuseSharedFiles(const std::vector<RunFile>& inputs, const std::vector<RunFile>& outputs) {
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        const RunFile& output = outputs[k];
        for (const RunFile& input : inputs)
            if (SameFile(output.path, input.path))
                throw UsageError(output.role + " " + output.path + " would overwrite " + input.role + " " + input.path);
        // Looking back at earlier outputs tests each pair once and keeps an output from matching
        // itself.
        for (std::size_t e = 0; e < k; ++e)
            if (SameFile(output.path, outputs[e].path))
                throw UsageError(output.role + " " + output.path + " and " + outputs[e].role + " " + outputs[e].path +
                                 " are the same file");
    }
}

void RefuseOverlongNames(const std::vector<RunFile>& outputs) {
    for (const RunFile& output : outputs) {
        const fs::path path(output.path);
        const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
        const long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
        const std::size_t length = path.filename().string().size();
        // pathconf gives -1 on failure or when there is no limit, and the check is then skipped.
        if (limit > 0 && length > static_cast<std::size_t>(limit))
            throw UsageError(output.role + " " + output.path + ": a name of " + std::to_string(length) +
                             " characters is longer than its folder takes (" + std::to_string(limit) + ")");
    }
}

}  // namespace contourmap
