// What every qtz command needs before it works on a project.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "project/project_lock.h"
#include "project/project_paths.h"
#include "terminal_reporter.h"

namespace qtz {

// The data directory made ready (created or refreshed from the shipped data).
qinglan::ProjectContext dataContext();
// Whether a command reads from the data directory. One that does not goes on
// with a warning when the data directory cannot be made ready.
enum class DataUse { Needed, NotNeeded };

// The data directory made ready, the project locked for `access` in `lock`
// (held until the command ends, so that it reads and changes the project as
// one) and the project file opened as Open does; empty (and reported) when it
// cannot be, and the command exits 1.
std::optional<qinglan::ProjectContext> openedProject(const std::filesystem::path& projectFile, TerminalReporter& report,
                                                     std::optional<qinglan::ProjectLock>& lock,
                                                     qinglan::ProjectAccess access, DataUse use = DataUse::Needed);

// What a command does with its opened project; the result is the exit code.
using ProjectWork = std::function<int(const qinglan::ProjectContext& project, TerminalReporter& report)>;

// Adds the subcommand `name` whose one positional argument is the project
// file. Its callback makes the data directory ready, locks the project for
// `access`, opens it as Open does (reported, exit 1, when it cannot) and runs `work`.
CLI::App* addProjectCommand(CLI::App& app, int& exitCode, const char* name, const char* help,
                            qinglan::ProjectAccess access, ProjectWork work);
CLI::App* addProjectCommand(CLI::App& app, int& exitCode, const char* name, const char* help,
                            qinglan::ProjectAccess access, DataUse use, ProjectWork work);

// What a command does to make a new project file in a ready data directory.
using NewProjectWork =
    std::function<int(qinglan::ProjectContext& data, const std::string& projectFile, TerminalReporter& report)>;

// Adds the subcommand `name` that makes the project file given as its first
// positional argument, with the project locked for writing; an existing file
// (looked for after finishing a replacement a killed command left) is refused
// (exit 1) unless --force.
CLI::App* addNewProjectCommand(CLI::App& app, int& exitCode, const char* name, const char* help, NewProjectWork work);

}  // namespace qtz
