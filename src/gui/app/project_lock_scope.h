// The current project locked while a handler works on it. Another program
// writing the project makes the handler wait a few seconds and then say so;
// a dialog saving data it showed is refused when another program changed the
// project since (see project/project_lock.h).
#pragma once

#include <optional>

#include "app/app_context.h"
#include "project/project_lock.h"
#include "base/reporter.h"

namespace gui {

// False, reported, when the lock cannot be had; nothing to lock before a project is open.
bool lockCurrentProject(std::optional<qinglan::ProjectLock>& lock, qinglan::ProjectAccess access,
                        qinglan::Reporter& report);

// Runs `work` under the lock; false when the lock could not be had or `work` says so.
// Work that may write tells the main window when it is done, so that its
// overview follows a dialog that is still open.
template <class Work>
bool whileLocked(qinglan::ProjectAccess access, qinglan::Reporter& report, Work&& work) {
    std::optional<qinglan::ProjectLock> lock;
    if (!lockCurrentProject(lock, access, report)) return false;
    const bool done = static_cast<bool>(work());
    lock.reset();
    if (done && access != qinglan::ProjectAccess::Read) AppContext::instance().dataChanged();
    return done;
}

// What a dialog shows is read now: a later save compares against this state.
void rememberShownProject();

}  // namespace gui
