// The spreadsheet of a heat run: the ticked "输出项目" in the dialog's order and
// a totals row (Σ area, Σ total, Σ total / Σ area).
#pragma once

#include <string>
#include <vector>

#include "base/reporter.h"
#include "heating/heat_inputs.h"
#include "project/project_paths.h"
#include "reports/report_request.h"
#include "reports/report_written.h"

namespace qinglan {

// `keys` name the ticked boxes (HeatSheetColumn::key), in any order.
Written writeHeatSheet(const ProjectContext& project, HeatRunKind kind, const ReportRequest& request,
                      const std::vector<std::string>& keys, Reporter& report);

}  // namespace qinglan
