/*
 * Loads a cooling run back from disk, going from the cheapest test to the dearest: the size of
 * rom.dat, then the room records and the shared table, then the ownership check on both. The
 * building summary is made last, from the system record and the rooms.
 */
#include "reports/stored_cooling_results.h"

#include <filesystem>

#include "params/system_record.h"
#include "reports/cooling_ownership.h"
#include "store/catalogue.h"

namespace qinglan {

bool hasCoolingResults(const ProjectContext& project) {
    std::error_code ec;
    // A missing file sets ec instead of throwing, and so counts as no results.
    auto size = std::filesystem::file_size(project.paths.rom, ec);
    return !ec && size >= RoomRecord::size;
}

std::optional<RoomResults> storedCoolingResults(const ProjectContext& project) {
    if (!hasCoolingResults(project)) return std::nullopt;
    RoomResults results;
    results.rooms = readRoomRecords(project.paths.rom);
    results.rows = Table(project.data(files::coolingResults), schemas::ACLoading()).rows();
    if (coolingResultsOf(project, results.rows, results.rooms) != CoolingResultsState::Own) return std::nullopt;
    const auto sys = SystemRecord::read(project.paths.sys);
    results.summary = summariseBuilding(sys.BuildingName, sys.TotalArea, results.rooms);
    return results;
}

}  // namespace qinglan
