// The listing of a project's room and surface input, for checking by hand,
// keeping with the calculation or printing through the viewer.
#pragma once

#include "base/reporter.h"
#include "project/project_paths.h"
#include "reports/report_request.h"
#include "reports/report_written.h"

namespace qinglan {

// The rooms of the range, each with its rows in table order, in GB2312 with
// CR LF. Every box is checked before the old file is touched, and the file is
// written through a temporary file, so a stopped listing leaves the old one.
Written writeInputListing(const ProjectContext& project, const ReportRequest& request, Reporter& report);

}  // namespace qinglan
