/*
 * Splits cooling loads by the kind of surface that causes them, for a text report, a spreadsheet
 * and an hourly chart. Room records fix the hours to look at, then one pass over the surface
 * records adds each load to its room and to the building. The sums are compared with the room
 * totals, and a mismatch stops the work with a report instead of giving a partial split. Both
 * report writers go through runBreakdownReport, which prepares the breakdowns and hands them over
 * as a BreakdownSelection. Loads are in W throughout, except the chart series, which leave in kW.
 */
#include "reports/load_breakdown.h"

#include <cmath>
#include <unordered_map>

#include "base/numbers.h"
#include "project/run_digest.h"
#include "reports/cooling_results.h"
#include "reports/spreadsheet.h"
#include "reports/text_report_file.h"
#include "reports/text_table.h"
#include "store/record_file.h"
#include "store/store_error.h"
#include "surfaces/surface_rows.h"

namespace qinglan {

// Fresh air is not part of this sum; it is kept and shown beside it.
double LoadBreakdown::total() const {
    double sum = 0;
    for (double w : bySource) sum += w;
    return sum;
}

// A source with a negative load gets a negative share and pushes others above 100: loads of -200
// and 1200 W give -20 and 120 %. Only a total of exactly 0 is special, to avoid the division.
double LoadBreakdown::percent(size_t source) const {
    const double sum = total();
    return sum == 0 ? 0 : bySource[source] / sum * 100;
}

namespace {

// The hour of the largest value, the earliest of equal ones; hour 1 when none is above 0.
int peakHourOf(const HourlySeries& series) {
    int hour = 1;
    double peak = 0;
    for (int h = 1; h <= 24; ++h)
        if (series[h - 1] > peak) peak = series[h - 1], hour = h;
    return hour;
}

}  // namespace

namespace {

using FaceVisit = std::function<void(const FaceRecord&)>;

// The surface records, however they are held, visited once in their order.
std::optional<Breakdowns> breakDown(const std::vector<const RoomRecord*>& rooms,
                                    const std::function<void(const FaceVisit&)>& faces, Reporter& report) {
    // Works in two passes. The rooms come first, because their peak hours and the building's hour
    // must be known before the surface records arrive; each record is seen once and only its
    // contribution to the sums is kept.
    Breakdowns result;
    std::unordered_map<int64_t, size_t> positionOf;
    HourlySeries buildingTotal{}, buildingFresh{};
    for (const RoomRecord* room : rooms) {
        positionOf.emplace(room->RoomNo, result.rooms.size());
        LoadBreakdown b;
        b.RoomNo = room->RoomNo;
        b.RoomName = room->RoomName;
        // PeakHour counts from 1 and the series from 0, so hour 15 reads element 14. It must lie
        // in 1 to 24.
        b.hour = room->PeakHour;
        b.freshAir = room->FreshAirLoad[room->PeakHour - 1];
        result.rooms.push_back(b);
        for (size_t h = 0; h < 24; ++h) {
            buildingTotal[h] += room->Total[h];
            buildingFresh[h] += room->FreshAirLoad[h];
        }
    }
    result.building.RoomName = "所选房间合计";
    // The building's hour is the peak of the summed series, not the sum of the room peaks. With
    // 1000 and 300 W at hour 10, and 400 and 800 W at hour 15, the sums are 1300 and 1200, so the
    // hour is 10. The building line then shows 1300 W, although the two room lines add up to 1800.
    result.building.hour = peakHourOf(buildingTotal);
    result.building.freshAir = buildingFresh[result.building.hour - 1];

    // Records of rooms that were not chosen, and kinds outside 1 to 10, are skipped. One record
    // feeds two sums, usually at different hours: the room's own peak hour and the building's.
    faces([&](const FaceRecord& face) {
        auto at = positionOf.find(face.RoomNo);
        if (at == positionOf.end() || face.FaceNo < 1 || face.FaceNo > static_cast<int32_t>(sourceCount)) return;
        const size_t source = static_cast<size_t>(face.FaceNo - 1);
        LoadBreakdown& room = result.rooms[at->second];
        room.bySource[source] += face.Load[room.hour - 1];
        result.building.bySource[source] += face.Load[result.building.hour - 1];
    });
    // The surfaces of each room add up to the room's total at its hour, unless
    // fac.dat was left by another run than rom.dat.
    for (size_t i = 0; i < rooms.size(); ++i)
        if (std::abs(result.rooms[i].total() - rooms[i]->Total[result.rooms[i].hour - 1]) > 0.1) {
            // One room that differs by more than 0.1 W is enough to refuse the whole result, since
            // the building's sums come from the same surface records.
            report.error(incompleteCoolingResults);
            return std::nullopt;
        }
    return result;
}

}  // namespace

std::optional<Breakdowns> breakDownLoads(const std::vector<const RoomRecord*>& rooms,
                                         const std::vector<FaceRecord>& faces, Reporter& report) {
    return breakDown(rooms, [&faces](const FaceVisit& visit) { for (const auto& f : faces) visit(f); }, report);
}

std::optional<Breakdowns> breakDownLoads(const std::vector<const RoomRecord*>& rooms,
                                         const std::filesystem::path& fac, Reporter& report) {
    // The records are streamed from the file straight into the sums, so memory use does not grow
    // with the number of surfaces.
    return breakDown(rooms, [&fac](const FaceVisit& visit) { forEachRecord<FaceRecord>(fac, visit); }, report);
}

std::optional<std::array<HourlySeries, sourceCount>> hourlyLoadsBySource(const ProjectContext& project,
                                                                        const ChartChoice& choice, Reporter& report) {
    // The range boxes are checked first, so a wrong entry ends the call before any result file is
    // opened.
    auto range = chosenRooms(choice, report);
    if (!range) return std::nullopt;
    return stopOnStoreError(report, [&]() -> std::optional<std::array<HourlySeries, sourceCount>> {
        std::array<HourlySeries, sourceCount> bySource{};
        // The room totals of the same range, collected only to be compared with the sums of the
        // surface records below.
        HourlySeries rooms{};
        bool anyRoom = false;
        for (const auto& room : readRoomRecords(project.paths.rom)) {
            if (!range->contains(room.RoomNo)) continue;
            anyRoom = true;
            for (size_t h = 0; h < 24; ++h) rooms[h] += room.Total[h];
        }
        if (!anyRoom) {
            report.error(noRoomsInRange);
            return std::nullopt;
        }
        if (!faceResultsOfRun(project.paths)) {
            report.error(incompleteCoolingResults);
            return std::nullopt;
        }
        // Applies the same limits on room and kind as the breakdown of the reports, but adds all
        // 24 hours; kind 1 goes to series 0 and kind 10 to series 9.
        forEachRecord<FaceRecord>(project.paths.fac, [&](const FaceRecord& face) {
            if (!range->contains(face.RoomNo) || face.FaceNo < 1 || face.FaceNo > int32_t(sourceCount)) return;
            for (size_t h = 0; h < 24; ++h) bySource[size_t(face.FaceNo - 1)][h] += face.Load[h];
        });
        // Every hour is compared here, because the chart shows them all. This must come before the
        // conversion to kW, as the room totals and the 0.1 limit are in W.
        for (size_t h = 0; h < 24; ++h) {
            double sum = 0;
            for (const auto& series : bySource) sum += series[h];
            if (std::abs(sum - rooms[h]) > 0.1) {
                report.error(incompleteCoolingResults);
                return std::nullopt;
            }
        }
        // From W to kW, so 2500 becomes 2.5.
        for (auto& series : bySource)
            for (double& w : series) w /= 1000;
        return bySource;
    });
}

Written runBreakdownReport(const ProjectContext& project, const ReportRequest& request, Reporter& report,
                          const std::function<Result(const BreakdownSelection&)>& write,
                          const std::function<bool()>& check, const std::vector<CalculationKind>& runs) {
    ReportSteps<BreakdownSelection, RoomRecord> steps;
    steps.check = check;
    steps.read = [&]() -> std::optional<BreakdownSelection> {
        auto results = readOwnCoolingResults(project, report);
        if (!results) return std::nullopt;
        // `chosen` and `breakdowns` stay empty until the prepare step knows which rooms were
        // selected.
        return BreakdownSelection{std::move(*results), {}, {}};
    };
    // `runs` is held by reference. The default argument lives only until the call ends, so the
    // steps must not be kept beyond it.
    steps.changedSinceRun = [&project, &runs] { return inputsChangedSinceRuns(project.paths, runs); };
    steps.rooms = [](const BreakdownSelection& s) -> const std::vector<RoomRecord>& { return s.results.rooms; };
    steps.roomNo = [](const RoomRecord& r) { return int64_t{r.RoomNo}; };
    // Fills in the selection once the rooms are known. Returning false means the reason has
    // already been reported.
    steps.prepare = [&](BreakdownSelection& s, const std::vector<const RoomRecord*>& rooms) {
        // The room pointers point into `s.results.rooms`, so the difference from its start is the
        // position: the third room gives 2. Positions, unlike pointers, stay right if the
        // selection is copied.
        for (const RoomRecord* room : rooms)
            s.chosen.push_back(static_cast<size_t>(room - s.results.rooms.data()));
        // Asked before the surface file is opened, so results that do not belong to the run are
        // refused without reading them.
        if (!faceResultsOfRun(project.paths)) {
            report.error(incompleteCoolingResults);
            return false;
        }
        auto breakdowns = breakDownLoads(rooms, project.paths.fac, report);
        if (!breakdowns) return false;
        s.breakdowns = std::move(*breakdowns);
        return true;
    };
    // The room pointers are dropped here because the selection already carries the chosen
    // positions and the breakdowns in the same order.
    steps.write = [&](const BreakdownSelection& s, const std::vector<const RoomRecord*>&) { return write(s); };
    return runReport(request, report, steps);
}

namespace {

std::vector<TextColumn> breakdownColumns() {
    std::vector<TextColumn> columns{{"房间编号", "", 8}, {"房间名称", "", 20, false}, {"时刻", "时", 4}};
    // Sources count from 0 and kinds from 1, hence s + 1. Each column serves two lines, loads
    // above and shares below, which is why its unit names both.
    for (size_t s = 0; s < sourceCount; ++s) columns.push_back({kindName(int64_t(s + 1)), "W / %", 9});
    columns.push_back({"合计", "W", 9});
    columns.push_back({"新风负荷", "W", 9});
    return columns;
}

// Two lines of a room: the loads in W, then their shares in %.
std::pair<std::string, std::string> breakdownLines(const std::vector<TextColumn>& columns, const LoadBreakdown& b) {
    // The building has RoomNo 0, which prints as a blank number; its name cell carries the
    // caption.
    std::vector<std::string> watts{b.RoomNo ? std::to_string(b.RoomNo) : "", b.RoomName, std::to_string(b.hour)};
    std::vector<std::string> shares{"", "", ""};
    for (size_t s = 0; s < sourceCount; ++s) {
        watts.push_back(formatFixed(b.bySource[s], 1));
        shares.push_back(formatFixed(b.percent(s), 1) + "%");
    }
    watts.push_back(formatFixed(b.total(), 1));
    watts.push_back(formatFixed(b.freshAir, 1));
    // Written as a fixed text, since the rounded shares need not add up: three equal sources show
    // 33.3 % each, or 99.9 %. Fresh air has no share, as it is outside the total.
    shares.push_back(b.total() == 0 ? "0.0%" : "100.0%");
    return {tableLine(columns, watts), tableLine(columns, shares)};
}

}  // namespace

Written writeBreakdownText(const ProjectContext& project, const ReportRequest& request, std::string_view pageLines,
                          Reporter& report, const ReportStamp& stamp) {
    std::optional<size_t> lines;
    // Leaves the parsed page length in `lines`, which the body dereferences, so the body relies on
    // this check having passed.
    const auto check = [&] { return (lines = checkPageLines(pageLines, report)).has_value(); };
    return runBreakdownReport(
        project, request, report,
        [&](const BreakdownSelection& chosen) {
            const auto columns = breakdownColumns();
            TextReportFile file(request.file);
            PagedText page(file, *lines);
            for (const auto& line : reportHeader(project, "各房间最大冷负荷的构成", ReportConditions::Cooling, stamp,
                                                 tableWidth(columns)))
                page.line(line);
            page.startTable(tableHeader(columns));
            for (const auto& room : chosen.breakdowns.rooms) {
                auto [watts, shares] = breakdownLines(columns, room);
                // Keeps a room's loads and shares on one page; the second line has no room number
                // and could not be read alone.
                page.keepTogether(2);
                page.line(watts);
                page.line(shares);
            }
            page.endTable();
            auto [watts, shares] = breakdownLines(columns, chosen.breakdowns.building);
            // Three lines this time: the rule, the loads and the shares of the building.
            page.keepTogether(3);
            page.line(std::string(tableWidth(columns), '-'));
            page.line(watts);
            page.line(shares);
            file.commit();
            return Result::done();
        },
        check);
}

void addBreakdownSheet(Spreadsheet& book, const Breakdowns& breakdowns) {
    std::vector<SheetColumn> columns{{"房间编号", 0, 10}, {"房间名称", -1, 20}, {"出现时间(时)", 0, 12}};
    for (size_t s = 0; s < sourceCount; ++s) {
        // Two columns per source, load then share. The cells below are added in the same
        // alternating order and must change together with these headers.
        columns.push_back({kindName(int64_t(s + 1)) + "(W)", 1, 10});
        columns.push_back({kindName(int64_t(s + 1)) + "(%)", 1, 10});
    }
    columns.push_back({"合计(W)", 1, 12});
    columns.push_back({"新风负荷(W)", 1, 12});
    auto cells = [](const LoadBreakdown& b) {
        // The building's RoomNo of 0 becomes an empty cell, so no room number 0 appears in the
        // sheet.
        std::vector<SheetCell> row{b.RoomNo ? SheetCell(double(b.RoomNo)) : SheetCell(), b.RoomName, double(b.hour)};
        for (size_t s = 0; s < sourceCount; ++s) {
            row.emplace_back(b.bySource[s]);
            row.emplace_back(b.percent(s));
        }
        row.emplace_back(b.total());
        row.emplace_back(b.freshAir);
        return row;
    };
    book.addSheet("负荷构成", columns);
    for (const auto& room : breakdowns.rooms) book.row(cells(room));
    book.totalsRow(cells(breakdowns.building));
}

Written writeBreakdownSheet(const ProjectContext& project, const ReportRequest& request, Reporter& report) {
    return runBreakdownReport(project, request, report, [&](const BreakdownSelection& chosen) {
        Spreadsheet book(request.file);
        addBreakdownSheet(book, chosen.breakdowns);
        // A mark, if there is one, goes below the building's row and has to be added before the
        // commit.
        if (auto mark = staleMarkOf(project, CalculationKind::Cooling)) book.totalsRow({*mark});
        book.commit();
        return Result::done();
    });
}

}  // namespace qinglan
