// A whole new project written at once: the templates and what the caller
// fills in are built beside the project file and replace it only when every
// file is written (the journaled replacement), so an import that stops on the
// way leaves the folder as it was.
#pragma once

#include <filesystem>
#include <functional>

#include "project/project_paths.h"
#include "base/reporter.h"

namespace qinglan {

// Writes the new project's own files over the templates already in place; may throw to abandon it.
using ProjectFill = std::function<void(const ProjectPaths& staged, Reporter& report)>;

// Creates `projectFile` from the templates of `context.dataDir`, runs `fill`
// on the staged files and commits them. A StoreError is reported; anything
// else `fill` throws passes to the caller, with nothing written. Does not
// change the context's current project.
Result buildNewProject(const ProjectContext& context, const std::filesystem::path& projectFile, const ProjectFill& fill,
                       Reporter& report);

}  // namespace qinglan
