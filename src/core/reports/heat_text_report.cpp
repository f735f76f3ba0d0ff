/*
 * Prints the rooms of a heat run as a paged text table in a brief or a full set of columns. The
 * columns come from the result grid and are turned into text columns with units and widths;
 * header, room lines and totals line all use that one layout. heatReportSteps builds the part that
 * does not depend on the output format: reading, the age check and the room list. The writer adds
 * its check and write steps before runReport drives them all.
 */
#include "reports/heat_text_report.h"

#include <algorithm>

#include "base/numbers.h"
#include "heating/heat_results.h"
#include "project/run_digest.h"
#include "reports/heat_report_columns.h"
#include "reports/text_report_file.h"
#include "reports/text_table.h"

namespace qinglan {

namespace {

// The brief columns are filtered out of the grid, so they keep the grid's order, captions and
// decimals; the order of the names in the inner list has no effect.
std::vector<TableColumn> reportColumns(HeatRunKind kind, bool full) {
    const auto& grid = heatResultColumns(kind);
    if (full) return grid;
    std::vector<TableColumn> brief;
    for (const auto& c : grid)
        for (const char* field : {"RoomNo", "RoomName", "Room_T", "RoomArea", "Totel", "LoadPerM"})
            if (std::string_view(c.field) == field) brief.push_back(c);
    return brief;
}

std::vector<TextColumn> textColumns(const std::vector<TableColumn>& columns) {
    std::vector<TextColumn> text;
    for (const auto& c : columns) {
        const std::string field = c.field;
        TextColumn column{std::string(trim(c.caption)), heatUnit(field), 0, field != "RoomName"};
        // The widest of the title, the unit plus 2, and a minimum of 20 for names or 8 for the
        // rest. A title 10 wide with a unit 4 wide gives max(10, 6, 8) = 10. The size_t braces
        // keep all the values one type, as std::max over a list requires.
        column.width = std::max({displayWidth(column.title), displayWidth(column.unit) + 2,
                                 field == "RoomName" ? size_t{20} : size_t{8}});
        text.push_back(column);
    }
    return text;
}

std::string cell(const Row& row, const TableColumn& c) {
    // Negative decimals mark a text field, which is printed as stored.
    if (c.decimals < 0) return row.text(c.field);
    return formatFixed(row.real(c.field), heatDecimals(c));
}

// The project's result rows of a kind of run; nothing (reported) before a run.
std::optional<std::vector<Row>> readOwnHeatResults(const ProjectContext& project, HeatRunKind kind,
                                                   Reporter& report) {
    auto rows = readHeatResults(project, kind);
    // An empty result table is treated as no run at all, and the message names the calculation the
    // user has to start.
    if (rows.empty()) {
        report.error(kind == HeatRunKind::SpaceHeating ? "没有采暖热负荷计算结果，请先进行采暖热负荷计算！"
                                                       : "没有空调热负荷计算结果，请先进行空调热负荷计算！");
        return std::nullopt;
    }
    return rows;
}

}  // namespace

namespace {

CalculationKind calculationOf(HeatRunKind kind) {
    return kind == HeatRunKind::SpaceHeating ? CalculationKind::SpaceHeating : CalculationKind::AcHeat;
}

}  // namespace

// The lambdas keep references to `project` and `report`, so both must outlive the returned steps;
// `kind` is copied. The caller still has to set `write`, and `check` if it has boxes of its own.
HeatReportSteps heatReportSteps(const ProjectContext& project, HeatRunKind kind, Reporter& report) {
    HeatReportSteps steps;
    steps.read = [&project, kind, &report] { return readOwnHeatResults(project, kind, report); };
    steps.changedSinceRun = [&project, kind] { return inputsChangedSinceRun(project.paths, calculationOf(kind)); };
    // Every result row is a room, so the rows serve as the room list. The return type is spelled
    // out because a deduced one would return a copy, and pointers to its rooms would not outlive
    // it.
    steps.rooms = [](const std::vector<Row>& rows) -> const std::vector<Row>& { return rows; };
    steps.roomNo = [](const Row& r) { return r.integer("RoomNo"); };
    return steps;
}

Written writeHeatTextReport(const ProjectContext& project, HeatRunKind kind, const ReportRequest& request,
                           const HeatTextOptions& options, Reporter& report, const ReportStamp& stamp) {
    std::optional<size_t> pageLines;
    auto steps = heatReportSteps(project, kind, report);
    // The parsed page length is left in `pageLines`, which the write step dereferences, so this
    // check must have passed before writing starts.
    steps.check = [&] { return (pageLines = checkPageLines(options.pageLines, report)).has_value(); };
    steps.write = [&](const std::vector<Row>&, const std::vector<const Row*>& chosen) {
        const auto columns = reportColumns(kind, options.full);
        const auto text = textColumns(columns);
        TextReportFile file(request.file);
        PagedText page(file, *pageLines);
        const bool heating = kind == HeatRunKind::SpaceHeating;
        for (const auto& line :
             reportHeader(project, heating ? "各房间采暖热负荷计算结果" : "各房间空调热负荷计算结果",
                          heating ? ReportConditions::SpaceHeating : ReportConditions::AcHeating, stamp,
                          tableWidth(text)))
            page.line(line);
        page.startTable(tableHeader(text));
        // The sums add the stored values, not the rounded cells. Two loads of 10.004 print as
        // 10.00 each, while their total of 20.008 prints as 20.01.
        double area = 0, total = 0;
        for (const Row* row : chosen) {
            std::vector<std::string> cells;
            for (const auto& c : columns) cells.push_back(cell(*row, c));
            page.line(tableLine(text, cells));
            area += row->real("RoomArea");
            total += row->real("Totel");
        }
        page.endTable();
        // Σ area, Σ total and Σ total / Σ area under their columns.
        std::vector<std::string> totals;
        // One entry per column, blank where a sum means nothing, keeps the totals aligned with the
        // room lines. The load per area divides the two sums and falls back to 0 when the area is
        // not above 0.
        for (const auto& c : columns) {
            const std::string_view field = c.field;
            totals.push_back(field == "RoomName"   ? "合计"
                             : field == "RoomArea" ? formatFixed(area, heatDecimals(c))
                             : field == "Totel"    ? formatFixed(total, heatDecimals(c))
                             : field == "LoadPerM" ? formatFixed(area > 0 ? total / area : 0, heatDecimals(c))
                                                   : "");
        }
        // The rule and the totals line must not be parted by a page break; the 2 counts exactly
        // the two lines that follow.
        page.keepTogether(2);
        page.line(std::string(tableWidth(text), '-'));
        page.line(tableLine(text, totals));
        file.commit();
        return Result::done();
    };
    return runReport(request, report, steps);
}

}  // namespace qinglan
