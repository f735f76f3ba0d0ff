/*
 * Turns a project's stored cooling results into the figures of its air systems. runSystems is the
 * way in: it reads the systems and room records, stops with a message when results are missing,
 * incomplete or out of date, then fills in pressure, outdoor states and rooms before calling
 * computeSystems. That step hands each system its rooms, runs systemProcess on them and gathers
 * the rooms left over. The results keep pointers into run.rooms, so that vector must be filled
 * first and not altered afterwards.
 */
#include "systems/systems_run.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <fmt/format.h>

#include "cooling/engine/run_inputs.h"
#include "cooling/outdoor_temperature.h"
#include "cooling/results/room_record.h"
#include "params/system_record.h"
#include "project/result_commit.h"
#include "project/run_digest.h"
#include "psychro/air_relations.h"
#include "store/catalogue.h"
#include "store/store_error.h"
#include "surfaces/surface_rows.h"

namespace qinglan {

namespace {

// The cooling run leaves no mark of its hourly fresh-air choice but its
// series: with it the fresh-air load follows the hourly outdoor enthalpy, without it
// every hour holds the design value.
bool hourlyFreshAirIn(const std::vector<RoomRecord>& rooms) {
    for (const auto& r : rooms) {
        if (!(r.FreshAir > 0)) continue;
        const auto [lo, hi] = std::minmax_element(r.FreshAirLoad.begin(), r.FreshAirLoad.end());
        // The spread is measured against the series' own size, with 1 as the floor, so that
        // rounding noise does not pass for an hourly course: at a maximum of 2000 the values must
        // differ by more than 0.000002. One such room settles it for the whole run.
        if (*hi - *lo > 1e-9 * std::max(1.0, std::fabs(*hi))) return true;
    }
    return false;
}

std::vector<RoomLoad> roomLoads(const ProjectPaths& paths, double floorHeight, const std::vector<RoomRecord>& records) {
    // Water surfaces and other loads: moisture without its latent heat in the loads.
    std::map<int64_t, double> uncountedMoisture;
    for (const auto& f : readFaceRecords(paths.fac))
        if (f.FaceNo == face::Other || f.FaceNo == face::Water) uncountedMoisture[f.RoomNo] += f.Moisture;
    std::map<int64_t, double> heights;
    // The first room row of a number gives the height; later rows of that number are ignored.
    for (const auto& row : readSurfaceRows(paths.facec))
        if (row.FaceNo == face::RoomRow && !heights.count(row.RoomNo)) heights[row.RoomNo] = row.Height;
    std::vector<RoomLoad> rooms;
    rooms.reserve(records.size());
    for (const auto& r : records) {
        RoomLoad l;
        l.RoomNo = r.RoomNo;
        l.name = r.RoomName;
        l.area = r.RoomArea;
        // A room without a row, or with a height of zero or less, takes the floor height; the
        // lookup enters 0 for a missing number.
        const double height = heights[r.RoomNo] > 0 ? heights[r.RoomNo] : floorHeight;
        l.volume = r.RoomArea * height;
        l.tRoom = r.RoomT;
        l.phiRoom = r.RoomRH;
        l.total = r.Total;
        l.peak = r.Peak;
        l.peakHour = r.PeakHour;
        l.moisture = r.Moisture;
        // The lookup gives 0 for a room without such surfaces; 3600 turns the hourly moisture into
        // a rate per second.
        l.extraLatent = uncountedMoisture[r.RoomNo] * moistureLatentHeat / 3600;
        l.freshAir = r.FreshAir;
        rooms.push_back(std::move(l));
    }
    return rooms;
}

}  // namespace

std::array<AirPoint, 24> outdoorStates(double Txk, double Twx, double Txd, double B, bool hourly) {
    const AirPoint design = airAtDryWet(Txk, Twx, psychrometerCoefficient, B);
    std::array<AirPoint, 24> states;
    const HourlySeries t = outdoorTemperatures(Txk, Txd);
    // Index 0 holds hour 1, since systemProcess reads the entry at block hour − 1.
    for (size_t h = 0; h < 24; ++h) states[h] = hourly ? airAtDryD(t[h], design.d, B) : design;
    return states;
}

void computeSystems(SystemsRun& run, const std::vector<AirSystem>& systems) {
    std::map<int64_t, const RoomLoad*> byNumber;
    for (const auto& room : run.rooms) byNumber.emplace(room.RoomNo, &room);
    std::set<int64_t> served;
    run.systems.clear();
    run.systems.reserve(systems.size());
    for (const auto& system : systems) {
        std::vector<const RoomLoad*> rooms;
        std::vector<int64_t> dropped;
        for (int64_t n : system.roomList) {
            auto it = byNumber.find(n);
            // A number without results is dropped from each system that lists it. A room with
            // results goes to the first system naming it: with lists 101, 102 and 102, 103, room
            // 102 is computed in the first alone and not reported as dropped in the second.
            if (it == byNumber.end()) dropped.push_back(n);
            else if (served.insert(n).second) rooms.push_back(it->second);
        }
        // Called even when no room is left, so that the results match `systems` one for one;
        // systemProcess then records the refusal.
        run.systems.push_back(systemProcess(system, rooms, run.conditions));
        run.systems.back().dropped = std::move(dropped);
    }
    run.unassigned.clear();
    for (const auto& room : run.rooms)
        if (!served.count(room.RoomNo)) run.unassigned.push_back(room.RoomNo);
}

std::optional<SystemsRun> runSystems(const ProjectContext& project, Reporter& report) {
    return stopOnStoreError(report, [&]() -> std::optional<SystemsRun> {
        const auto systems = readAirSystems(project.paths.airSystems);
        if (systems.empty()) return report.error("本工程尚未设置空调系统，请先在“空调系统”中添加！"), std::nullopt;
        const auto records = std::filesystem::exists(project.paths.rom) ? readRoomRecords(project.paths.rom)
                                                                        : std::vector<RoomRecord>{};
        // The systems read the project's rom.dat and fac.dat alone, so they need
        // both to be those of its last run; the shared table is not theirs to check.
        const auto state = coolingResultsState(project.paths, {}, records.size());
        if (state == CoolingResultsState::None) return report.error("本工程尚未计算，请先进行空调冷负荷计算！"), std::nullopt;
        if (state == CoolingResultsState::Incomplete || !faceResultsOfRun(project.paths))
            return report.error(incompleteCoolingResults), std::nullopt;
        if (resultsOlderThanData(project.paths, CalculationKind::Cooling)) return report.error(staleResultsText), std::nullopt;
        const SystemRecord sys = SystemRecord::read(project.paths.sys);
        auto climate = findClimate(project.data(files::climate), sys.City, report);
        if (!climate) return std::nullopt;

        SystemsRun run;
        // Px is scaled by 100 to the Pa that B is kept in, so 1004 becomes 100400; zero or less
        // means standard pressure. The outdoor states below are computed with this B.
        run.conditions.B = climate->Px > 0 ? climate->Px * 100 : standardPressure;
        run.hourlyOutdoor = hourlyFreshAirIn(records);
        run.conditions.outdoor = outdoorStates(climate->Txk, climate->Twx, climate->Txd, run.conditions.B, run.hourlyOutdoor);
        run.rooms = roomLoads(project.paths, sys.FloorHeight, records);
        computeSystems(run, systems);
        for (const auto& s : run.systems)
            if (!s.dropped.empty())
                report.warning(fmt::format("系统“{}”中下列房间已没有计算结果（已删除或没有传热面），已略去：{}", s.system.name,
                                           fmt::join(s.dropped, "、")));
        // Leaves by move, which keeps the buffer of run.rooms and so the pointers the systems hold
        // into it.
        return run;
    });
}

}  // namespace qinglan
