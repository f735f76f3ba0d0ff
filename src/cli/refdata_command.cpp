// qtz refdata export and import: the shared tables as CSV files, so that
// engineers can share their libraries.
#include "cli_context.h"
#include "command_registry.h"
#include "project/project_paths.h"
#include "refdb/exchange/table_exchange.h"

namespace qtz {

namespace {

// Shared by both subcommands, of which only one can run at a time. The flag replace is bound for
// import alone and force for export alone.
struct RefdataArguments {
    std::string table;
    std::string file;
    bool replace = false;
    bool force = false;
};

CLI::App* addTableArguments(CLI::App* cmd, RefdataArguments& args) {
    // The parser rejects any name outside exchangeTableNames, so the callbacks look up only names
    // from that list and dereference the result of exchangeTableNamed without a test.
    cmd->add_option("table", args.table, "数据表: library, materials, roomnames 或 n_wind")
        ->required()
        ->check(CLI::IsMember(qinglan::exchangeTableNames()));
    cmd->add_option("file", args.file, "CSV 文件")->required();
    return cmd;
}

void setupRefdata(CLI::App& app, int& exitCode) {
    // Static because the options write to it and the callbacks read it after this function has
    // returned; being static, it needs no capture.
    static RefdataArguments args;
    auto* refdata = app.add_subcommand("refdata", "公共数据库的数据表导出为 CSV 文件或从 CSV 文件导入");
    refdata->require_subcommand(1);
    auto* out = addTableArguments(refdata->add_subcommand("export", "把数据表的全部行写入 CSV 文件"), args);
    auto* in = addTableArguments(refdata->add_subcommand("import", "把 CSV 文件的行加入数据表"), args);
    in->add_flag("--replace", args.replace, "以文件的行取代数据表的全部行");
    out->add_flag("--force", args.force, "覆盖已有的文件");
    out->callback([&exitCode] {
        TerminalReporter report;
        auto context = dataContext();
        // The reference tables know no project; qtz knows the names of a project's files.
        if (qinglan::namedAsProjectFile(args.file)) {
            // This refusal comes before the export and does not look at --force, so force cannot
            // be used to write a table over a file named like a project's.
            report.error(args.file + " 是工程文件的名字，不能用作导出的 CSV 文件。");
            exitCode = Stopped;
            return;
        }
        exitCode = qinglan::exportTable(context.dataDir, *qinglan::exchangeTableNamed(args.table), args.file,
                                        args.force, report)
                       ? Done
                       : Stopped;
    });
    in->callback([&exitCode] {
        TerminalReporter report;
        auto context = dataContext();
        // Without --replace the rows of the file are added to those already in the table.
        exitCode = qinglan::importTable(context.dataDir, *qinglan::exchangeTableNamed(args.table), args.file,
                                        args.replace, report)
                       ? Done
                       : Stopped;
    });
}

RegisterCommand registerRefdata(setupRefdata);

}  // namespace

}  // namespace qtz
