#include "cli_context.h"

#include "project/project_files.h"
#include "store/data_dir.h"
#include "store/store_error.h"

namespace qtz {

qinglan::ProjectContext dataContext() {
    qinglan::ProjectContext context;
    context.dataDir = qinglan::prepareDataDirectory();
    return context;
}

qinglan::ProjectContext dataContextIfAny(TerminalReporter& report) {
    try {
        return dataContext();
    } catch (const qinglan::StoreError& e) {
        report.warning(e.what());
        qinglan::ProjectContext context;
        context.dataDir = qinglan::dataDirectory();
        return context;
    }
}

bool openExisting(qinglan::ProjectContext& context, const std::filesystem::path& projectFile,
                  TerminalReporter& report) {
    if (!std::filesystem::exists(projectFile)) {
        report.error("项目文件 " + projectFile.string() + " 不存在");
        return false;
    }
    return qinglan::openProject(context, projectFile, report).ok();
}

}  // namespace qtz
