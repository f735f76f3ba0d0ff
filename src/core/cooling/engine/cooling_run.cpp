#include "cooling/engine/cooling_run.h"

#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "cooling/engine/room_values.h"
#include "cooling/engine/run_inputs.h"
#include "cooling/engine/surface_loads.h"
#include "cooling/outdoor_temperature.h"
#include "cooling/results/face_record.h"
#include "cooling/results/room_pass.h"
#include "psychro/moist_air.h"
#include "store/catalogue.h"
#include "store/staged_file.h"
#include "store/store_error.h"
#include "surfaces/surface_index.h"

namespace qinglan {

namespace {

// The rows the run could not compute or computed with a doubt, named once each
// in one warning per reason.
class SkippedRows {
public:
    void roomWithoutRoomRow(int64_t roomNo) { add("没有房间数据，下列房间的传热面未计算", std::to_string(roomNo)); }
    void row(const std::string& reason, const SurfaceRow& row) {
        add(reason + "，下列传热面未计算", fmt::format("{} {}", row.RoomNo, kindName(row.FaceNo)));
    }
    // Computed as stored, but said: a negative width or height is a typing slip.
    void negativeSize(const SurfaceRow& row) {
        add("下列传热面的宽度或高度为负数，已按输入的数值计算",
            fmt::format("{} {}（{}×{}）", row.RoomNo, kindName(row.FaceNo), row.Width, row.Height));
    }
    void warn(Reporter& report) const {
        for (const auto& [reason, names] : reasons_) report.warning(reason + "：" + fmt::format("{}", fmt::join(names, "、")));
    }

private:
    void add(const std::string& reason, const std::string& name) {
        if (!seen_.insert({reason, name}).second) return;
        for (auto& [r, names] : reasons_)
            if (r == reason) return names.push_back(name);
        reasons_.push_back({reason, {name}});
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> reasons_;
    std::set<std::pair<std::string, std::string>> seen_;
};

FaceRecord faceRecord(const SurfaceRow& row, const RoomValues& room, const SurfaceLoad& load, double safetyFactor) {
    FaceRecord r;
    r.RoomNo = static_cast<int32_t>(row.RoomNo);
    r.FaceNo = static_cast<int32_t>(row.FaceNo);
    r.RoomName = room.name;
    r.RoomArea = room.area;
    r.RoomT = room.temperature;
    r.RoomRH = room.humidity;
    // The safety factor applies to the hourly loads only.
    for (size_t h = 0; h < 24; ++h) r.Load[h] = load.q[h] * safetyFactor;
    r.FreshAirLoad = load.freshAir;
    r.Moisture = load.moisture;
    r.FreshAir = load.freshAirVolume;
    r.LatentHeat = load.latentHeat;
    return r;
}

// The outdoor values of the design day; empty when the hourly outdoor air is
// above saturation (reported).
std::optional<RunConditions> outdoorConditions(const SystemRecord& sys, const ClimateValues& climate,
                                               bool hourlyFreshAir, MoistAir& air, Reporter& report) {
    RunConditions run;
    run.sys = sys;
    run.climate = climate;
    run.tOut = outdoorTemperatures(climate.Txk, climate.Txd);
    air.B = climate.Px * 100;
    air.StateFromDryWet(climate.Txk, climate.Twx);
    run.hOutDesign = air.h;
    const double dOut = air.d;
    if (hourlyFreshAir) {
        HourlySeries hOut;
        for (size_t h = 0; h < 24; ++h) {
            if (!air.StateFromDryD(run.tOut[h], dOut)) {
                report.error("计算新风负荷出错，请检查室外空气干球和湿球温度！");
                return std::nullopt;
            }
            hOut[h] = air.h;
        }
        run.hOutHourly = hOut;
    }
    return run;
}

std::optional<RoomResults> calculate(const ProjectContext& project, const CoolingRunOptions& options,
                                     PlaceChoice& place, MoistAir& air, Reporter& report) {
    SystemRecord sys = SystemRecord::read(project.paths.sys);
    if (!checkSystemRecord(sys, report)) return std::nullopt;
    useKnownCodes(sys, report);
    auto climate = findClimate(project.data(files::climate), sys.City, report);
    if (!climate) return std::nullopt;
    auto run = outdoorConditions(sys, *climate, options.hourlyFreshAir, air, report);
    if (!run) return std::nullopt;

    refuseLink(stagingFileOf(project.paths.fac));
    FaceRecordFile fac(stagingFileOf(project.paths.fac));
    const std::vector<SurfaceRow> rows = readSurfaceRows(project.paths.facec);
    const SurfaceIndex index(rows);
    const auto roomValues = indexRoomValues(rows);
    SurfaceLoads loads(*run, index, air, place, project.dataDir, report);
    SkippedRows skipped;
    RoomSums rooms;
    for (const auto& row : rows) {
        if (row.FaceNo < face::ExternalWall || row.FaceNo > face::Water) continue;
        const auto room = roomValues.find(row.RoomNo);
        if (room == roomValues.end()) {
            skipped.roomWithoutRoomRow(row.RoomNo);
            continue;
        }
        if (row.FaceNo <= face::Skylight && (row.Width < 0 || row.Height < 0)) skipped.negativeSize(row);
        auto load = loads.of(row, room->second);
        if (!load) {
            skipped.row(load.error(), row);
            continue;
        }
        const FaceRecord record = faceRecord(row, room->second, *load, sys.SafetyFactor);
        fac.append(record);
        rooms.add(record);
    }
    fac.close();
    skipped.warn(report);

    return writeRoomResults(project, std::move(rooms).rooms(), sys.BuildingName, sys.TotalArea, run->tOut);
}

}  // namespace

std::optional<RoomResults> runCoolingCalculation(const ProjectContext& project, const CoolingRunOptions& options,
                                                 PlaceChoice& place, Reporter& report) {
    MoistAir air(psychrometerCoefficient, standardPressure, report);
    BusyScope busy(report, coolingBusyText);
    return stopOnStoreError(report, [&] { return calculate(project, options, place, air, report); });
}

}  // namespace qinglan
