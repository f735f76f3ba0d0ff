/*
 * Reloads the results of an earlier cooling run from the room file and the result table, and
 * accepts them only if both describe the same rooms and peaks. A missing room file or a mismatch
 * gives nothing, while read errors are left to propagate. The building summary is not stored but
 * computed again from the rooms and the current system record.
 */
#include "cooling/results/stored_results.h"

#include <cmath>
#include <filesystem>

#include "params/system_record.h"
#include "store/catalogue.h"

namespace qinglan {

namespace {

// The table holds the peaks rom.dat holds, stored as the same doubles; the
// margin only forgives a last-digit difference of a copy through text.
bool samePeak(double stored, double recorded) {
    // Relative above 1 and absolute below it: a peak of 50000 may differ by 0.00005, a peak of 0
    // by 1e-9.
    return std::fabs(stored - recorded) <= 1e-9 * std::max(1.0, std::fabs(recorded));
}

}  // namespace

bool hasCoolingResults(const ProjectContext& project) {
    std::error_code ec;
    // The error code overload makes a missing file a plain "no" instead of an exception.
    auto size = std::filesystem::file_size(project.paths.rom, ec);
    return !ec && size >= RoomRecord::size;
}

bool loadingMatchesRooms(const std::vector<Row>& loading, const std::vector<RoomRecord>& rooms) {
    if (loading.size() != rooms.size()) return false;
    for (size_t i = 0; i < rooms.size(); ++i) {
        // Rows are compared by position, so the same rooms in another order do not match.
        const Row& row = loading[i];
        const RoomRecord& room = rooms[i];
        if (row.integer("RoomNo") != room.RoomNo || std::lround(row.real("LoadMaxTime")) != room.PeakHour ||
            !samePeak(row.real("LoadMax"), room.Peak) || !samePeak(row.real("LoadMax_fresh"), room.PeakWithFreshAir))
            return false;
    }
    return true;
}

std::optional<RoomResults> storedCoolingResults(const ProjectContext& project) {
    if (!hasCoolingResults(project)) return std::nullopt;
    RoomResults results;
    results.rooms = readRoomRecords(project.paths.rom);
    results.rows = Table(project.data(files::coolingResults), schemas::ACLoading()).rows();
    if (!loadingMatchesRooms(results.rows, results.rooms)) return std::nullopt;
    const auto sys = SystemRecord::read(project.paths.sys);
    results.summary = summariseBuilding(sys.BuildingName, sys.TotalArea, results.rooms);
    return results;
}

}  // namespace qinglan
