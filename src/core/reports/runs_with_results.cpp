/*
 * Tells the three kinds of result apart by reading each one's stored data: cooling counts only
 * when it is the project's own.
 */
#include "reports/runs_with_results.h"

#include "heating/heat_results.h"
#include "reports/stored_cooling_results.h"

namespace qinglan {

RunsWithResults runsWithResults(const ProjectContext& project) {
    return {storedCoolingResults(project).has_value(), !readHeatResults(project, HeatRunKind::SpaceHeating).empty(),
            !readHeatResults(project, HeatRunKind::AcHeating).empty()};
}

}  // namespace qinglan
