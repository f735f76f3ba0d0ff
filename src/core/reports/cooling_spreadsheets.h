// The two spreadsheets of a cooling run: the room results with the ticked
// columns, and the hourly loads of every room with their hourly sums.
#pragma once

#include <string>
#include <vector>

#include "base/reporter.h"
#include "project/project_paths.h"
#include "reports/report_request.h"
#include "reports/report_written.h"

namespace qinglan {

// A box of "输出项目", the ACLoading field it ticks and the column's title
// (the box "湿负荷负荷" heads its column "湿负荷").
struct CoolingSheetColumn {
    const char* caption;
    const char* field;
    const char* title;
};
// The fifteen boxes in the dialog's order.
const std::vector<CoolingSheetColumn>& coolingSheetColumns();

inline constexpr const char* noColumnsTicked = "请选择输出项目！";

// The ticked fields (any order; written in box order), and the breakdown of
// the same rooms on a second sheet.
Written writeCoolingSheet(const ProjectContext& project, const ReportRequest& request,
                         const std::vector<std::string>& fields, Reporter& report);

// One row per room: number, name, hours 1 to 24 (the load, or load plus
// fresh-air load), then a 合计 row of the hourly sums.
Written writeHourlySheet(const ProjectContext& project, const ReportRequest& request, bool withFreshAir,
                        Reporter& report);

}  // namespace qinglan
