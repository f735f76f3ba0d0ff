// The result tables of the heat runs: the scratch rows of Load_Cal and one row
// per room in Loading_H (space heating) or Loading_HAC (AC heat load).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/reporter.h"
#include "heating/heat_inputs.h"
#include "heating/load_cal_row.h"
#include "heating/room_heat_load.h"
#include "project/project_paths.h"
#include "store/schema.h"
#include "store/table.h"

namespace qinglan {

// The area as the dialog shows it: fixed, one decimal, right-aligned in 9 characters.
std::string formatHeatedArea(double area);

// The result table of a kind of run.
const Schema& heatResultSchema(HeatRunKind kind);
const std::filesystem::path& heatResultFile(const ProjectContext& project, HeatRunKind kind);

// Each replaces the rows of its table in one transaction.
void writeLoadCal(const std::filesystem::path& file, const std::vector<LoadCalRow>& loads);
// Every row carries `digest`, the run's digest of its data (project/run_digest.h),
// committed with the rows themselves.
void writeRoomLoads(Table& table, HeatRunKind kind, const std::vector<RoomHeatLoad>& rooms, const std::string& digest);

// The stored rows of the project's result table, in order.
std::vector<Row> readHeatResults(const ProjectContext& project, HeatRunKind kind);
// The summary of stored result rows as the run that wrote them showed it
// (the rooms themselves are left out). Throws StoreError on an unreadable sys.dat.
HeatRunSummary summariseStoredResults(const ProjectContext& project, const std::vector<Row>& rows);
// The grid's in-place editing of a stored result: a number field takes a
// number or an empty text, RoomName any text.
Result editHeatResult(const ProjectContext& project, HeatRunKind kind, int64_t rowid, std::string_view field,
                      std::string_view typed, Reporter& report);

}  // namespace qinglan
