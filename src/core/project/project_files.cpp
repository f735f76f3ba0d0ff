/*
 * Creates, opens and copies projects, each of which is a project file whose one line gives the
 * base name of its data files. New and Save As take the locks, write everything into a staging
 * folder, commit it, and only then touch the run records and the context. Open takes a read lock
 * and derives the paths from the line. The context is switched by makeCurrent as the last step, so
 * a failure before it leaves the current project as it was.
 */
#include "project/project_files.h"

#include <fstream>

#include <fmt/format.h>

#include "base/control_characters.h"
#include "base/gb2312.h"
#include "project/project_lock.h"
#include "project/project_replacement.h"
#include "project/run_digest.h"
#include "store/file_helpers.h"
#include "store/staged_file.h"
#include "store/store_error.h"
#include "store/table.h"

namespace qinglan {

namespace fs = std::filesystem;

namespace {

constexpr size_t maxProjectLineBytes = 512;

}  // namespace

std::string windowTitle(const ProjectContext& context) {
    if (!context.isOpen()) return "青岚空调负荷计算 QTZ3.00-[无名字]";
    return "青岚空调负荷计算QTZ3.00-[" + context.projectFile.filename().string() + "]";
}

// Fails in two ways that callers must both handle: a returned failure for something that is no
// regular file or a line that is no file name, and a thrown StoreError when the file cannot be
// opened.
Expected<std::string> readProjectLine(const fs::path& projectFile) {
    std::error_code ec;
    // Also false for a missing file or a directory. It is tested before the open because opening a
    // named pipe can block.
    if (!fs::is_regular_file(projectFile, ec))
        return Expected<std::string>::failure(fmt::format("项目文件 {} 不是普通文件，无法打开。", projectFile.string()));
    std::ifstream in(projectFile, std::ios::binary);
    if (!in) throw StoreError(fmt::format("无法打开文件 {}", projectFile.string()));
    // The line is a file name: a few hundred bytes at most, whatever follows it.
    std::string line(maxProjectLineBytes, '\0');
    in.read(line.data(), static_cast<std::streamsize>(line.size()));
    // A file shorter than the buffer is the normal case: read then sets the fail state, but gcount
    // still tells how many bytes arrived, and the zero padding after them is cut off.
    line.resize(static_cast<size_t>(in.gcount()));
    line = line.substr(0, line.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string name = fromGb2312(line);
    // Tested on the decoded name, the text that openProject joins to the folder. The two dot names
    // hold no separator and so need their own test.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == ".." ||
        name == ".")
        return Expected<std::string>::failure(
            fmt::format("项目文件 {} 中的工程名“{}”不是文件名，无法打开。", projectFile.string(), name));
    return name;
}

void refuseControlCharactersInName(const fs::path& projectFile) {
    if (holdsControlCharacter(projectFile.filename().string())) throw StoreError(controlCharacterMessage("工程名称"));
}

void writeProjectLine(const fs::path& projectFile, const std::string& baseName) {
    std::ofstream out(projectFile, std::ios::binary | std::ios::trunc);
    if (!out) throw StoreError(fmt::format("无法创建文件 {}", projectFile.string()));
    out << toGb2312Replacing(baseName) << "\r\n";
    // Flushing here brings a failed write of buffered bytes to light; the stream's destructor
    // would drop the error silently.
    if (!out.flush()) throw StoreError(fmt::format("写文件 {} 失败", projectFile.string()));
}

namespace {

// Surfaces tables made before the table had its room index get it here; a
// read-only or missing table is left as it is and opens without it.
void indexSurfaces(const fs::path& facec) {
    if (!fs::exists(facec)) return;
    try {
        Table(facec, schemas::AC_Face()).ensureIndexes();
    } catch (const StoreError&) {
    }
}

void makeCurrent(ProjectContext& context, const fs::path& projectFile, const fs::path& base) {
    context.projectFile = projectFile;
    context.paths = ProjectPaths::fromBase(base);
    context.outputBase = base;
    indexSurfaces(context.paths.facec);
}

}  // namespace

void forgetRunRecords(const ProjectPaths& paths) {
    for (const auto& suffix : {runDigestSuffix, coolingRunSuffix}) {
        std::error_code ignored;
        // A record that does not exist is no error, and a failed removal does not undo the
        // finished commit.
        fs::remove(paths.base.string() + suffix, ignored);
    }
}

namespace {

// Turns a StoreError from the work into a reported error result; other exceptions pass through to
// the caller.
template <class Work>
Result reportingStoreErrors(Reporter& report, Work&& work) {
    try {
        return work();
    } catch (const StoreError& e) {
        return report.error(e.what());
    }
}

}  // namespace

Result newProject(ProjectContext& context, const fs::path& chosen, Reporter& report, bool confirmed) {
    fs::path projectFile = fs::absolute(chosen);
    fs::path base = basePathOf(projectFile, CutAtFirstDot(projectFile.filename().string()));
    return reportingStoreErrors(report, [&] {
        refuseControlCharactersInName(projectFile);
        // Locked first: finishing a killed replacement may bring back the file asked about.
        ProjectLock lock(context, projectFile, ProjectAccess::Write, report);
        if (!confirmed && fs::exists(projectFile) && !report.question("该文件已经存在，确实要覆盖该文件码?"))
            return Result::stopped();
        // Staging starts only after the question, so a refusal returns with nothing written.
        ProjectReplacement replacement(projectFile, report);
        writeNewProjectFiles(context, replacement.staging(), projectFile);
        replacement.commit();
        forgetRunRecords(ProjectPaths::fromBase(base));
        makeCurrent(context, projectFile, base);
        return Result::done();
    });
}

// The returned paths lie inside the given folder, not beside the project file, so a caller that
// fills the new project writes to the staged copies. It takes no lock and commits nothing; both
// are up to the caller.
ProjectPaths writeNewProjectFiles(const ProjectContext& context, const fs::path& folder, const fs::path& projectFile) {
    const std::string baseName = CutAtFirstDot(projectFile.filename().string());
    const ProjectPaths paths = ProjectPaths::fromBase(basePathOf(folder / projectFile.filename(), baseName));
    writeProjectLine(folder / projectFile.filename(), baseName);
    for (const auto& s : siblings()) CopyWholeFile(context.data(s.templateFile), paths.bySuffix(s.suffix));
    return paths;
}

Result openProject(ProjectContext& context, const fs::path& chosen, Reporter& report) {
    fs::path projectFile = fs::absolute(chosen);
    return reportingStoreErrors(report, [&] {
        // Comes before the line is read, since taking the lock may finish a pending replacement
        // and so change the project file.
        ProjectLock lock(context, projectFile, ProjectAccess::Read, report);
        auto baseName = readProjectLine(projectFile);
        if (!baseName) return report.error(baseName.error());
        const fs::path base = basePathOf(projectFile, *baseName);
        const ProjectPaths paths = ProjectPaths::fromBase(base);
        // Runs over all siblings before makeCurrent, so a throw here keeps the current project.
        for (const auto& s : siblings()) refuseLink(paths.bySuffix(s.suffix));
        makeCurrent(context, projectFile, base);
        return Result::done();
    });
}

namespace {

// A copy keeps its file's time: the overview's "计算于" is the time the results
// were written, and a copy is not a new run.
void copyKeepingItsTime(const fs::path& from, const fs::path& to) {
    CopyWholeFile(from, to);
    std::error_code ec;
    const auto written = fs::last_write_time(from, ec);
    // Setting the time is best effort: if it fails, the copy stays valid with its own new time.
    if (!ec) fs::last_write_time(to, written, ec);
}

}  // namespace

Result saveProjectAs(ProjectContext& context, const fs::path& chosen, Reporter& report) {
    fs::path projectFile = fs::absolute(chosen);
    std::string baseName = CutAtFirstDot(projectFile.filename().string());
    fs::path base = basePathOf(projectFile, baseName);
    // Source and target must be different data files, or the commit would replace the very files
    // being copied. Normalising makes /a/./plan and /a/plan compare equal.
    if (base.lexically_normal() == context.paths.base.lexically_normal())
        return report.error(fmt::format("“{}”与当前工程使用同一组数据文件，不能另存为它。请换一个文件名。",
                                        projectFile.filename().string()));
    ProjectPaths target = ProjectPaths::fromBase(base);
    return reportingStoreErrors(report, [&] {
        refuseControlCharactersInName(projectFile);
        // The read lock keeps the source from changing between one file copy and the next. If both
        // project files lead to the same lock file, the write lock below raises the shared lock
        // already held to an exclusive one.
        ProjectLock source(context, context.projectFile, ProjectAccess::Read, report);
        ProjectLock lock(context, projectFile, ProjectAccess::Write, report);
        ProjectReplacement replacement(projectFile, report);
        writeProjectLine(replacement.staging() / projectFile.filename(), baseName);
        for (const auto& s : siblings()) {
            // An older project's copy gets the empty template, so that no file
            // of an earlier project of the new name is left beside it.
            fs::path from = context.paths.bySuffix(s.suffix);
            // Only siblings marked addedLater fall back to the template.
            if (s.addedLater && !fs::exists(from)) from = context.data(s.templateFile);
            copyKeepingItsTime(from, replacement.staging() / target.bySuffix(s.suffix).filename());
        }
        // The run records are not among the siblings copied above, and a project without a run has
        // none, so each is copied only if present.
        for (const auto& suffix : {runDigestSuffix, coolingRunSuffix}) {
            const fs::path record = context.paths.base.string() + suffix;
            if (fs::exists(record)) copyKeepingItsTime(record, replacement.staging() / (baseName + suffix));
        }
        // Asked while context.paths still names the source; makeCurrent below switches it to the
        // copy.
        const bool digested = fs::exists(runDigestFile(context.paths));
        replacement.commit();
        // Without a digest in the source, records left by an earlier project of the new name could
        // remain beside the copied data. Both kinds are removed, including a cooling record just
        // copied.
        if (!digested) forgetRunRecords(target);
        makeCurrent(context, projectFile, base);
        return Result::done();
    });
}

}  // namespace qinglan
