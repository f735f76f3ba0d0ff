// What every qtz command needs before it works on a project.
#pragma once

#include <filesystem>

#include "project/project_paths.h"
#include "terminal_reporter.h"

namespace qtz {

// The data directory made ready (created or refreshed from the shipped data).
qinglan::ProjectContext dataContext();
// For a command that reads nothing from the data directory: one that cannot be
// made ready is a warning, and the command goes on.
qinglan::ProjectContext dataContextIfAny(TerminalReporter& report);
// Opens the project file as Open does; false (and reported) when it cannot.
bool openExisting(qinglan::ProjectContext& context, const std::filesystem::path& projectFile,
                  TerminalReporter& report);

}  // namespace qtz
