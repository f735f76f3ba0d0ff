// Which runs have left results of this project: a project opened with them
// offers its outputs and chart as the run itself would.
#pragma once

#include "project/project_paths.h"

namespace qinglan {

struct RunsWithResults {
    bool cooling = false, spaceHeating = false, acHeating = false;
};

// Throws StoreError on an unreadable result file.
RunsWithResults runsWithResults(const ProjectContext& project);

}  // namespace qinglan
