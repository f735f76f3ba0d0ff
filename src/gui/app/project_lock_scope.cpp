/*
 * Locks the open project into an optional owned by the caller, so the lock lasts until that
 * optional is reset or destroyed. A StoreError while locking is reported and becomes false; with
 * no project open the optional stays empty.
 */
#include "app/project_lock_scope.h"

#include "app/app_context.h"
#include "store/store_error.h"

namespace gui {

bool lockCurrentProject(std::optional<qinglan::ProjectLock>& lock, qinglan::ProjectAccess access,
                        qinglan::Reporter& report) {
    const auto& project = AppContext::instance().project;
    if (!project.isOpen()) return true;
    try {
        lock.emplace(project, project.projectFile, access, report);
    } catch (const qinglan::StoreError& e) {
        report.error(e.what());
        return false;
    }
    return true;
}

void rememberShownProject() {
    const auto& project = AppContext::instance().project;
    if (project.isOpen()) qinglan::rememberShownProject(project);
}

}  // namespace gui
