/*
 * Turns a project path typed on the command line into a locked project and hands it to a command's
 * own work function. The add functions register a subcommand with CLI11, and the real work waits
 * in the callback until the arguments are parsed. There the order is fixed: data directory, lock,
 * check whether the file exists, then open or create it. The lock lives in the callback's scope,
 * so it covers the whole work. A refused lock, a failed check or a failed open puts Stopped in the
 * caller's exit code.
 */
#include "cli_context.h"

#include "command_registry.h"
#include "project/project_files.h"
#include "store/data_dir.h"
#include "store/store_error.h"

namespace qtz {

qinglan::ProjectContext dataContext() {
    qinglan::ProjectContext context;
    context.dataDir = qinglan::prepareDataDirectory();
    return context;
}

namespace {

// A data directory that cannot be made ready is a warning, and the command goes on.
qinglan::ProjectContext dataContextIfAny(TerminalReporter& report) {
    try {
        return dataContext();
    } catch (const qinglan::StoreError& e) {
        report.warning(e.what());
        qinglan::ProjectContext context;
        // The path is filled in without the preparation step, so the command still gets a context
        // to go on with.
        context.dataDir = qinglan::dataDirectory();
        return context;
    }
}

}  // namespace

std::optional<qinglan::ProjectContext> openedProject(const std::filesystem::path& projectFile, TerminalReporter& report,
                                                     std::optional<qinglan::ProjectLock>& lock,
                                                     qinglan::ProjectAccess access, DataUse use) {
    // With Needed, a StoreError is not caught here and reaches the caller; NotNeeded turns it into
    // a warning.
    auto context = use == DataUse::Needed ? dataContext() : dataContextIfAny(report);
    try {
        // Locking finishes what a killed command left, so the file is looked for only then.
        lock.emplace(context, projectFile, access, report);
    } catch (const qinglan::StoreError& e) {
        report.error(e.what());
        return std::nullopt;
    }
    if (!std::filesystem::exists(projectFile)) {
        report.error("项目文件 " + projectFile.string() + " 不存在");
        return std::nullopt;
    }
    if (!qinglan::openProject(context, projectFile, report).ok()) return std::nullopt;
    return context;
}

CLI::App* addProjectCommand(CLI::App& app, int& exitCode, const char* name, const char* help,
                            qinglan::ProjectAccess access, ProjectWork work) {
    return addProjectCommand(app, exitCode, name, help, access, DataUse::Needed, std::move(work));
}

CLI::App* addProjectCommand(CLI::App& app, int& exitCode, const char* name, const char* help,
                            qinglan::ProjectAccess access, DataUse use, ProjectWork work) {
    // CLI11 writes the parsed text through a reference after this function has returned, and the
    // callback reads it later still, so the string is shared on the heap; a local would be gone by
    // then.
    auto projectFile = std::make_shared<std::string>();
    auto* cmd = app.add_subcommand(name, help);
    cmd->add_option("project", *projectFile, "工程项目文件 (.QTZ)")->required();
    // exitCode is held by reference, so the caller's variable must outlive the parse.
    cmd->callback([&exitCode, projectFile, access, use, work = std::move(work)] {
        TerminalReporter report;
        std::optional<qinglan::ProjectLock> lock;
        auto context = openedProject(*projectFile, report, lock, access, use);
        exitCode = context ? work(*context, report) : Stopped;
    });
    return cmd;
}

CLI::App* addNewProjectCommand(CLI::App& app, int& exitCode, const char* name, const char* help, NewProjectWork work) {
    auto projectFile = std::make_shared<std::string>();
    auto force = std::make_shared<bool>(false);
    auto* cmd = app.add_subcommand(name, help);
    cmd->add_option("project", *projectFile, "工程项目文件 (.QTZ)")->required();
    cmd->add_flag("--force", *force, "覆盖已有的工程项目文件");
    cmd->callback([&exitCode, projectFile, force, work = std::move(work)] {
        TerminalReporter report;
        auto data = dataContext();
        std::optional<qinglan::ProjectLock> lock;
        try {
            lock.emplace(data, *projectFile, qinglan::ProjectAccess::Write, report);
        } catch (const qinglan::StoreError& e) {
            report.error(e.what());
            exitCode = Stopped;
            return;
        }
        // Without --force an existing file ends the command before the work runs; with it,
        // replacing the file is left to the work.
        if (std::filesystem::exists(*projectFile) && !*force) {
            report.error("项目文件 " + *projectFile + " 已经存在；用 --force 覆盖");
            exitCode = Stopped;
            return;
        }
        exitCode = work(data, *projectFile, report);
    });
    return cmd;
}

}  // namespace qtz
