/*
 * Runs the air systems and writes the outcome as fixed-pitch text or as a workbook. Both writers
 * first calculate, then ask about an existing file, and only then open the output, which takes the
 * destination's place at commit(). The text report lists the tables system by system, while the
 * workbook gathers one kind of table from every system on each sheet. The hourly block loads go
 * only into the workbook.
 */
#include "reports/systems_report.h"

#include <algorithm>

#include "reports/report_request.h"
#include "reports/spreadsheet.h"
#include "reports/text_report_file.h"
#include "reports/text_table.h"
#include "store/store_error.h"
#include "systems/result_tables.h"

namespace qinglan {

namespace {

// Each column as wide as its widest cell, title or unit.
std::vector<TextColumn> textColumns(const DataTable& t) {
    std::vector<TextColumn> columns;
    for (size_t i = 0; i < t.columns.size(); ++i) {
        const DataColumn& c = t.columns[i];
        // The 2 is for the brackets around the unit: kW needs 4 columns.
        size_t width = std::max(displayWidth(c.caption), displayWidth(c.unit) + 2);
        for (const auto& row : t.rows) width = std::max(width, displayWidth(cellText(row[i], c)));
        // Only a column without decimals whose first row holds a string is set left; a table
        // without rows keeps every title right-aligned.
        const bool text = c.decimals < 0 && !t.rows.empty() && std::holds_alternative<std::string>(t.rows[0][i]);
        columns.push_back({c.caption, c.unit, width, !text});
    }
    return columns;
}

void writeTable(TextReportFile& file, const DataTable& t) {
    file.line(t.title);
    // The widths need every row, so they are settled before the first line is written.
    const auto columns = textColumns(t);
    for (const auto& line : tableHeader(columns)) file.line(line);
    for (const auto& row : t.rows) {
        std::vector<std::string> cells;
        for (size_t i = 0; i < row.size(); ++i) cells.push_back(cellText(row[i], t.columns[i]));
        file.line(tableLine(columns, cells));
    }
    file.line("");
}

SheetCell sheetCell(const DataCell& cell) {
    if (auto d = std::get_if<double>(&cell)) return *d;
    // Only the bare number goes into the sheet; the column's number format decides how it is
    // shown.
    if (auto f = std::get_if<Fixed>(&cell)) return f->value;
    if (auto s = std::get_if<std::string>(&cell)) return *s;
    return std::monostate{};
}

// One sheet of a table kind, every system's rows under the system's name.
void addSheet(Spreadsheet& book, const std::string& name, const SystemsRun& run, DataTable (*tableOf)(const SystemResult&)) {
    // The headers come from the first system, so without systems there is no table to ask and the
    // sheet is left out.
    if (run.systems.empty()) return;
    std::vector<SheetColumn> columns{{"系统", -1, 16}};
    for (const auto& c : tableOf(run.systems.front()).columns) {
        const std::string header = c.unit.empty() ? c.caption : c.caption + "(" + c.unit + ")";
        // Two characters of margin, and never below 10: 风量(m3/h) takes 4 + 6 columns and gets a
        // width of 12.
        columns.push_back({header, c.decimals, std::max<double>(10, static_cast<double>(displayWidth(header)) + 2)});
    }
    book.addSheet(name, columns);
    for (const auto& s : run.systems)
        for (const auto& row : tableOf(s).rows) {
            // The system's name fills the extra first column, which keeps the other cells under
            // their own headers.
            std::vector<SheetCell> cells{s.system.name};
            for (const auto& cell : row) cells.push_back(sheetCell(cell));
            book.row(cells);
        }
}

}  // namespace

Written writeSystemsTextReport(const ProjectContext& project, const std::filesystem::path& file, Reporter& report,
                              const ReportStamp& stamp) {
    auto run = runSystems(project, report);
    // A run that stops returns before the user is asked about overwriting.
    if (!run) return std::nullopt;
    if (!confirmOverwrite(file, report)) return std::nullopt;
    return stopOnStoreError(report, [&]() -> Written {
        TextReportFile out(file);
        for (const auto& line : reportHeader(project, "空调系统计算结果", ReportConditions::Cooling, stamp, 100)) out.line(line);
        for (const auto& s : run->systems) {
            writeTable(out, systemSummaryTable(s));
            writeTable(out, roomSupplyTable(s));
            writeTable(out, processTable(s));
        }
        writeTable(out, unassignedTable(*run));
        // If a line above throws, commit() is not reached and the destructor removes the temporary
        // file, leaving the destination as it was.
        out.commit();
        return ReportWritten{run->systems.size(), file, "系统"};
    });
}

Written writeSystemsSheet(const ProjectContext& project, const std::filesystem::path& file, Reporter& report) {
    auto run = runSystems(project, report);
    if (!run) return std::nullopt;
    if (!confirmOverwrite(file, report)) return std::nullopt;
    return stopOnStoreError(report, [&]() -> Written {
        Spreadsheet book(file);
        addSheet(book, "系统", *run, systemSummaryTable);
        addSheet(book, "房间送风", *run, roomSupplyTable);
        addSheet(book, "状态点", *run, processTable);
        addSheet(book, "逐时综合冷负荷", *run, blockLoadTable);
        const DataTable none = unassignedTable(*run);
        // This sheet is added even when there are no systems; its two columns take the first two
        // cells of each row.
        book.addSheet("未属于系统的房间", {{"房间编号", 0, 10}, {"房间名称", -1, 20}});
        for (const auto& row : none.rows) book.row({sheetCell(row[0]), sheetCell(row[1])});
        book.commit();
        return ReportWritten{run->systems.size(), file, "系统"};
    });
}

}  // namespace qinglan
