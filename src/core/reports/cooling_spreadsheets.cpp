/*
 * Writes cooling results to spreadsheets in two forms: one row per room with the ticked columns
 * plus a breakdown sheet, or one row per room with 24 hourly loads and their sums. Both functions
 * only supply the body of a report as a lambda; the shared report runner picks the rooms and calls
 * it. In each sheet the column list and the cells are built in the same order, which is all that
 * keeps a value under its title. Results older than their inputs get an extra marked row before
 * the commit.
 */
#include "reports/cooling_spreadsheets.h"

#include <algorithm>

#include "cooling/results/result_columns.h"
#include "reports/cooling_results.h"
#include "reports/load_breakdown.h"
#include "reports/spreadsheet.h"
#include "reports/text_report_file.h"

namespace qinglan {

namespace {

// The field must be one of the result columns, since the search result is dereferenced directly. A
// new box in coolingSheetColumns therefore needs a matching result column, RoomName aside.
const TableColumn& gridColumn(std::string_view field) {
    const auto& columns = coolingResultColumns();
    return *std::find_if(columns.begin(), columns.end(), [&](const TableColumn& c) { return c.field == field; });
}

std::string header(const std::string& caption, const std::string& unit) {
    return unit.empty() ? caption : caption + "(" + unit + ")";
}

// Negative decimals stand for a text column, which gets at least 20; numbers get at least 10. A
// longer title widens either: display width 14 gives 16.
double widthOf(const std::string& header, int decimals) {
    return std::max<double>(decimals < 0 ? 20 : 10, displayWidth(header) + 2);
}

}  // namespace

// The order here is the order of the columns in the sheet, whatever order the fields are ticked
// in.
const std::vector<CoolingSheetColumn>& coolingSheetColumns() {
    static const std::vector<CoolingSheetColumn> columns = {
        {"房间编号", "RoomNo", "房间编号"},
        {"房间名称", "RoomName", "房间名称"},
        {"房间面积", "RoomArea", "房间面积"},
        {"新风量", "FreshAir", "新风量"},
        {"新风负荷", "LoadAir", "新风负荷"},
        {"湿负荷负荷", "LoadW", "湿负荷"},
        {"出现时间", "LoadMaxTime", "出现时间"},
        {"最大负荷(不含新风)", "LoadMax", "最大负荷(不含新风)"},
        {"单位面积负荷(不含新风)", "LoadperM", "单位面积负荷(不含新风)"},
        {"最大负荷(含新风)", "LoadMax_fresh", "最大负荷(含新风)"},
        {"单位面积负荷(含新风)", "LoadPerM_fresh", "单位面积负荷(含新风)"},
        {"室内设计温度", "RoomT", "室内设计温度"},
        {"室内相对湿度", "RoomRH", "室内相对湿度"},
        {"潜热负荷", "LatentLoad", "潜热负荷"},
        {"显热负荷", "SensibleLoad", "显热负荷"},
    };
    return columns;
}

// The ticked fields are matched against the known boxes first; a name that fits none is ignored,
// and if nothing remains the check reports noColumnsTicked.
Written writeCoolingSheet(const ProjectContext& project, const ReportRequest& request,
                         const std::vector<std::string>& fields, Reporter& report) {
    std::vector<const CoolingSheetColumn*> ticked;
    for (const auto& c : coolingSheetColumns())
        if (std::find(fields.begin(), fields.end(), c.field) != fields.end()) ticked.push_back(&c);
    const auto check = [&] { return !ticked.empty() || report.error(noColumnsTicked); };
    return runBreakdownReport(
        project, request, report,
        [&](const BreakdownSelection& chosen) {
            std::vector<SheetColumn> columns;
            for (const auto* c : ticked) {
                // Grid decimals below 0 are raised to 0 because -1 marks text in a sheet column; a
                // number column would otherwise be laid out as text.
                const std::string field = c->field;
                // Room numbers and hours are whole numbers; the rest keep the grid's decimals.
                const int decimals = field == "RoomName" ? -1 : std::max(gridColumn(field).decimals, 0);
                const std::string h = header(c->title, coolingUnit(field));
                columns.push_back({h, decimals, widthOf(h, decimals)});
            }
            Spreadsheet book(request.file);
            book.addSheet("冷负荷", columns);
            // One index serves both lists, as the result rows are kept in the order of the rooms.
            for (size_t i : chosen.chosen) {
                const Row& row = chosen.results.rows[i];
                std::vector<SheetCell> cells;
                for (const auto* c : ticked) {
                    if (std::string_view(c->field) == "RoomName") cells.emplace_back(row.text(c->field));
                    else cells.emplace_back(row.real(c->field));
                }
                book.row(cells);
            }
            addBreakdownSheet(book, chosen.breakdowns);
            if (auto mark = staleMarkOf(project, CalculationKind::Cooling)) book.totalsRow({*mark});
        book.commit();
            return Result::done();
        },
        check);
}

// Reuses the common cooling steps and replaces only the write step. The lambda refers to the
// arguments by reference, which holds because runReport is called before this function returns.
Written writeHourlySheet(const ProjectContext& project, const ReportRequest& request, bool withFreshAir,
                        Reporter& report) {
    auto steps = coolingReportSteps(project, report);
    steps.write = [&](const CoolingResults&, const std::vector<const RoomRecord*>& chosen) {
        std::vector<SheetColumn> columns{{"房间编号", 0, 10}, {"房间名称", -1, 20}};
        for (int h = 1; h <= 24; ++h) columns.push_back({std::to_string(h) + "时(W)", 1, 10});
        Spreadsheet book(request.file);
        book.addSheet(withFreshAir ? "逐时冷负荷(含新风)" : "逐时冷负荷", columns);
        HourlySeries sums{};
        for (const RoomRecord* room : chosen) {
            std::vector<SheetCell> cells{double(room->RoomNo), room->RoomName};
            for (size_t h = 0; h < 24; ++h) {
                // The same value goes into the cell and the sum, so the last row matches the
                // column above it: 1200 W plus 300 W fresh air counts as 1500 in both, or as 1200
                // without fresh air.
                const double load = room->Total[h] + (withFreshAir ? room->FreshAirLoad[h] : 0);
                sums[h] += load;
                cells.emplace_back(load);
            }
            book.row(cells);
        }
        // The empty first cell keeps 合计 under the room names and the first sum under hour 1.
        std::vector<SheetCell> totals{std::monostate{}, std::string("合计")};
        for (double s : sums) totals.emplace_back(s);
        book.totalsRow(totals);
        if (auto mark = staleMarkOf(project, CalculationKind::Cooling)) book.totalsRow({*mark});
        book.commit();
        return Result::done();
    };
    return runReport(request, report, steps);
}

}  // namespace qinglan
