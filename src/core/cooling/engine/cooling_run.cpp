#include "cooling/engine/cooling_run.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "base/content_digest.h"
#include "base/usable_cores.h"
#include "cooling/engine/computed_record.h"
#include "cooling/engine/loads_ahead.h"
#include "cooling/engine/room_values.h"
#include "cooling/engine/run_inputs.h"
#include "cooling/engine/surface_loads.h"
#include "cooling/gains/room_transfer.h"
#include "cooling/outdoor_temperature.h"
#include "cooling/results/face_record.h"
#include "cooling/results/room_pass.h"
#include "project/run_digest.h"
#include "psychro/moist_air.h"
#include "store/catalogue.h"
#include "store/check_sum.h"
#include "store/staged_file.h"
#include "store/store_error.h"
#include "store/table_digest.h"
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
    // Reasons come out in the order they were first met, and nothing is reported when no row was
    // noted.
    void warn(Reporter& report) const {
        for (const auto& [reason, names] : reasons_) report.warning(reason + "：" + fmt::format("{}", fmt::join(names, "、")));
    }

private:
    void add(const std::string& reason, const std::string& name) {
        // A reason and name pair already seen is ignored, so two like rows of one room appear once
        // in the warning.
        if (!seen_.insert({reason, name}).second) return;
        for (auto& [r, names] : reasons_)
            if (r == reason) return names.push_back(name);
        reasons_.push_back({reason, {name}});
    }
    std::vector<std::pair<std::string, std::vector<std::string>>> reasons_;
    std::set<std::pair<std::string, std::string>> seen_;
};

// Passes everything on and counts the errors, so that the run knows which
// rows a moist-air routine gave up on ("计算失败！") while it went on.
class CountingReporter : public Reporter {
public:
    // The wrapped reporter is held by reference and must outlive this one.
    explicit CountingReporter(Reporter& to) : to_(to) {}
    size_t errors = 0;

    std::string choose(std::string_view title, const std::vector<std::string>& choices,
                       std::string_view initial) override {
        return to_.choose(title, choices, initial);
    }
    void showBusy(std::string_view text) override { to_.showBusy(text); }
    void hideBusy() override { to_.hideBusy(); }

protected:
    void showError(std::string_view message) override {
        ++errors;
        to_.error(message);
    }
    void showWarning(std::string_view message) override { to_.warning(message); }
    bool askYesNo(std::string_view message) override { return to_.question(message); }

private:
    Reporter& to_;
};

