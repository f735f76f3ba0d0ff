// qtz import and qtz export.
#include <iostream>

#include "cli_context.h"
#include "command_registry.h"
#include "project/interchange.h"
#include "store/regular_file.h"

namespace qtz {

namespace {

void setupImport(CLI::App& app, int& exitCode) {
    // Static because the parser writes to it and the callback reads it after setupImport has
    // returned; for the same reason the lambda needs no capture.
    static std::string source;
    auto* cmd = addNewProjectCommand(app, exitCode, "import", "从模板新建工程，并用交换文件(JSON)填写其数据",
                                     [](auto& data, const std::string& project, auto& report) {
                                         std::error_code ec;
                                         // The error_code form returns false on a failed lookup
                                         // instead of throwing, so a missing file, a directory and
                                         // an unreadable path all end in the same message, before
                                         // importProject is called.
                                         if (!std::filesystem::is_regular_file(source, ec)) {
                                             report.error("交换文件 " + source + " 不存在或不是普通文件");
                                             return Stopped;
                                         }
                                         const std::string text = qinglan::readRegularFile(source);
                                         return qinglan::importProject(data, project, text, report).ok() ? Done
                                                                                                         : Stopped;
                                     });
    cmd->add_option("file", source, "交换文件 (.json)")->required();
}

void setupExport(CLI::App& app, int& exitCode) {
    addProjectCommand(app, exitCode, "export", "把工程的数据输出为交换文件(JSON)", qinglan::ProjectAccess::Read, DataUse::NotNeeded, [](const auto& project, auto&) {
        // Standard output gets exactly the text exportProject returns, with no line end added, so
        // it can be redirected into a file that import takes.
        std::cout << qinglan::exportProject(project);
        return Done;
    });
}

RegisterCommand registerImport(setupImport);
RegisterCommand registerExport(setupExport);

}  // namespace

}  // namespace qtz
