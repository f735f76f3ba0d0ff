// The text reports of the two heat runs: 简明 (room, temperature, area, total,
// load per m²) or 完整 (every grid column), with a totals line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/reporter.h"
#include "heating/heat_inputs.h"
#include "project/project_paths.h"
#include "reports/report_header.h"
#include "reports/report_request.h"
#include "reports/report_written.h"
#include "reports/report_run.h"
#include "store/table.h"

namespace qinglan {

struct HeatTextOptions {
    bool full = false;  // "完整模式", else "简明模式"
    std::string pageLines = "55";
};

Written writeHeatTextReport(const ProjectContext& project, HeatRunKind kind, const ReportRequest& request,
                           const HeatTextOptions& options, Reporter& report,
                           const ReportStamp& stamp = currentStamp());

using HeatReportSteps = ReportSteps<std::vector<Row>, Row>;
// The steps of a report of a kind of run up to its body: the project's result
// rows, none before a run (reported), the rooms among them.
HeatReportSteps heatReportSteps(const ProjectContext& project, HeatRunKind kind, Reporter& report);

}  // namespace qinglan
