#include "reports/cooling_ownership.h"

#include <cmath>

#include "store/catalogue.h"
#include "store/store_error.h"

namespace qinglan {

bool coolingResultsMatch(const std::vector<Row>& acLoading, const std::vector<RoomRecord>& rooms) {
    if (acLoading.size() != rooms.size()) return false;
    for (size_t i = 0; i < rooms.size(); ++i) {
        if (acLoading[i].integer("RoomNo") != rooms[i].RoomNo) return false;
        if (std::abs(acLoading[i].real("LoadMax") - rooms[i].Peak) > 0.005) return false;
    }
    return true;
}

bool coolingResultsBelongTo(const ProjectContext& project) {
    try {
        auto rows = Table(project.data(files::coolingResults), schemas::ACLoading()).rows();
        return coolingResultsMatch(rows, readRoomRecords(project.paths.rom));
    } catch (const StoreError&) {
        return false;
    }
}

}  // namespace qinglan
