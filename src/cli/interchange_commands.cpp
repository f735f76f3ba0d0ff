// qtz import and qtz export.
#include <fstream>
#include <iostream>
#include <sstream>

#include "cli_context.h"
#include "command_registry.h"
#include "project/interchange.h"

namespace qtz {

namespace fs = std::filesystem;

namespace {

void setupImport(CLI::App& app, int& exitCode) {
    auto* cmd = app.add_subcommand("import", "从模板新建工程，并用交换文件(JSON)填写其数据");
    static std::string project, source;
    static bool force = false;
    cmd->add_option("project", project, "工程项目文件 (.QTZ)")->required();
    cmd->add_option("file", source, "交换文件 (.json)")->required();
    cmd->add_flag("--force", force, "覆盖已有的工程项目文件");
    cmd->callback([&exitCode] {
        TerminalReporter report;
        if (fs::exists(project) && !force) {
            report.error("项目文件 " + project + " 已经存在；用 --force 覆盖");
            exitCode = Stopped;
            return;
        }
        std::error_code ec;
        if (!fs::is_regular_file(source, ec)) {
            report.error("交换文件 " + source + " 不存在或不是普通文件");
            exitCode = Stopped;
            return;
        }
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            report.error("无法打开交换文件 " + source);
            exitCode = Stopped;
            return;
        }
        std::stringstream text;
        text << in.rdbuf();
        auto context = dataContext();
        exitCode = qinglan::importProject(context, project, text.str(), report).ok() ? Done : Stopped;
    });
}

void setupExport(CLI::App& app, int& exitCode) {
    auto* cmd = app.add_subcommand("export", "把工程的数据输出为交换文件(JSON)");
    static std::string project;
    cmd->add_option("project", project, "工程项目文件 (.QTZ)")->required();
    cmd->callback([&exitCode] {
        TerminalReporter report;
        auto context = dataContextIfAny(report);
        if (!openExisting(context, project, report)) {
            exitCode = Stopped;
            return;
        }
        std::cout << qinglan::exportProject(context);
        exitCode = Done;
    });
}

RegisterCommand registerImport(setupImport);
RegisterCommand registerExport(setupExport);

}  // namespace

}  // namespace qtz
