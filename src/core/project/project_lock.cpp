#include "project/project_lock.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "project/project_files.h"
#include "project/project_replacement.h"
#include "project/result_commit.h"
#include "store/file_helpers.h"
#include "store/staged_file.h"
#include "store/store_error.h"

namespace qinglan {

namespace fs = std::filesystem;

namespace {

// What this program holds of one project's lock, and the state of the
// project's input files when a dialog last showed them.
struct Held {
    int fd = -1;
    int mode = 0;  // LOCK_SH or LOCK_EX while held
    int depth = 0;
    std::vector<fs::path> inputs;
    std::string atAcquire;
    std::optional<std::string> shown;
};

std::map<std::string, Held>& held() {
    static std::map<std::string, Held> locks;
    return locks;
}

// The files a dialog shows and saves: a change by another program moves the
// size, time or inode of one of them. The results are left out: another
// program's run changes no input a dialog shows.
std::vector<fs::path> inputFiles(const ProjectContext& project, const fs::path& projectFile) {
    const auto& p = project.paths;
    if (p.empty()) return {projectFile};
    return {projectFile, p.sys, p.def, p.facec, p.add, p.la, p.prg};
}

std::string stateOf(const std::vector<fs::path>& files) {
    std::string state;
    for (const auto& file : files) {
        struct stat st {};
        if (::stat(file.c_str(), &st) != 0) {
            state += "-;";
            continue;
        }
        state += fmt::format("{}:{}:{}.{};", st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
    }
    return state;
}

std::string busyText(const fs::path& projectFile) {
    return fmt::format("工程 {} 正被其他程序修改，请稍后再试。", projectFile.string());
}

// A project folder the user may only read has no lock file and cannot get
// one; nobody can change such a project, so it is used without the lock.
int openLockFile(const fs::path& file) {
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) return fd;
    if (errno == ELOOP) refuseLink(file);
    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) return fd;
    if (errno == EACCES || errno == EROFS || errno == ENOENT || errno == EPERM) return -1;
    throw StoreError(fmt::format("无法打开文件 {}：{}", file.string(), std::strerror(errno)));
}

// Polls rather than blocks, so that the wait has an end the message can state.
bool lockWithin(int fd, int mode) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(projectLockWaitSeconds);
    for (;;) {
        if (::flock(fd, mode | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The lock file goes with its last holder. It is removed only under the
// exclusive lock, and a holder checks that the name still leads to the file it
// locked, so that no two programs ever lock different files of one name.
void release(Held& h, const fs::path& lockFile) {
    if (--h.depth > 0) return;
    if (h.mode == LOCK_EX && h.shown && *h.shown == h.atAcquire) h.shown = stateOf(h.inputs);
    if (h.fd >= 0 && ::flock(h.fd, LOCK_EX | LOCK_NB) == 0) ::unlink(lockFile.c_str());
    if (h.fd >= 0) ::close(h.fd);
    h.fd = -1;
    h.mode = 0;
}

bool stillNamed(int fd, const fs::path& lockFile) {
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(lockFile.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
           opened.st_dev == named.st_dev;
}

// Opens and locks the lock file, again when its last holder removed it
// meanwhile; -1 when the project cannot have one (see openLockFile).
int lockFileLocked(const fs::path& lockFile, int mode, const fs::path& projectFile) {
    for (;;) {
        const int fd = openLockFile(lockFile);
        if (fd < 0) return fd;
        if (!lockWithin(fd, mode)) {
            ::close(fd);
            throw StoreError(busyText(projectFile));
        }
        if (stillNamed(fd, lockFile)) return fd;
        ::close(fd);
    }
}

// The names a killed writer's temporary files take: a project file's name,
// ".tmp", the process and a count (see temporaryBeside).
bool isLeftoverTemporary(const std::string& name, const std::vector<std::string>& projectNames) {
    for (const auto& own : projectNames) {
        if (name.size() <= own.size() + 4 || name.compare(0, own.size() + 4, own + ".tmp") != 0) continue;
        const std::string rest = name.substr(own.size() + 4);
        const auto dash = rest.find('-');
        if (dash == std::string::npos || dash == 0 || dash + 1 == rest.size()) continue;
        if (rest.find_first_not_of("0123456789-") == std::string::npos && rest.find('-', dash + 1) == std::string::npos)
            return true;
    }
    return false;
}

std::vector<std::string> projectFileNames(const fs::path& projectFile, const std::optional<std::string>& baseName) {
    const std::string name = projectFile.filename().string();
    std::vector<std::string> names = {name};
    for (const auto& suffix : projectFileSuffixes()) {
        names.push_back(CutAtFirstDot(name) + suffix);
        if (baseName) names.push_back(*baseName + suffix);
    }
    // The staging files of the result commit are written through temporaries too.
    for (size_t i = 0, n = names.size(); i < n; ++i) names.push_back(names[i] + ".next");
    return names;
}

void removeLeftoverTemporaries(const fs::path& projectFile, const std::optional<std::string>& baseName) {
    const auto names = projectFileNames(projectFile, baseName);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(projectFile.parent_path(), ec)) {
        if (!isLeftoverTemporary(entry.path().filename().string(), names)) continue;
        std::error_code ignored;
        fs::remove(entry.path(), ignored);
    }
}

std::optional<std::string> baseNameIn(const fs::path& projectFile) {
    std::error_code ec;
    if (!fs::is_regular_file(projectFile, ec)) return std::nullopt;
    auto line = readProjectLine(projectFile);
    if (!line) return std::nullopt;
    return *line;
}

bool recoveryPending(const fs::path& projectFile, const std::optional<std::string>& baseName) {
    fs::path journal = projectFile;
    journal += ".replacing";
    std::error_code ec;
    if (fs::exists(fs::symlink_status(journal, ec))) return true;
    return baseName && coolingCommitPending(ProjectPaths::fromBase(basePathOf(projectFile, *baseName)));
}

void recover(const ProjectContext& data, const fs::path& projectFile, Reporter& report) {
    recoverProjectReplacement(projectFile, report);
    if (auto baseName = baseNameIn(projectFile))
        recoverCoolingCommit(data, ProjectPaths::fromBase(basePathOf(projectFile, *baseName)), report);
}

}  // namespace

fs::path projectLockFile(const fs::path& projectFile) {
    return projectFile.parent_path() / (CutAtFirstDot(projectFile.filename().string()) + ".lock");
}

ProjectLock::ProjectLock(const ProjectContext& data, const fs::path& projectFile, ProjectAccess access,
                         Reporter& report) {
    const fs::path file = fs::absolute(projectFile);
    const fs::path lockFile = projectLockFile(file);
    Held& h = held()[lockFile.string()];
    const int wanted = access == ProjectAccess::Read ? LOCK_SH : LOCK_EX;
    if (h.depth == 0) {
        h.fd = lockFileLocked(lockFile, wanted, file);
        h.mode = h.fd >= 0 ? wanted : 0;
        h.inputs = inputFiles(data, file);
        h.atAcquire = stateOf(h.inputs);
    } else if (wanted == LOCK_EX && h.mode == LOCK_SH) {
        if (!lockWithin(h.fd, LOCK_EX)) throw StoreError(busyText(file));
        h.mode = LOCK_EX;
    }
    ++h.depth;
    key_ = lockFile.string();
    try {
        if (access == ProjectAccess::SaveShown && h.shown && *h.shown != stateOf(h.inputs))
            throw StoreError(fmt::format("工程 {} 在本对话框显示之后已被其他程序修改，为免覆盖，未作保存。请重新打开本对话框。",
                                         file.string()));
        if (h.depth > 1) return;
        const auto baseName = baseNameIn(file);
        if (wanted == LOCK_EX) {
            recover(data, file, report);
            removeLeftoverTemporaries(file, baseName);
        } else if (h.fd >= 0 && recoveryPending(file, baseName)) {
            // Recovery changes the project: a reader finishes it as a writer would, then reads.
            if (!lockWithin(h.fd, LOCK_EX)) throw StoreError(busyText(file));
            recover(data, file, report);
            ::flock(h.fd, LOCK_SH);
        }
    } catch (...) {
        release(h, lockFile);
        key_.clear();
        throw;
    }
}

ProjectLock::~ProjectLock() {
    if (key_.empty()) return;
    release(held()[key_], key_);
}

void rememberShownProject(const ProjectContext& project) {
    const fs::path file = fs::absolute(project.projectFile);
    held()[projectLockFile(file).string()].shown = stateOf(inputFiles(project, file));
}

}  // namespace qinglan
