#pragma once

#include <string>
#include <vector>

namespace contourmap {

// A file a run reads or writes, with what the user called it ("the input",
// "--geojson") for messages.
struct RunFile {
    std::string role, path;
};

// Throws UsageError when an output is one of the inputs or another output:
// the same name once symbolic links and "." or ".." are resolved, or, for
// files that exist, the same file under another name (a hard link). Any
// thread; it only reads the file system.
void RefuseSharedFiles(const std::vector<RunFile>& inputs, const std::vector<RunFile>& outputs);

// Throws UsageError when an output's name is longer than its folder takes
// (a layer file named after the one given, say), before anything is written.
void RefuseOverlongNames(const std::vector<RunFile>& outputs);

}  // namespace contourmap
