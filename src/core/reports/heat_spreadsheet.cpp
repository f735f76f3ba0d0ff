/*
 * Turns the result rows of one heat run into a workbook with a single sheet, one column per ticked
 * box and one row per chosen room. The ticked keys are resolved to column descriptions first; the
 * check and write steps added here then share that list. heatReportSteps supplies the reading and
 * room selection, and runReport drives the steps. While the rows are written, area and load are
 * summed for the closing totals row.
 */
#include "reports/heat_spreadsheet.h"

#include <algorithm>

#include "reports/cooling_spreadsheets.h"
#include "reports/heat_report_columns.h"
#include "reports/heat_text_report.h"
#include "reports/spreadsheet.h"
#include "reports/text_report_file.h"

namespace qinglan {

Written writeHeatSheet(const ProjectContext& project, HeatRunKind kind, const ReportRequest& request,
                      const std::vector<std::string>& keys, Reporter& report) {
    std::vector<const HeatSheetColumn*> ticked;
    // Walking the dialog's list instead of `keys` gives the dialog's order and ignores repeated or
    // unknown keys. The reference matters: the stored pointers must point into the list itself,
    // not at a loop copy.
    for (const auto& c : heatSheetColumns(kind))
        if (std::find(keys.begin(), keys.end(), c.key) != keys.end()) ticked.push_back(&c);
    auto steps = heatReportSteps(project, kind, report);
    steps.check = [&] { return !ticked.empty() || report.error(noColumnsTicked); };
    steps.write = [&](const std::vector<Row>&, const std::vector<const Row*>& chosen) {
        std::vector<SheetColumn> columns;
        for (const auto* c : ticked) {
            const std::string unit = heatUnit(c->fields.front());
            const std::string header = unit.empty() ? c->caption : c->caption + "(" + unit + ")";
            // -1 marks the name column as text. Every other cell is a number, so a negative count
            // of decimals is raised to 0. A numeric header 12 wide gives a column of 14, and one 5
            // wide gives the minimum of 10.
            const int decimals = c->key == "RoomName" ? -1 : std::max(c->decimals, 0);
            columns.push_back({header, decimals, std::max<double>(decimals < 0 ? 20 : 10, displayWidth(header) + 2)});
        }
        Spreadsheet book(request.file);
        book.addSheet(kind == HeatRunKind::SpaceHeating ? "采暖热负荷" : "空调热负荷", columns);
        double area = 0, total = 0;
        for (const Row* row : chosen) {
            std::vector<SheetCell> cells;
            for (const auto* c : ticked) {
                if (c->key == "RoomName") cells.emplace_back(row->text("RoomName"));
                else cells.emplace_back(heatSheetValue(*row, *c));
            }
            book.row(cells);
            // Summed from the row, not from the ticked cells, so the load per area in the totals
            // stays right when the area or total box is not ticked.
            area += row->real("RoomArea");
            total += row->real("Totel");
        }
        // "合计" under the room name, or under the room number without names.
        const bool names = std::any_of(ticked.begin(), ticked.end(), [](auto* c) { return c->key == "RoomName"; });
        const std::string labelKey = names ? "RoomName" : "RoomNo";
        // One cell per ticked column, empty where a sum has no meaning, so that each figure stands
        // under its own header. The load per area is the ratio of the sums: rooms of 20 and 30 m²
        // with 1000 and 3000 W give 4000 / 50 = 80, not the mean of 50 and 100.
        std::vector<SheetCell> totals;
        for (const auto* c : ticked) {
            if (c->key == labelKey) totals.emplace_back(std::string("合计"));
            else if (c->key == "RoomArea") totals.emplace_back(area);
            else if (c->key == "Totel") totals.emplace_back(total);
            else if (c->key == "LoadPerM") totals.emplace_back(area > 0 ? total / area : 0.0);
            else totals.emplace_back(std::monostate{});
        }
        book.totalsRow(totals);
        if (auto mark = staleMarkOf(project, kind == HeatRunKind::SpaceHeating ? CalculationKind::SpaceHeating
                                                                           : CalculationKind::AcHeat))
            book.totalsRow({*mark});
        book.commit();
        return Result::done();
    };
    return runReport(request, report, steps);
}

}  // namespace qinglan
