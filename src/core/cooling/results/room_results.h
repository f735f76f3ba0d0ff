// Writes the room results of a cooling run: rom.dat first, then the shared
// table ACLoading, so the table is only emptied once rom.dat is complete.
#pragma once

#include <vector>

#include "cooling/results/building_summary.h"
#include "cooling/results/room_record.h"
#include "project/project_paths.h"
#include "store/table.h"

namespace qinglan {

struct RoomResults {
    std::vector<RoomRecord> rooms;
    std::vector<Row> rows;  // as stored in ACLoading
    BuildingSummary summary;
};

// Throws StoreError when a file or the table cannot be read or written.
RoomResults writeRoomResults(const ProjectContext& project, std::vector<RoomRecord> rooms,
                             const std::string& buildingName, double totalArea, const HourlySeries& tOut);

}  // namespace qinglan
