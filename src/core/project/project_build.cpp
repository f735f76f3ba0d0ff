/*
 * Builds a new project in a staging folder under a write lock, lets the caller fill it, and puts
 * it in place with one commit; a StoreError on the way becomes a reported error.
 */
#include "project/project_build.h"

#include "project/project_files.h"
#include "project/project_lock.h"
#include "project/project_replacement.h"
#include "store/file_helpers.h"
#include "store/store_error.h"

namespace qinglan {

Result buildNewProject(const ProjectContext& context, const std::filesystem::path& projectFile, const ProjectFill& fill,
                       Reporter& report) {
    try {
        const std::filesystem::path target = std::filesystem::absolute(projectFile);
        refuseControlCharactersInName(target);
        ProjectLock lock(context, target, ProjectAccess::Write, report);
        ProjectReplacement replacement(target, report);
        fill(writeNewProjectFiles(context, replacement.staging(), target), report);
        replacement.commit();
        // Comes after the commit, so that a fill that throws leaves the older project's records
        // beside its data.
        forgetRunRecords(ProjectPaths::fromBase(basePathOf(target, CutAtFirstDot(target.filename().string()))));
    } catch (const StoreError& e) {
        return report.error(e.what());
    }
    return Result::done();
}

}  // namespace qinglan
