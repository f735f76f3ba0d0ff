// The results of the air systems as a text report and as a workbook, from
// the same tables the dialog shows.
#pragma once

#include <filesystem>

#include "base/reporter.h"
#include "project/project_paths.h"
#include "reports/report_header.h"
#include "reports/report_written.h"

namespace qinglan {

Written writeSystemsTextReport(const ProjectContext& project, const std::filesystem::path& file, Reporter& report,
                              const ReportStamp& stamp = currentStamp());
Written writeSystemsSheet(const ProjectContext& project, const std::filesystem::path& file, Reporter& report);

}  // namespace qinglan
