// qtz-book: the calculation book of `qtz report P book`, in a program of its
// own so that qtz itself starts without Qt. qtz runs it in its place with
//   qtz-book P.QTZ -o FILE [--rooms A-B | --floors A-B] [--descending] [--force] [--allow-stale]
// and its messages and exit code are those of the command.
#include <iostream>

#include <CLI/CLI.hpp>
#include <QGuiApplication>

#include "book/calculation_book.h"
#include "cli_context.h"
#include "command_registry.h"
#include "report_range.h"
#include "store/store_error.h"

namespace {

int writeBook(int argc, char** argv, const std::string& project, const qinglan::ReportRequest& request, bool force) {
    qtz::TerminalReporter report;
    report.assumeYes = force;
    std::optional<qinglan::ProjectLock> lock;
    auto context = qtz::openedProject(project, report, lock, qinglan::ProjectAccess::Read);
    if (!context) return qtz::Stopped;
    // The book is painted without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const auto written = book::writeCalculationBook(*context, request, report);
    if (!written) return qtz::Stopped;
    std::cout << qinglan::writtenSummary(*written) << '\n';
    return qtz::Done;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"qtz-book - 计算书（由 qtz report 调用）"};
    std::string project, output, rooms, floors;
    bool descending = false, force = false, allowStale = false;
    app.add_option("project", project, "工程项目文件 (.QTZ)")->required();
    app.add_option("-o,--output", output, "计算书文件名")->required();
    app.add_option("--rooms", rooms, "房间范围 A-B");
    app.add_option("--floors", floors, "楼层范围 A-B");
    app.add_flag("--descending", descending, "按房间号降序排列");
    app.add_flag("--force", force, "覆盖已有文件");
    app.add_flag("--allow-stale", allowStale, "计算结果早于最近的数据修改时仍然输出（输出中注明）");
    try {
        app.parse(argc, argv);
        auto request = qtz::reportRequest(output, rooms, floors, descending);
        if (!request) return qtz::Usage;
        request->stale = allowStale ? qinglan::StaleResults::Accept : qinglan::StaleResults::Refuse;
        return writeBook(argc, argv, project, *request, force);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? qtz::Done : qtz::Usage;
    } catch (const std::exception& e) {
        std::cerr << "错误: " << e.what() << '\n';
        return qtz::Stopped;
    }
}
