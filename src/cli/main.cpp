// qtz: the command line of Qinglan for batch work and scripting.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

#include "command_registry.h"
#include "qinglan_version.h"
#include "store/store_error.h"

namespace qtz {

std::vector<CommandSetup>& commands() {
    static std::vector<CommandSetup> list;
    return list;
}

namespace {

// What a command printed reaches its reader only when the buffer is written
// and the stream closed without error: a full disk or a closed pipe is a
// failed command, not a success with half an output.
int finishStandardOutput(int exitCode) {
    std::cout.flush();
    const bool written = std::cout.good() && std::fflush(stdout) == 0 && !std::ferror(stdout);
    const int error = errno;
    const bool closed = std::fclose(stdout) == 0;
    if (written && closed) return exitCode;
    std::cerr << "错误: 写标准输出失败：" << std::strerror(written ? errno : error) << '\n';
    return qtz::Stopped;
}

}  // namespace

}  // namespace qtz

int main(int argc, char** argv) {
    const std::string version = std::string("qtz ") + QINGLAN_VERSION;
    // Asked for alone, the version is answered before the commands and their
    // options are set up, which is most of a start's work.
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << version << '\n';
        return qtz::finishStandardOutput(qtz::Done);
    }
    CLI::App app{"qtz - 青岚空调负荷计算的命令行"};
    app.set_version_flag("--version", version, "显示版本号后退出");
    app.require_subcommand(1);
    int exitCode = qtz::Done;
    for (auto& setup : qtz::commands()) setup(app, exitCode);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int code = app.exit(e);
        return qtz::finishStandardOutput(code == 0 ? qtz::Done : qtz::Usage);
    } catch (const qinglan::StoreError& e) {
        std::cerr << "错误: " << e.what() << '\n';
        return qtz::finishStandardOutput(qtz::Stopped);
    } catch (const std::exception& e) {
        std::cerr << "错误: " << e.what() << '\n';
        return qtz::finishStandardOutput(qtz::Stopped);
    }
    return qtz::finishStandardOutput(exitCode);
}
