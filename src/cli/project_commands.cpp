// qtz new and qtz info.
#include <iostream>

#include "cli_context.h"
#include "command_registry.h"
#include "project/project_files.h"

namespace qtz {

namespace fs = std::filesystem;

namespace {

void setupNew(CLI::App& app, int& exitCode) {
    addNewProjectCommand(app, exitCode, "new", "从模板新建工程项目文件及其数据文件",
                         [](auto& data, const std::string& file, auto& report) {
                             // Only success or failure becomes the exit code; the reasons for a
                             // failure go to the user through report.
                             return qinglan::newProject(data, file, report, true).ok() ? Done : Stopped;
                         });
}

void setupInfo(CLI::App& app, int& exitCode) {
    addProjectCommand(app, exitCode, "info", "显示工程的基本名称和各数据文件", qinglan::ProjectAccess::Read, DataUse::NotNeeded, [](const auto& project, auto&) {
        std::cout << "工程项目文件: " << project.projectFile.string() << '\n';
        std::cout << "基本路径: " << project.paths.base.string() << '\n';
        // Goes through the sibling files a project can have and marks each as present (有) or
        // missing (缺). A missing file is part of the answer and not an error, so the command still
        // ends with Done.
        for (const auto& s : qinglan::siblings()) {
            const auto& p = project.paths.bySuffix(s.suffix);
            std::cout << (fs::exists(p) ? "  有  " : "  缺  ") << p.string() << '\n';
        }
        return Done;
    });
}

RegisterCommand registerNew(setupNew);
RegisterCommand registerInfo(setupInfo);

}  // namespace

}  // namespace qtz
