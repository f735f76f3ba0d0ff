// One writer at a time on a project. Every operation that changes a project
// (runs, edits, input saves, replacement, recovery) holds the project's lock
// exclusively from its first read to its commit; readers hold it shared. The
// lock is an advisory flock on a file beside the project file, named after
// the base its name gives (office.QTZ -> office.lock), so that project files
// sharing one set of siblings share one lock; its last holder removes it. The
// shared ACLoading keeps its own table lock besides.
#pragma once

#include <filesystem>
#include <string>

#include "project/project_paths.h"
#include "base/reporter.h"

namespace qinglan {

enum class ProjectAccess {
    Read,      // reports, exports, showing data
    Write,     // a run, a replacement, a command that reads what it changes under the lock
    SaveShown  // a dialog saving over data it showed earlier: refused when another program changed the project since
};

// How long a second program waits for the lock before it gives up.
inline constexpr int projectLockWaitSeconds = 5;

std::filesystem::path projectLockFile(const std::filesystem::path& projectFile);

class ProjectLock {
public:
    // Takes the lock, waiting up to projectLockWaitSeconds, and then finishes
    // whatever a killed command left half done (the replacement journal, a
    // result commit) before anything is read. A writer also removes the
    // temporary files a killed writer left. Locks taken again by the same
    // program nest. Throws StoreError: the project busy ("工程 … 正被其他程序修改，
    // 请稍后再试。"), changed since shown, or a recovery that cannot be done.
    ProjectLock(const ProjectContext& data, const std::filesystem::path& projectFile, ProjectAccess access,
                Reporter& report);
    ~ProjectLock();
    ProjectLock(ProjectLock&& other) noexcept : key_(std::move(other.key_)) { other.key_.clear(); }
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;
    ProjectLock& operator=(ProjectLock&&) = delete;

private:
    std::string key_;
};

// A dialog about to show the project's data remembers the state of its input
// files; a later SaveShown lock of this program compares against it. This
// program's own changes move the remembered state along with them.
void rememberShownProject(const ProjectContext& project);

}  // namespace qinglan
