// What the calculation book says, assembled from one read of the project's
// results: title page, design basis, method, the building summary, every room's
// inputs and results, and what the runs did not compute.
#pragma once

#include <optional>

#include "base/reporter.h"
#include "project/project_paths.h"
#include "reports/book/book_document.h"
#include "reports/report_header.h"
#include "reports/report_request.h"

namespace qinglan {

// Nothing (reported) when the cooling results cannot be used, after the checks
// and the overwrite question every export makes.
std::optional<book::Document> assembleCalculationBook(const ProjectContext& project, const ReportRequest& request,
                                                      Reporter& report, const ReportStamp& stamp);

}  // namespace qinglan
