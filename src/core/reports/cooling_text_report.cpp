/*
 * Prints the cooling results as paged plain text, either one table of room results with a building
 * summary or a 24-hour table per room followed by one for all chosen rooms. writeCoolingTextReport
 * fills in the check and write steps of a cooling report and lets runReport drive them. All output
 * goes through one PagedText, which is told before each block how many lines belong together.
 * These counts are fixed by hand and must follow any change in the lines printed.
 */
#include "reports/cooling_text_report.h"

#include <algorithm>

#include "base/numbers.h"
#include "cooling/results/building_summary.h"
#include "cooling/results/result_columns.h"
#include "params/system_record.h"
#include "reports/cooling_results.h"
#include "reports/text_report_file.h"
#include "reports/text_table.h"

namespace qinglan {

namespace {

// Makes one text column per result column, in the same order in which writeRoomTotals later fills
// the cells. The width is the largest of the title, the unit plus 2 and a minimum of 8, or 20 for
// the room name: a title 12 wide with unit W gets 12.
std::vector<TextColumn> roomResultColumns() {
    std::vector<TextColumn> columns;
    for (const auto& c : coolingResultColumns()) {
        const std::string field = c.field;
        TextColumn column{std::string(trim(c.caption)), coolingUnit(field), 0, field != "RoomName"};
        column.width = std::max({displayWidth(column.title), displayWidth(column.unit) + 2,
                                 field == "RoomName" ? size_t{20} : size_t{8}});
        columns.push_back(column);
    }
    return columns;
}

void writeSummary(PagedText& page, const BuildingSummary& summary) {
    const auto t = summaryTexts(summary);
    // Seven is the blank line plus the six lines of the summary, so the block is not split between
    // pages.
    page.keepTogether(7);
    page.line("");
    page.line("建筑物名称：" + t.buildingName);
    page.line("建筑总面积：" + t.totalArea + " m2");
    page.line("空调面积：" + t.airConditionedArea + " m2");
    page.line("逐时负荷之和的最大值：" + t.hourlyMaximum + " kW");
    page.line("单位面积冷负荷：" + t.loadPerArea + " W/m2");
    page.line("各房间最大负荷之和：" + t.sumOfRoomMaxima + " kW");
}

void writeRoomTotals(PagedText& page, const std::vector<const Row*>& rows) {
    const auto columns = roomResultColumns();
    page.startTable(tableHeader(columns));
    for (const Row* row : rows) {
        std::vector<std::string> cells;
        for (const auto& c : coolingResultColumns()) cells.push_back(cellText(*row, c));
        page.line(tableLine(columns, cells));
    }
    page.endTable();
}

// Must be called with the same flag as the rows are written with: writeHours adds two more cells
// per line when fresh air is on.
std::vector<TextColumn> hourlyColumns(bool withFreshAir) {
    std::vector<TextColumn> columns{{"时刻", "时", 6}, {"冷负荷", "W", 12}};
    if (withFreshAir) {
        columns.push_back({"新风负荷", "W", 12});
        columns.push_back({"合计", "W", 12});
    }
    return columns;
}

void writeHours(PagedText& page, const std::vector<TextColumn>& columns, const HourlySeries& load,
                const HourlySeries& freshAir, bool withFreshAir) {
    page.startTable(tableHeader(columns));
    for (size_t h = 0; h < 24; ++h) {
        std::vector<std::string> cells{std::to_string(h + 1), formatFixed(load[h], 1)};
        if (withFreshAir) {
            cells.push_back(formatFixed(freshAir[h], 1));
            cells.push_back(formatFixed(load[h] + freshAir[h], 1));
        }
        page.line(tableLine(columns, cells));
    }
    page.endTable();
}

// Prints the rooms one by one and adds up their hours along the way, so the closing table covers
// exactly the rooms printed above it.
void writeHourly(PagedText& page, const std::vector<const RoomRecord*>& rooms, bool withFreshAir) {
    const auto columns = hourlyColumns(withFreshAir);
    const size_t headerLines = tableHeader(columns).size();
    HourlySeries load{}, freshAir{};
    for (const RoomRecord* room : rooms) {
        // Three lines for the two lines of room data and the blank one after the table, plus the
        // table header and 24 hours. With a header of 3 lines that reserves 30.
        page.keepTogether(3 + headerLines + 24);
        page.line("房间编号：" + std::to_string(room->RoomNo) + "  房间名称：" + room->RoomName +
                  "  房间面积：" + formatFixed(room->RoomArea, 1) + " m2");
        page.line("最大负荷：" + formatFixed(room->Peak, 1) + " W  出现时间：" + std::to_string(room->PeakHour) +
                  " 时" + (withFreshAir ? "  最大负荷(含新风)：" + formatFixed(room->PeakWithFreshAir, 1) + " W" : ""));
        writeHours(page, columns, room->Total, room->FreshAirLoad, withFreshAir);
        page.line("");
        for (size_t h = 0; h < 24; ++h) {
            load[h] += room->Total[h];
            freshAir[h] += room->FreshAirLoad[h];
        }
    }
    // The hour of the largest sum, the earliest of equal sums.
    size_t peak = 0;
    for (size_t h = 1; h < 24; ++h)
        if (load[h] > load[peak]) peak = h;
    // Two heading lines here and no blank line at the end, hence one line less than for a room.
    page.keepTogether(2 + headerLines + 24);
    page.line("所选房间合计（" + std::to_string(rooms.size()) + " 个房间）");
    // The maximum and its hour refer to the load without fresh air, even when the table below has
    // the fresh-air columns. Index 14 prints as hour 15.
    page.line("逐时负荷之和的最大值：" + formatFixed(load[peak], 1) + " W  出现时间：" + std::to_string(peak + 1) +
              " 时");
    writeHours(page, columns, load, freshAir, withFreshAir);
}

}  // namespace

Written writeCoolingTextReport(const ProjectContext& project, const ReportRequest& request,
                              const CoolingTextOptions& options, Reporter& report, const ReportStamp& stamp) {
    // Set by the check step and read by the write step. It lives out here so that both lambdas
    // share it; writing relies on the check having passed, as it dereferences the value.
    std::optional<size_t> pageLines;
    auto steps = coolingReportSteps(project, report);
    steps.check = [&] { return (pageLines = checkPageLines(options.pageLines, report)).has_value(); };
    steps.write = [&](const CoolingResults& results, const std::vector<const RoomRecord*>& chosen) {
        const auto system = SystemRecord::read(project.paths.sys);
        TextReportFile file(request.file);
        PagedText page(file, *pageLines);
        const std::string title = options.hourly ? "各房间逐时空调冷负荷" : "各房间空调冷负荷计算结果";
        // The hourly header always takes the width of the four-column table, so it is the same
        // with and without fresh air.
        const size_t width = options.hourly ? tableWidth(hourlyColumns(true)) : tableWidth(roomResultColumns());
        for (const auto& line : reportHeader(project, title, ReportConditions::Cooling, stamp, width))
            page.line(line);
        if (options.hourly) {
            writeHourly(page, chosen, options.withFreshAir);
        } else {
            std::vector<const Row*> rows;
            std::vector<RoomRecord> selected;
            for (const RoomRecord* room : chosen) {
                // The distance from the first record gives the room's position, and the row at
                // that position is its result: the third room yields 2 and rows[2]. This works
                // only while the chosen pointers lead into results.rooms itself, not into copies,
                // and both lists keep the same order.
                rows.push_back(&results.rows[static_cast<size_t>(room - results.rooms.data())]);
                selected.push_back(*room);
            }
            writeRoomTotals(page, rows);
            writeSummary(page, summariseBuilding(system.BuildingName, system.TotalArea, selected));
        }
        // Reached only when everything above was written; an exception on the way leaves the
        // function before the commit.
        file.commit();
        return Result::done();
    };
    return runReport(request, report, steps);
}

}  // namespace qinglan
