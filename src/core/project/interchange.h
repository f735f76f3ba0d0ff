// The interchange file of a project: one JSON object with the keys system,
// defaults, floors, surfaces, heating, library and systems, fields named as stored.
#pragma once

#include <filesystem>
#include <string>

#include "base/reporter.h"
#include "project/project_paths.h"

namespace qinglan {

// The interchange text of the context's current project; empty table fields are omitted.
std::string exportProject(const ProjectContext& context);

// Creates `projectFile` from the templates of `context.dataDir` and fills its
// siblings from the interchange text. The project is built beside the target
// and moved into place only when every file is written. Does not change the
// context's current project.
Result importProject(const ProjectContext& context, const std::filesystem::path& projectFile,
                     const std::string& interchange, Reporter& report);

}  // namespace qinglan