// The outdoor values of the design day; empty when the hourly outdoor air is
// above saturation (reported).
std::optional<RunConditions> outdoorConditions(const SystemRecord& sys, const ClimateValues& climate,
                                               bool hourlyFreshAir, MoistAir& air, Reporter& report) {
    RunConditions run;
    run.sys = sys;
    run.climate = climate;
    run.tOut = outdoorTemperatures(climate.Txk, climate.Txd);
    // The climate row gives hPa and the moist-air object takes Pa: 1004 becomes 100400. It is set
    // before the first state is computed, and the room air states computed later with the same
    // object use it too.
    air.B = climate.Px * 100;
    air.StateFromDryWet(climate.Txk, climate.Twx);
    run.hOutDesign = air.h;
    // Enthalpy and moisture content are copied out here because the hourly loop below overwrites
    // the state of the same object.
    const double dOut = air.d;
    if (hourlyFreshAir) {
        HourlySeries hOut;
        for (size_t h = 0; h < 24; ++h) {
            // The hour's dry bulb is combined with the moisture content of the design state, taken
            // as constant over the day. A single hour that fails abandons the whole run.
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

// Rows are computed ahead in chunks of this many, by at most so many threads.
constexpr size_t chunkRows = 1024;
constexpr size_t maxThreadsAhead = 3;

size_t threadsAhead(size_t rows, const SystemRecord& sys) {
    if (!coefficientsFromSelectorsAlone(sys.RoomStructure, sys.FurnitureType, sys.FloorType)) return 0;
    return std::min({usableCores() - 1, maxThreadsAhead, (rows + chunkRows - 1) / chunkRows});
}

// What the surface pass leaves for the results: the rooms summed, the sum of
// fac.dat's bytes and the rooms a moist-air routine gave up on.
struct SurfacePass {
    std::vector<RoomRecord> rooms;
    CheckSum faces;
    std::set<int64_t> failedRooms;
};

// Every surface row computed in table order, its record written to the staged
// fac.dat and summed into its room; the table's digest added to `read`. The
// rows and their index are let go on return, before the results are written,
// so that those reuse the memory.
SurfacePass passSurfaces(const ProjectContext& project, const RunConditions& run, PlaceChoice& place, MoistAir& air,
                         CountingReporter& report, RunDigest& read) {
    refuseLink(stagingFileOf(project.paths.fac));
    FaceRecordFile fac(stagingFileOf(project.paths.fac));
    const std::string surfacesStamp = tableFileStamp(project.paths.facec);
    ContentDigest surfaces;
    SurfaceIndex index;
    RoomValuesByNumber roomValues;
    const SurfaceRowList rows = readSurfaceRows(project.paths.facec, surfaces, [&](const SurfaceRow& row) {
        index.add(row);
        addRoomValues(roomValues, row);
    });
    read.push_back(tableDigest("surfaces", surfaces, surfacesStamp));
    SurfaceLoads loads(run, index, air, place, project.dataDir, report);
    std::optional<LoadsAhead> loadsAhead;
    if (const size_t threads = threadsAhead(rows.size(), run.sys)) {
        try {
            loadsAhead.emplace(RunShared{rows, roomValues, run, index, air, place, project.dataDir}, threads, chunkRows);
        } catch (const std::system_error&) {
            // No thread to be had: every row is computed here.
        }
    }
    SkippedRows skipped;
    RoomSums rooms(roomValues.size());
    SurfacePass pass;
    size_t position = 0;
    rows.forEach([&](const SurfaceRow& row) {
        const size_t at = position++;
        if (row.FaceNo < face::ExternalWall || row.FaceNo > face::Water) return true;
        const auto room = roomValues.find(row.RoomNo);
        if (room == roomValues.end()) {
            skipped.roomWithoutRoomRow(row.RoomNo);
            return true;
        }
        if (row.FaceNo <= face::Skylight && (row.Width < 0 || row.Height < 0)) skipped.negativeSize(row);
        const size_t errorsBefore = report.errors;
        const auto* ahead = loadsAhead ? &loadsAhead->take(at) : nullptr;
        std::optional<ComputedRecord> here;
        if (!ahead || !*ahead)
            here = computedRecord(row, room->second, loads.of(row, room->second), run.sys.SafetyFactor);
        const ComputedRecord& computed = here ? *here : **ahead;
        if (!computed.record) {
            skipped.row(computed.record.error(), row);
            return true;
        }
        if (report.errors != errorsBefore || !computed.finite) {
            pass.failedRooms.insert(row.RoomNo);
            const FaceRecord zero = withoutLoads(*computed.record);
            fac.append(zero);
            rooms.add(zero);
        } else {
            fac.append(*computed.record);
            rooms.add(*computed.record);
        }
        return true;
    });
    fac.close();
    skipped.warn(report);
    pass.rooms = std::move(rooms).rooms();
    pass.faces = fac.written();
    return pass;
}

std::optional<RoomResults> calculate(const ProjectContext& project, const CoolingRunOptions& options,
                                     PlaceChoice& place, MoistAir& air, CountingReporter& report) {
    RunDigest read{recordFileDigest("system", project.paths.sys)};
    SystemRecord sys = SystemRecord::read(project.paths.sys);
    if (!checkSystemRecord(sys, report)) return std::nullopt;
    auto climate = findClimate(project.data(files::climate), sys.City, report);
    if (!climate) return std::nullopt;
    auto run = outdoorConditions(sys, *climate, options.hourlyFreshAir, air, report);
    if (!run) return std::nullopt;

    SurfacePass pass = passSurfaces(project, *run, place, air, report, read);
    auto results = writeRoomResults(project, std::move(pass.rooms), sys.BuildingName, sys.TotalArea, run->tOut, read,
                                    pass.faces);
    if (!pass.failedRooms.empty()) {
        results.failedRooms.assign(pass.failedRooms.begin(), pass.failedRooms.end());
        report.error(fmt::format("下列房间计算失败，其负荷按0保存：{}", fmt::join(results.failedRooms, "、")));
    }
    return results;
}

}  // namespace

std::optional<RoomResults> runCoolingCalculation(const ProjectContext& project, const CoolingRunOptions& options,
                                                 PlaceChoice& place, Reporter& report) {
    // The moist-air object and the calculation report through the same counter; otherwise errors
    // raised inside the air routines would not mark the row.
    CountingReporter counted(report);
    MoistAir air(psychrometerCoefficient, standardPressure, counted);
    BusyScope busy(report, coolingBusyText);
    // A StoreError thrown anywhere in the calculation ends it here and is told to the user's
    // reporter; the busy scope is still alive at that point.
    return stopOnStoreError(report, [&] { return calculate(project, options, place, air, counted); });
}

}  // namespace qinglan
