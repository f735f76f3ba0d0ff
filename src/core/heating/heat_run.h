// The two heat runs: the space-heating load of every room (Loading_H) and the
// winter AC heat load (Loading_HAC).
#pragma once

#include <optional>

#include "base/reporter.h"
#include "heating/heat_inputs.h"
#include "heating/heat_results.h"
#include "project/project_paths.h"

namespace qinglan {

// Checks everything first, computes every surface row, and only then replaces
// Load_Cal and the result table; a run that stops, on a check or on a failed
// read or write (reported), leaves both as they were.
std::optional<HeatRunSummary> runHeatLoad(const ProjectContext& project, HeatRunKind kind,
                                          const HeatRunOptions& options, Reporter& report);

}  // namespace qinglan
