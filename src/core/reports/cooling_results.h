// The cooling results an export may use: the project's rom.dat and the rows
// of the shared ACLoading, only when the table holds this project's rooms.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/reporter.h"
#include "cooling/results/room_record.h"
#include "project/project_paths.h"
#include "reports/report_run.h"
#include "store/table.h"

namespace qinglan {

struct CoolingResults {
    std::vector<Row> rows;          // ACLoading, in rom.dat order
    std::vector<RoomRecord> rooms;  // rom.dat
};

// Nothing (reported) before a run has left results or when ACLoading holds
// another project's rooms; a StoreError when a file cannot be read.
std::optional<CoolingResults> readOwnCoolingResults(const ProjectContext& project, Reporter& report);

using CoolingReportSteps = ReportSteps<CoolingResults, RoomRecord>;
// The steps of a cooling report up to its body: the own results as above, the
// rooms of rom.dat among them.
CoolingReportSteps coolingReportSteps(const ProjectContext& project, Reporter& report);

// The unit of a column of ACLoading; "" for none.
std::string coolingUnit(const std::string& field);

}  // namespace qinglan
