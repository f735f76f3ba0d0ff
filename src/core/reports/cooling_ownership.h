// Whether the shared cooling result table holds the current project's rooms.
// ACLoading is one table for all projects, so after a run of another project
// it lists that project's rooms; every use of the table checks it first.
#pragma once

#include <vector>

#include "cooling/results/room_record.h"
#include "project/project_paths.h"
#include "store/table.h"

namespace qinglan {

inline constexpr const char* foreignCoolingResults = "冷负荷计算结果不属于本工程，请重新计算！";

// The rows list the rooms of the records, in the same order, with the same
// peaks (within 0.005 W, the table's two decimals of rounding).
bool coolingResultsMatch(const std::vector<Row>& acLoading, const std::vector<RoomRecord>& rooms);

// The project's rom.dat against ACLoading; false when either cannot be read.
bool coolingResultsBelongTo(const ProjectContext& project);

}  // namespace qinglan
