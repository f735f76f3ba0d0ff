// qtz new and qtz info.
#include <iostream>

#include "cli_context.h"
#include "command_registry.h"
#include "project/project_files.h"

namespace qtz {

namespace fs = std::filesystem;

namespace {

void setupNew(CLI::App& app, int& exitCode) {
    auto* cmd = app.add_subcommand("new", "从模板新建工程项目文件及其数据文件");
    static std::string file;
    static bool force = false;
    cmd->add_option("project", file, "工程项目文件 (.QTZ)")->required();
    cmd->add_flag("--force", force, "覆盖已有的工程项目文件");
    cmd->callback([&exitCode] {
        TerminalReporter report;
        if (fs::exists(file) && !force) {
            report.error("项目文件 " + file + " 已经存在；用 --force 覆盖");
            exitCode = Stopped;
            return;
        }
        auto context = dataContext();
        exitCode = qinglan::newProject(context, file, report, true).ok() ? Done : Stopped;
    });
}

void setupInfo(CLI::App& app, int& exitCode) {
    auto* cmd = app.add_subcommand("info", "显示工程的基本名称和各数据文件");
    static std::string file;
    cmd->add_option("project", file, "工程项目文件 (.QTZ)")->required();
    cmd->callback([&exitCode] {
        TerminalReporter report;
        auto context = dataContextIfAny(report);
        if (!openExisting(context, file, report)) {
            exitCode = Stopped;
            return;
        }
        std::cout << "工程项目文件: " << context.projectFile.string() << '\n';
        std::cout << "基本路径: " << context.paths.base.string() << '\n';
        for (const auto& s : qinglan::siblings()) {
            const auto& p = context.paths.bySuffix(s.suffix);
            std::cout << (fs::exists(p) ? "  有  " : "  缺  ") << p.string() << '\n';
        }
        exitCode = Done;
    });
}

RegisterCommand registerNew(setupNew);
RegisterCommand registerInfo(setupInfo);

}  // namespace

}  // namespace qtz
