// What every qtz command needs before it works on a project.
#pragma once

#include <filesystem>
#include <optional>

#include "project/project_paths.h"
#include "terminal_reporter.h"

namespace qtz {

// The data directory made ready (created or refreshed from the shipped data).
qinglan::ProjectContext dataContext();
// The data directory made ready and the project file opened as Open does;
// empty (and reported) when it cannot be opened, and the command exits 1.
std::optional<qinglan::ProjectContext> openedProject(const std::filesystem::path& projectFile, TerminalReporter& report);

}  // namespace qtz
