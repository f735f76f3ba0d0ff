// The calculation book: one PDF an engineer attaches to a submission, its
// content assembled by the core (reports/book/) and laid out here on A4
// landscape pages.
#pragma once

#include "base/reporter.h"
#include "project/project_paths.h"
#include "reports/report_header.h"
#include "reports/report_request.h"
#include "reports/report_written.h"

namespace book {

// Needs a QGuiApplication. Written through a temporary file, so a stopped
// book leaves the old file as it was.
qinglan::Written writeCalculationBook(const qinglan::ProjectContext& project, const qinglan::ReportRequest& request,
                                     qinglan::Reporter& report,
                                     const qinglan::ReportStamp& stamp = qinglan::currentStamp());

}  // namespace book
