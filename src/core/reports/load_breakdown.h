// Where a cooling load comes from: the load at the peak hour split by the
// kind of surface row that produced it, with the fresh-air load beside it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/reporter.h"
#include "cooling/results/face_record.h"
#include "cooling/results/room_record.h"
#include "project/project_paths.h"
#include "project/result_commit.h"
#include "reports/cooling_results.h"
#include "reports/report_header.h"
#include "reports/report_request.h"
#include "reports/report_written.h"
#include "reports/spreadsheet.h"

namespace qinglan {

// Surface kinds 1 to 10 in FaceNo order; source s is named kindName(s + 1).
inline constexpr size_t sourceCount = 10;

struct LoadBreakdown {
    int64_t RoomNo = 0;        // 0 for the building
    std::string RoomName;
    int hour = 1;              // 1 to 24
    std::array<double, sourceCount> bySource{};  // W, safety factor included
    double freshAir = 0;       // W, at the same hour
    double total() const;
    double percent(size_t source) const;  // of the total; 0 for a total of 0
};

struct Breakdowns {
    std::vector<LoadBreakdown> rooms;  // in the order of the rooms given
    LoadBreakdown building;            // the rooms given, at the hour of their largest hourly sum
};


// Each room split at its peak hour (hour 1 for a room never above 0); nothing
// (reported) when the surface records do not add up to the room records,
// as after a run that ended early.
std::optional<Breakdowns> breakDownLoads(const std::vector<const RoomRecord*>& rooms,
                                         const std::vector<FaceRecord>& faces, Reporter& report);
// The same over fac.dat in one pass, keeping the sums of the rooms, not the records.
// Throws StoreError when it cannot be read.
std::optional<Breakdowns> breakDownLoads(const std::vector<const RoomRecord*>& rooms,
                                         const std::filesystem::path& fac, Reporter& report);

// The hourly loads of the rooms of a chart range summed by surface kind, kW
// (fresh air never included); nothing (reported) when a box is wrong, no room
// is in the range, or the surface records do not add up to the room records.
std::optional<std::array<HourlySeries, sourceCount>> hourlyLoadsBySource(const ProjectContext& project,
                                                                        const ChartChoice& choice, Reporter& report);

// The cooling results of the rooms of the range with their breakdowns.
struct BreakdownSelection {
    CoolingResults results;
    std::vector<size_t> chosen;  // positions in `results` of the rooms, in report order
    Breakdowns breakdowns;       // of the chosen rooms, in the same order
};
// The run of a report of the rooms' breakdowns: the shared steps of a report,
// the breakdowns worked out (an incomplete fac.dat stops it) before the
// overwrite question; then `write`. `check` holds the report's own boxes;
// `runs` are the calculations whose results the report holds, each checked for its age.
Written runBreakdownReport(const ProjectContext& project, const ReportRequest& request, Reporter& report,
                          const std::function<Result(const BreakdownSelection&)>& write,
                          const std::function<bool()>& check = [] { return true; },
                          const std::vector<CalculationKind>& runs = {CalculationKind::Cooling});

// The breakdown of the rooms of the range as a text report or a spreadsheet.
Written writeBreakdownText(const ProjectContext& project, const ReportRequest& request, std::string_view pageLines,
                          Reporter& report, const ReportStamp& stamp = currentStamp());
Written writeBreakdownSheet(const ProjectContext& project, const ReportRequest& request, Reporter& report);
// The sheet "负荷构成" of a workbook: a row per room, then the building in bold.
void addBreakdownSheet(Spreadsheet& book, const Breakdowns& breakdowns);

}  // namespace qinglan
