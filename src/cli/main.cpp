// qtz: the command line of Qinglan for batch work and scripting.
#include <iostream>

#include <CLI/CLI.hpp>

#include "command_registry.h"
#include "qinglan_version.h"
#include "store/store_error.h"

namespace qtz {

std::vector<CommandSetup>& commands() {
    static std::vector<CommandSetup> list;
    return list;
}

}  // namespace qtz

int main(int argc, char** argv) {
    CLI::App app{"qtz - 青岚空调负荷计算的命令行"};
    app.set_version_flag("--version", std::string("qtz ") + QINGLAN_VERSION, "显示版本号后退出");
    app.require_subcommand(1);
    int exitCode = qtz::Done;
    for (auto& setup : qtz::commands()) setup(app, exitCode);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e);
        return code == 0 ? qtz::Done : qtz::Usage;
    } catch (const qinglan::StoreError& e) {
        std::cerr << "错误: " << e.what() << '\n';
        return qtz::Stopped;
    } catch (const std::exception& e) {
        std::cerr << "错误: " << e.what() << '\n';
        return qtz::Stopped;
    }
    return exitCode;
}
