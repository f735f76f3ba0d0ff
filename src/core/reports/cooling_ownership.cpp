/*
 * Decides whether the shared cooling table holds this project's results, from its run records, the
 * table's rows and the number of rooms.
 */
#include "reports/cooling_ownership.h"

#include "store/catalogue.h"
#include "store/store_error.h"

namespace qinglan {

CoolingResultsState coolingResultsOf(const ProjectContext& project, const std::vector<Row>& acLoading,
                                     const std::vector<RoomRecord>& rooms) {
    return coolingResultsState(project.paths, acLoading, rooms.size());
}

// Only Own counts as belonging; a StoreError from either read becomes false, so callers need no
// handler for it.
bool coolingResultsBelongTo(const ProjectContext& project) {
    try {
        auto rows = Table(project.data(files::coolingResults), schemas::ACLoading()).rows();
        return coolingResultsOf(project, rows, readRoomRecords(project.paths.rom)) == CoolingResultsState::Own;
    } catch (const StoreError&) {
        return false;
    }
}

}  // namespace qinglan
