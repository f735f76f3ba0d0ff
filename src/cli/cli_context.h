// What every qtz command needs before it works on a project.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "project/project_paths.h"
#include "terminal_reporter.h"

namespace qtz {

// The data directory made ready (created or refreshed from the shipped data).
qinglan::ProjectContext dataContext();
// Whether a command reads from the data directory. One that does not goes on
// with a warning when the data directory cannot be made ready.
enum class DataUse { Needed, NotNeeded };

// The data directory made ready and the project file opened as Open does;
// empty (and reported) when it cannot be opened, and the command exits 1.
std::optional<qinglan::ProjectContext> openedProject(const std::filesystem::path& projectFile, TerminalReporter& report,
                                                     DataUse use = DataUse::Needed);

// What a command does with its opened project; the result is the exit code.
using ProjectWork = std::function<int(const qinglan::ProjectContext& project, TerminalReporter& report)>;

// Adds the subcommand `name` whose one positional argument is the project
// file. Its callback makes the data directory ready, opens the project as Open
// does (reported, exit 1, when it cannot) and runs `work`.
CLI::App* addProjectCommand(CLI::App& app, int& exitCode, const char* name, const char* help, ProjectWork work);
CLI::App* addProjectCommand(CLI::App& app, int& exitCode, const char* name, const char* help, DataUse use,
                            ProjectWork work);

// What a command does to make a new project file in a ready data directory.
using NewProjectWork =
    std::function<int(qinglan::ProjectContext& data, const std::string& projectFile, TerminalReporter& report)>;

// Adds the subcommand `name` that makes the project file given as its first
// positional argument; an existing file is refused (exit 1) unless --force.
CLI::App* addNewProjectCommand(CLI::App& app, int& exitCode, const char* name, const char* help, NewProjectWork work);

}  // namespace qtz
