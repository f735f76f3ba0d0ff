// qtz report: the files of the output dialogs, from the same core code.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>

#include "cli_context.h"
#include "command_registry.h"
#include "report_range.h"
#include "reports/cooling_spreadsheets.h"
#include "reports/cooling_text_report.h"
#include "reports/heat_report_columns.h"
#include "reports/heat_spreadsheet.h"
#include "reports/heat_text_report.h"
#include "reports/input_listing.h"
#include "reports/load_breakdown.h"
#include "reports/systems_report.h"

namespace qtz {

namespace {

using qinglan::HeatRunKind;

// Holds the options as typed. `lines` stays text and is handed to the report writers unconverted;
// an empty `format` means that the output file's extension decides.
struct ReportArguments {
    std::string project, kind, output, format, rooms, floors, mode = "brief", lines = "55";
    std::vector<std::string> columns;
    bool descending = false, withFreshAir = false, force = false, allowStale = false;
};

// The formats each kind is written in.
const std::map<std::string, std::set<std::string>>& kinds() {
    // The keys are also the values the kind argument accepts. A new kind needs its branch in
    // write() too, since whatever is not matched there is written as the AC heating report.
    static const std::map<std::string, std::set<std::string>> k = {
        {"input", {"txt"}}, {"cool", {"txt", "xlsx"}},   {"cool-hourly", {"txt", "xlsx"}},
        {"heat", {"txt", "xlsx"}}, {"acheat", {"txt", "xlsx"}},   {"breakdown", {"txt", "xlsx"}}, {"book", {"pdf"}},
        {"systems", {"txt", "xlsx"}},
    };
    return k;
}

std::vector<std::string> kindNames() {
    std::vector<std::string> names;
    for (const auto& [name, formats] : kinds()) names.push_back(name);
    return names;
}

// Meant for the kinds with selectable columns: cool, heat and acheat. Anything other than "cool"
// and "heat" gets the AC heating columns, so run() checks the kind before calling.
std::vector<std::string> allColumns(const std::string& kind) {
    std::vector<std::string> names;
    if (kind == "cool")
        for (const auto& c : qinglan::coolingSheetColumns()) names.push_back(c.field);
    else
        for (const auto& c : qinglan::heatSheetColumns(kind == "heat" ? HeatRunKind::SpaceHeating
                                                                      : HeatRunKind::AcHeating))
            names.push_back(c.key);
    return names;
}

// The book is painted with Qt, which only the program qtz-book beside qtz
// loads: it takes over this process with the same arguments.
int runBookProgram(const ReportArguments& args) {
    std::error_code error;
    // The link names the running executable, so the book program is found beside it whatever the
    // current directory is: /opt/x/qtz leads to /opt/x/qtz-book. The error_code form keeps a
    // failed read from throwing.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto program = (error ? std::filesystem::path() : self.parent_path()) / "qtz-book";
    std::vector<std::string> words{program.string(), args.project, "-o", args.output};
    // Options left empty are not passed on, so the book program sees them as not given.
    if (!args.rooms.empty()) words.insert(words.end(), {"--rooms", args.rooms});
    if (!args.floors.empty()) words.insert(words.end(), {"--floors", args.floors});
    if (args.descending) words.push_back("--descending");
    if (args.force) words.push_back("--force");
    if (args.allowStale) words.push_back("--allow-stale");
    std::vector<char*> argv;
    // The pointers refer to the strings inside `words`, which must not be changed or grow from
    // here on. execv needs the null pointer at the end of the list.
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    // A successful execv replaces the process along with its unwritten buffers, so pending output
    // has to go out first.
    std::cout.flush();
    ::execv(argv[0], argv.data());
    // Reached only when execv failed, as it does not return otherwise; errno still tells why.
    std::cerr << "错误: 无法运行计算书程序 " << program.string() << ": " << std::strerror(errno) << '\n';
    return Stopped;
}

qinglan::Written write(const ReportArguments& args, const std::string& format, const qinglan::ProjectContext& context,
                      const qinglan::ReportRequest& request, const std::vector<std::string>& columns,
                      TerminalReporter& report) {
    // run() has already checked the format against the kind, so here anything but "txt" means the
    // spreadsheet.
    const bool text = format == "txt";
    if (args.kind == "input") return qinglan::writeInputListing(context, request, report);
    if (args.kind == "systems")
        return text ? qinglan::writeSystemsTextReport(context, request.file, report)
                    : qinglan::writeSystemsSheet(context, request.file, report);
    if (args.kind == "breakdown")
        return text ? qinglan::writeBreakdownText(context, request, args.lines, report)
                    : qinglan::writeBreakdownSheet(context, request, report);
    if (args.kind == "cool" || args.kind == "cool-hourly") {
        const bool hourly = args.kind == "cool-hourly";
        if (text) return qinglan::writeCoolingTextReport(context, request, {hourly, args.withFreshAir, args.lines}, report);
        // Only the plain cooling sheet takes the chosen columns; the hourly one has the fresh-air
        // choice instead.
        return hourly ? qinglan::writeHourlySheet(context, request, args.withFreshAir, report)
                      : qinglan::writeCoolingSheet(context, request, columns, report);
    }
    const auto kind = args.kind == "heat" ? HeatRunKind::SpaceHeating : HeatRunKind::AcHeating;
    if (text) return qinglan::writeHeatTextReport(context, kind, request, {args.mode == "full", args.lines}, report);
    return qinglan::writeHeatSheet(context, kind, request, columns, report);
}

// Usage errors in format, range and columns are found before the project is opened, so a mistyped
// command neither waits for the project nor touches the output file.
int run(const ReportArguments& args) {
    std::string format = args.format;
    // For "o.XLSX" the extension is ".XLSX"; dropping the dot and lowering the case gives "xlsx".
    // A --format given explicitly takes the place of the extension.
    if (format.empty()) format = std::filesystem::path(args.output).extension().string();
    if (!format.empty() && format.front() == '.') format.erase(0, 1);
    // "o.TXT" is a text file as "o.txt" is.
    std::transform(format.begin(), format.end(), format.begin(), [](unsigned char c) { return std::tolower(c); });
    // at() finds the kind because the argument's check admits only the keys of kinds(). A file
    // without an extension leaves the format empty and is refused here.
    if (!kinds().at(args.kind).contains(format)) {
        std::cerr << "错误: " << args.kind << " 不能输出为 " << (format.empty() ? "(无扩展名)" : format) << " 格式\n";
        return Usage;
    }
    auto request = reportRequest(args.output, args.rooms, args.floors, args.descending);
    if (!request) return Usage;
    request->stale = args.allowStale ? qinglan::StaleResults::Accept : qinglan::StaleResults::Refuse;
    // Comes after the range check, so a wrong range is reported here as a usage error, and before
    // the project is opened, since the book program gets the project's path and opens it itself.
    if (args.kind == "book") return runBookProgram(args);
    std::vector<std::string> columns;
    if (format == "xlsx" && (args.kind == "cool" || args.kind == "heat" || args.kind == "acheat")) {
        const auto known = allColumns(args.kind);
        columns = args.columns.empty() ? known : args.columns;
        // Names must match exactly. One unknown name refuses the whole command, so no sheet is
        // written with a column silently left out.
        for (const auto& c : columns)
            if (std::find(known.begin(), known.end(), c) == known.end()) {
                std::cerr << "错误: 没有输出项目 " << c << "\n";
                return Usage;
            }
    }
    TerminalReporter report;
    // With --force the reporter answers the core's yes/no questions with yes, such as the one
    // about overwriting a file.
    report.assumeYes = args.force;
    // Declared before `context` so that it is destroyed after it: a lock placed here lasts until
    // the report is written and the context is gone.
    std::optional<qinglan::ProjectLock> lock;
    auto context = openedProject(args.project, report, lock, qinglan::ProjectAccess::Read);
    if (!context) return Stopped;
    const auto written = write(args, format, *context, *request, columns, report);
    if (!written) return Stopped;
    std::cout << qinglan::writtenSummary(*written) << '\n';
    return Done;
}

void setupReport(CLI::App& app, int& exitCode) {
    // Static for the callback below, which runs at parse time, when this function has already
    // returned.
    static ReportArguments args;
    auto* cmd = app.add_subcommand("report", "输出计算结果或原始输入数据到文本文件或 Excel 表");
    cmd->add_option("project", args.project, "工程项目文件 (.QTZ)")->required();
    cmd->add_option("kind", args.kind, "输出内容: input, cool, cool-hourly, heat, acheat, breakdown, book, systems")
        ->required()
        ->check(CLI::IsMember(kindNames()));
    cmd->add_option("-o,--output", args.output, "结果输出文件名")->required();
    cmd->add_option("--format", args.format, "txt、xlsx 或 pdf（缺省按文件扩展名）")->check(CLI::IsMember({"txt", "xlsx", "pdf"}));
    cmd->add_option("--rooms", args.rooms, "房间范围 A-B");
    cmd->add_option("--floors", args.floors, "楼层范围 A-B");
    cmd->add_flag("--descending", args.descending, "按房间号降序排列");
    cmd->add_option("--mode", args.mode, "热负荷文本输出方式: brief 简明, full 完整")
        ->check(CLI::IsMember({"brief", "full"}));
    cmd->add_option("--columns", args.columns, "Excel 表的输出项目（字段名，逗号分隔；缺省为全部）")->delimiter(',');
    cmd->add_option("--lines", args.lines, "每页行数（缺省 55）");
    cmd->add_flag("--with-fresh-air", args.withFreshAir, "逐时负荷含新风负荷");
    cmd->add_flag("--force", args.force, "覆盖已有文件");
    cmd->add_flag("--allow-stale", args.allowStale, "计算结果早于最近的数据修改时仍然输出（输出中注明）");
    // The command is added directly to the app, so it stores its own exit code; main() returns
    // that variable once parsing has finished.
    cmd->callback([&exitCode] { exitCode = run(args); });
}

RegisterCommand registerReport(setupReport);

}  // namespace

}  // namespace qtz
