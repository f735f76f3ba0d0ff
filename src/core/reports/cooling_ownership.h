// Whether the shared cooling result table holds the current project's results.
// ACLoading is one table for all projects, so after a run of another project
// it holds that project's rows; every use of the table checks it first, by
// the run identifier its rows and the project's run record carry
// (project/result_commit.h), never by comparing numbers.
#pragma once

#include <vector>

#include "cooling/results/room_record.h"
#include "project/project_paths.h"
#include "project/result_commit.h"
#include "store/table.h"

namespace qinglan {

inline constexpr const char* foreignCoolingResults = "冷负荷计算结果不属于本工程，请重新计算！";

// The rows of ACLoading and the rooms read from the project's rom.dat.
CoolingResultsState coolingResultsOf(const ProjectContext& project, const std::vector<Row>& acLoading,
                                     const std::vector<RoomRecord>& rooms);

// The project's rom.dat against ACLoading; false when either cannot be read.
bool coolingResultsBelongTo(const ProjectContext& project);

}  // namespace qinglan
