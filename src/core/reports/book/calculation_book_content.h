// What the calculation book says, assembled from one read of the project's
// results: title page, design basis, method, the building summary, every room's
// inputs and results, and what the runs did not compute.
#pragma once

#include "project/project_paths.h"
#include "reports/book/book_document.h"
#include "reports/report_header.h"
#include "reports/load_breakdown.h"

namespace qinglan {

// The runs whose results the book holds, each checked for its age before the book is written.
inline const std::vector<CalculationKind> bookRuns = {CalculationKind::Cooling, CalculationKind::SpaceHeating,
                                                      CalculationKind::AcHeat};

// The book of the rooms a report run chose, with the heat results where computed.
book::Document assembleCalculationBook(const ProjectContext& project, const BreakdownSelection& selection,
                                       const ReportStamp& stamp);

}  // namespace qinglan
