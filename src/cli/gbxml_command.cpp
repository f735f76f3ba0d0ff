// qtz import-gbxml: a new project from a gbXML building model.
#include <fstream>
#include <iostream>

#include "cli_context.h"
#include "command_registry.h"
#include "gbxml/gbxml_import.h"

namespace qtz {

namespace {

void setupImportGbxml(CLI::App& app, int& exitCode) {
    // Static, since CLI11 fills these after setup returns and the lambda below uses them without a
    // capture.
    static std::string source, summaryFile;
    static qinglan::GbxmlImportOptions options;
    auto* cmd = addNewProjectCommand(
        app, exitCode, "import-gbxml", "从模板新建工程，并用gbXML建筑模型填写其房间和传热面",
        [](auto& data, const std::string& project, auto& report) {
            qinglan::gbxml::ImportSummary summary;
            options.replaceConfirmed = true;  // an existing file got this far only with --force
            if (!qinglan::importGbxml(data, project, source, options, summary, report).ok()) return Stopped;
            std::cout << qinglan::gbxml::summaryText(summary);
            if (!summaryFile.empty()) {
                // Binary mode writes the JSON bytes without line ending translation.
                std::ofstream out(summaryFile, std::ios::binary);
                out << qinglan::gbxml::summaryJson(summary);
                // Flushing brings buffered write errors to light before the test, which also
                // catches a file that could not be opened. The project is already imported by
                // then, so only the exit code and the message tell of the failure.
                if (!out.flush()) {
                    report.error("工程已导入，但无法写出摘要文件 " + summaryFile);
                    return Stopped;
                }
            }
            return Done;
        });
    // Second positional argument: addNewProjectCommand has already added the project file, so that
    // comes first.
    cmd->add_option("file", source, "gbXML文件 (.xml)")->required();
    cmd->add_option("--place", options.place, "气象参数表中的城市，代替距文件经纬度最近的台站");
    cmd->add_option("--north", options.north, "北向角（度）：模型Y轴自真北顺时针转过的角度，代替文件的CADModelAzimuth");
    cmd->add_option("--summary", summaryFile, "把导入摘要写成JSON文件");
}

// Adds the setup to commands() during static initialization.
RegisterCommand registerImportGbxml(setupImportGbxml);

}  // namespace

}  // namespace qtz
