// The air systems of a project computed from its last cooling results, on
// demand: nothing of it is stored.
#pragma once

#include <optional>
#include <vector>

#include "project/project_paths.h"
#include "base/reporter.h"
#include "systems/system_process.h"

namespace qinglan {

struct SystemsRun {
    SystemsRun() = default;
    SystemsRun(SystemsRun&&) = default;
    SystemsRun& operator=(SystemsRun&&) = default;
    SystemsRun(const SystemsRun&) = delete;  // the systems point into `rooms`

    std::vector<RoomLoad> rooms;  // every room of the results, in their order
    SystemConditions conditions;
    bool hourlyOutdoor = false;   // the cooling run computed hourly fresh air
    std::vector<SystemResult> systems;
    std::vector<int64_t> unassigned;  // rooms with results in no system
};

// Each system over the rooms it lists that have results; the rest are
// `dropped`, and rooms in none are `unassigned`.
void computeSystems(SystemsRun& run, const std::vector<AirSystem>& systems);

// The outdoor state of each hour: the summer design state (Txk, Twx) at
// every hour, or with hourly fresh air the hour's temperature at the design humidity ratio.
std::array<AirPoint, 24> outdoorStates(double Txk, double Twx, double Txd, double B, bool hourly);

// Reads the systems and the cooling results and computes them; empty when
// there are no systems, no results, results older than the data, or a file
// cannot be read (reported). Rooms dropped from a system are warned of.
std::optional<SystemsRun> runSystems(const ProjectContext& project, Reporter& report);

}  // namespace qinglan
