// Each command of qtz lives in its own file and registers itself here.
#pragma once

#include <functional>
#include <vector>

#include <CLI/CLI.hpp>

#include "terminal_reporter.h"

namespace qtz {

// Exit codes of every command.
enum Exit { Done = 0, Stopped = 1, Usage = 2 };

// Adds one subcommand to the application; its callback sets `exitCode`.
using CommandSetup = std::function<void(CLI::App& app, int& exitCode)>;

std::vector<CommandSetup>& commands();

struct RegisterCommand {
    explicit RegisterCommand(CommandSetup setup) { commands().push_back(std::move(setup)); }
};

}  // namespace qtz
