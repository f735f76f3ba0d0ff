/*
 * Stages rom.dat, builds a result row per room, stages the digest and commits them together with
 * fac.dat, then summarises the building. The staging has to come before the commit, which is given
 * the check sums of the staged bytes.
 */
#include "cooling/results/room_results.h"

#include <utility>

#include "cooling/results/room_pass.h"
#include "project/result_commit.h"
#include "project/run_digest.h"
#include "store/catalogue.h"
#include "store/staged_file.h"

namespace qinglan {

RoomResults writeRoomResults(const ProjectContext& project, std::vector<RoomRecord> rooms,
                             const std::string& buildingName, double totalArea, const HourlySeries& tOut,
                             const RunDigest& read, const CheckSum& faces) {
    RoomResults results;
    results.rooms = std::move(rooms);
    const auto stagedRooms = stagingFileOf(project.paths.rom);
    // Checked before writeRoomRecords, which opens the path and empties what is there.
    refuseLink(stagedRooms);
    const CheckSum roomBytes = writeRoomRecords(stagedRooms, results.rooms);

    results.rows.reserve(results.rooms.size());
    for (const auto& room : results.rooms) results.rows.push_back(coolingResultRow(room, tOut));
    stageRunDigest(project.paths, CalculationKind::Cooling, read);
    commitCoolingResults(project.paths, project.data(files::coolingResults), [&](Table& table, const std::string& id) {
        // The id arrives with the commit; set on results.rows, it is also in the rows returned.
        for (auto& row : results.rows) row.set("RunId", id);
        table.replaceAll(results.rows);
    }, {{"fac.dat", faces.size(), faces.value()}, {"rom.dat", roomBytes.size(), roomBytes.value()}});

    results.summary = summariseBuilding(buildingName, totalArea, results.rooms);
    return results;
}

}  // namespace qinglan
