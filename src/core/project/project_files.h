// New, Open and Save As of a project. The current project, its paths and the
// title change only after every file of the new one is in place.
#pragma once

#include <filesystem>
#include <string>

#include "base/reporter.h"
#include "project/project_paths.h"

namespace qinglan {

// The title of the main window for the context's project.
std::string windowTitle(const ProjectContext& context);

// The one line of a .QTZ file: read in GB2312 with either line end; refuses a
// line that names another folder.
Expected<std::string> readProjectLine(const std::filesystem::path& projectFile);
// Writes `baseName` as the one line, GB2312 with CR LF.
// A new project's file name may hold no control character: its base is the
// file's one line, and a line break there would name other data files.
// Throws StoreError.
void refuseControlCharactersInName(const std::filesystem::path& projectFile);
void writeProjectLine(const std::filesystem::path& projectFile, const std::string& baseName);

// New: asks before replacing an existing project file (unless `confirmed`),
// copies the templates of the file set and makes the project current.
Result newProject(ProjectContext& context, const std::filesystem::path& chosen, Reporter& report,
                  bool confirmed = false);
// The .QTZ line and the ten templates of a new project written into `folder`
// under the names they take beside `projectFile`; their paths there.
ProjectPaths writeNewProjectFiles(const ProjectContext& context, const std::filesystem::path& folder,
                                  const std::filesystem::path& projectFile);
// The run records of an older project of the same name describe data that is
// gone: New and import remove them once the new files are in place.
void forgetRunRecords(const ProjectPaths& paths);
// Open: finishes a replacement a killed command left behind, reads the base name and makes the project current; sibling files are not looked for.
Result openProject(ProjectContext& context, const std::filesystem::path& chosen, Reporter& report);
// Save As: copies the current sibling files under the new base path and makes the copy current; a
// file an older project lacks is the empty template in the copy.
Result saveProjectAs(ProjectContext& context, const std::filesystem::path& chosen, Reporter& report);

}  // namespace qinglan
