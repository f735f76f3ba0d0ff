// Replacing the files of a project as one whole version. The new files are
// built in a journal folder beside the project file; commit() checks every
// target, sets the old files aside in the journal, moves the new ones in,
// marks the journal complete and only then deletes the old set. A command
// killed on the way leaves the journal behind, and the next command on that
// project file rolls it forward (marked complete) or back (not marked), so the
// folder always holds either the old or the new version, never a mix.
#pragma once

#include <filesystem>

#include "base/reporter.h"

namespace qinglan {

class ProjectReplacement {
public:
    // Finishes a replacement a killed command left for this project file, then
    // starts a new one with an empty staging folder. Throws StoreError.
    ProjectReplacement(const std::filesystem::path& projectFile, Reporter& report);
    // Not committed: the staging folder and everything in it are removed.
    ~ProjectReplacement();
    ProjectReplacement(const ProjectReplacement&) = delete;
    ProjectReplacement& operator=(const ProjectReplacement&) = delete;

    // Where the new files are written, each under its final file name.
    const std::filesystem::path& staging() const { return staging_; }
    // Puts every file of the staging folder in place of its namesake beside
    // the project file. On failure nothing has changed; throws StoreError.
    void commit();

private:
    std::filesystem::path projectFile_, folder_, journal_, staging_;
    bool committed_ = false;
};

// Rolls a left-over replacement of this project file forward or back, with a
// warning saying which; nothing when there is none. Throws StoreError.
void recoverProjectReplacement(const std::filesystem::path& projectFile, Reporter& report);

}  // namespace qinglan
