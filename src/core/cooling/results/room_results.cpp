#include "cooling/results/room_results.h"

#include <utility>

#include "cooling/results/room_pass.h"
#include "store/catalogue.h"
#include "store/staged_file.h"

namespace qinglan {

RoomResults writeRoomResults(const ProjectContext& project, std::vector<RoomRecord> rooms,
                             const std::string& buildingName, double totalArea, const HourlySeries& tOut) {
    RoomResults results;
    results.rooms = std::move(rooms);
    const auto stagedRooms = stagingFileOf(project.paths.rom);
    refuseLink(stagedRooms);
    writeRoomRecords(stagedRooms, results.rooms);

    results.rows.reserve(results.rooms.size());
    for (const auto& room : results.rooms) results.rows.push_back(coolingResultRow(room, tOut));
    Table(project.data(files::coolingResults), schemas::ACLoading()).transaction([&](Table& table) {
        swapIntoPlace({project.paths.fac, project.paths.rom});
        table.replaceAll(results.rows);
    });

    results.summary = summariseBuilding(buildingName, totalArea, results.rooms);
    return results;
}

}  // namespace qinglan
