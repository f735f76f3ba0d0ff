// Writes the room results of a cooling run and commits them with fac.dat
// (already in its staging file) and the run's digest as one unit
// (project/result_commit.h): ACLoading is held before anything is replaced,
// so a table another program is using stops the run with the old results whole.
#pragma once

#include <vector>

#include "cooling/results/building_summary.h"
#include "cooling/results/room_record.h"
#include "project/project_paths.h"
#include "project/run_digest.h"
#include "store/check_sum.h"
#include "store/table.h"

namespace qinglan {

struct RoomResults {
    std::vector<RoomRecord> rooms;
    std::vector<Row> rows;  // as stored in ACLoading
    BuildingSummary summary;
    std::vector<int64_t> failedRooms;  // computed as 0 because a moist-air routine gave up (reported)
};

// Throws StoreError when a file or the table cannot be read or written.
// `project`'s fac.dat must be complete and synced in its staging file,
// `faces` the sum of its bytes; `read` is what the run read.
RoomResults writeRoomResults(const ProjectContext& project, std::vector<RoomRecord> rooms,
                             const std::string& buildingName, double totalArea, const HourlySeries& tOut,
                             const RunDigest& read, const CheckSum& faces);

}  // namespace qinglan
