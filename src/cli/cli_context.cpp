#include "cli_context.h"

#include "project/project_files.h"
#include "store/data_dir.h"

namespace qtz {

qinglan::ProjectContext dataContext() {
    qinglan::ProjectContext context;
    context.dataDir = qinglan::prepareDataDirectory();
    return context;
}

std::optional<qinglan::ProjectContext> openedProject(const std::filesystem::path& projectFile, TerminalReporter& report) {
    auto context = dataContext();
    if (!std::filesystem::exists(projectFile)) {
        report.error("项目文件 " + projectFile.string() + " 不存在");
        return std::nullopt;
    }
    if (!qinglan::openProject(context, projectFile, report).ok()) return std::nullopt;
    return context;
}

}  // namespace qtz
