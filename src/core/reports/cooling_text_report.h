// The text reports of a cooling run: the room results with the building
// summary, or each room's hourly loads with a block for the whole selection.
#pragma once

#include <string>

#include "base/reporter.h"
#include "project/project_paths.h"
#include "reports/report_header.h"
#include "reports/report_request.h"
#include "reports/report_written.h"

namespace qinglan {

struct CoolingTextOptions {
    bool hourly = false;        // "房间逐时负荷", else "房间总负荷"
    bool withFreshAir = false;  // "逐时负荷含新风负荷"
    std::string pageLines = "55";
};

Written writeCoolingTextReport(const ProjectContext& project, const ReportRequest& request,
                              const CoolingTextOptions& options, Reporter& report,
                              const ReportStamp& stamp = currentStamp());

}  // namespace qinglan
