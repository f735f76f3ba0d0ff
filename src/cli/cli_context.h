// What every qtz command needs before it works on a project.
#pragma once

#include <filesystem>

#include "project/project_paths.h"
#include "terminal_reporter.h"

namespace qtz {

// The data directory made ready (created or refreshed from the shipped data).
qinglan::ProjectContext dataContext();
// Opens the project file as Open does; false (and reported) when it cannot.
bool openExisting(qinglan::ProjectContext& context, const std::filesystem::path& projectFile,
                  TerminalReporter& report);

}  // namespace qtz
