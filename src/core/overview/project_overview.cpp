/*
 * Builds the figures, states and missing inputs of three calculations from one project.
 * readOverview() reads the system record and counts the rooms once, then passes both to cooling()
 * and to heating() for each of its two kinds. Each of these fills its needs from the requirement
 * checks and, separately, its state and headline from stored results, so a run can show old
 * figures and still need input. Checks that report errors get a RecordingReporter, whose first
 * error becomes a need. nextSteps() and stateText() work on the finished overview and read no
 * files.
 */
#include "overview/project_overview.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "base/numbers.h"
#include "base/recording_reporter.h"
#include "cooling/engine/run_inputs.h"
#include "heating/heat_inputs.h"
#include "heating/heat_results.h"
#include "params/run_requirements.h"
#include "params/system_record.h"
#include "project/run_digest.h"
#include "reports/cooling_ownership.h"
#include "reports/stored_cooling_results.h"
#include "store/catalogue.h"
#include "surfaces/input/room_input.h"
#include "surfaces/surface_rows.h"

namespace qinglan {

namespace fs = std::filesystem;

namespace {

// withoutRoomRow and withSurfaces never overlap: a room counts in withSurfaces only if it has a
// room row as well as a surface.
struct RoomCounts {
    size_t rooms = 0, withoutRoomRow = 0, withSurfaces = 0, surfaces = 0;
};

// The surface rows are read first because the second loop needs the complete set of rooms with
// surfaces. Say room 101 has a room row and two surfaces, and room 102 is listed with one surface
// but no room row: that gives rooms 2, surfaces 3, withoutRoomRow 1 and withSurfaces 1. A room row
// has FaceNo 0 and so is not itself a surface.
RoomCounts countRooms(const fs::path& facec) {
    RoomCounts counts;
    std::set<int64_t> surfaced;
    for (const auto& row : readSurfaceRows(facec))
        if (row.FaceNo >= 1 && row.FaceNo <= 10) {
            ++counts.surfaces;
            surfaced.insert(row.RoomNo);
        }
    for (const auto& room : roomList(facec)) {
        ++counts.rooms;
        if (!room.hasRoomRow) ++counts.withoutRoomRow;
        else if (surfaced.count(room.number)) ++counts.withSurfaces;
    }
    return counts;
}

// Gives an empty text when the file's time cannot be read, for instance because the file is
// missing; the error_code overload keeps that from throwing.
std::string localTime(const fs::path& file) {
    std::error_code ec;
    const auto written = fs::last_write_time(file, ec);
    if (ec) return {};
    // g++ 12 has no clock_cast: the file clock's distance from now, taken off the system clock's now.
    const auto system = std::chrono::system_clock::now() +
                        std::chrono::duration_cast<std::chrono::system_clock::duration>(
                            written - fs::file_time_type::clock::now());
    const std::time_t t = std::chrono::system_clock::to_time_t(system);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 6 print as 2026-07.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min);
}

// Keeps the order of the requirements, which becomes the order in which the needs are shown.
std::vector<Need> unmet(const std::vector<Requirement>& requirements) {
    std::vector<Need> needs;
    for (const auto& r : requirements)
        if (!r.met) needs.push_back({r.what, r.form, false, {}});
    return needs;
}

// The dialog that enters what a heat run's later check refused.
std::string formOfHeatRefusal(const std::string& message) {
    // The dialog is chosen by a phrase inside the message, so rewording either message in the
    // checks sends its need to Form_weather, the fallback.
    if (message.find("渗透冷空气负荷计算参数") != std::string::npos) return "Form_date";
    if (message.find("朝向修正系数") != std::string::npos) return "Form_n_wind";
    return "Form_weather";
}

// One room with both a room row and a surface is enough. Surfaces in rooms without a room row do
// not satisfy this, however many there are.
void addRoomNeed(RunOverview& run, const RoomCounts& counts) {
    if (counts.withSurfaces == 0) run.needs.push_back({"至少一个有房间数据和传热面的房间", "Form_Input", false, {}});
}

RunOverview cooling(const ProjectContext& project, const SystemRecord& sys, const RoomCounts& counts) {
    RunOverview run{"空调冷负荷", "Form_calculation", RunState::NotRun, {}, {}, {}};
    run.needs = unmet(buildingRequirements(sys, false));
    // Without a city there is nothing to look up. A failed lookup becomes a need only if it
    // recorded a message, since front() on an empty list is undefined.
    if (!sys.City.empty()) {
        RecordingReporter silent;
        if (!findClimate(project.data(files::climate), sys.City, silent) && !silent.errors().empty())
            run.needs.push_back({silent.errors().front(), "Form_weather", false, {}});
    }
    addRoomNeed(run, counts);
    // The project's own results are tried first. Only when there are none, yet the table does hold
    // results, is the state OfAnotherProject; the headline then stays empty, as the figures are
    // not this project's.
    if (auto stored = storedCoolingResults(project)) {
        run.state = resultsOlderThanData(project.paths, CalculationKind::Cooling) ? RunState::OlderThanData
                                                                                   : RunState::Current;
        run.computedAt = localTime(project.paths.rom);
        const auto t = summaryTexts(stored->summary);
        run.headline = {{"逐时负荷之和的最大值", t.hourlyMaximum + " kW"},
                        {"单位面积冷负荷", t.loadPerArea + " W/m²"},
                        {"各房间最大负荷之和", t.sumOfRoomMaxima + " kW"}};
    } else if (hasCoolingResults(project)) {
        run.state = RunState::OfAnotherProject;
        run.computedAt = localTime(project.paths.rom);
    }
    return run;
}

RunOverview heating(const ProjectContext& project, const SystemRecord& sys, const RoomCounts& counts, HeatRunKind kind) {
    const bool ac = kind == HeatRunKind::AcHeating;
    RunOverview run{ac ? "空调热负荷" : "采暖热负荷", ac ? "Form_calculation_HAC" : "Form_calculation_heat",
                    RunState::NotRun, {}, {}, {}};
    run.needs = unmet(buildingRequirements(sys, true));
    // The inputs are checked only once the building requirements are met; otherwise one gap could
    // be listed twice in different words. Only the first error is taken, so a further one appears
    // after the first has been dealt with.
    if (run.needs.empty()) {
        RecordingReporter silent;
        if (!readHeatInputs(project, kind, {}, silent) && !silent.errors().empty())
            run.needs.push_back({silent.errors().front(), formOfHeatRefusal(silent.errors().front()), false, {}});
    }
    addRoomNeed(run, counts);
    // Stored rows alone decide whether the run counts as calculated; with none, the state stays
    // NotRun and no time or headline is set.
    const auto rows = readHeatResults(project, kind);
    if (!rows.empty()) {
        const auto calc = ac ? CalculationKind::AcHeat : CalculationKind::SpaceHeating;
        run.state = resultsOlderThanData(project.paths, calc) ? RunState::OlderThanData : RunState::Current;
        run.computedAt = localTime(heatResultFile(project, kind));
        const auto summary = summariseStoredResults(project, rows);
        // The total is summed in W and shown in kW, while the load per area stays in W: 12340 W
        // over 200 m² gives 12.34 kW and 61.7 W/m².
        run.headline = {{"热负荷合计", fmt::format("{:.2f} kW", summary.total / 1000)},
                        {"单位面积热负荷", fmt::format("{:.1f} W/m²", summary.perArea)}};
    }
    return run;
}

std::string orNone(const std::string& text) { return text.empty() ? "（未输入）" : text; }

}  // namespace

bool ProjectOverview::complete() const {
    for (const auto& run : runs)
        if (!run.needs.empty()) return false;
    return true;
}

ProjectOverview readOverview(const ProjectContext& project) {
    const SystemRecord sys = SystemRecord::read(project.paths.sys);
    const RoomCounts counts = countRooms(project.paths.facec);
    ProjectOverview overview;
    std::string rooms = fmt::format("{} 个", counts.rooms);
    if (counts.withoutRoomRow) rooms += fmt::format("（其中 {} 个无房间数据）", counts.withoutRoomRow);
    // In FloorCount and TotalArea a 0 is taken as not entered.
    overview.project = {
        {"建筑物", orNone(sys.BuildingName)},
        {"地点", orNone(sys.Province.empty() ? sys.City : sys.Province + " " + sys.City)},
        {"楼层", sys.FloorCount == 0 ? "（未输入）"
                                      : fmt::format("{} 层，标准层高 {} m", formatGeneral(sys.FloorCount),
                                                    formatGeneral(sys.FloorHeight))},
        {"建筑总面积", sys.TotalArea == 0 ? "（未输入）" : formatGeneral(sys.TotalArea) + " m²"},
        {"房间", rooms},
        {"传热面", fmt::format("{} 个", counts.surfaces)},
    };
    // nextSteps() walks the runs in this order, so the needs of cooling come first in its list.
    overview.runs = {cooling(project, sys, counts), heating(project, sys, counts, HeatRunKind::AcHeating),
                     heating(project, sys, counts, HeatRunKind::SpaceHeating)};
    // These stay outside the runs' needs, so neither complete() nor nextSteps() takes them into
    // account.
    overview.optional = {{"各传热面的输入默认值", "Form_defValue", true, {}},
                         {"本建筑围护结构数据库", "Form_project_Lib", true, {}},
                         {"热负荷计算附加率", "Form_Add", true, {}}};
    return overview;
}

// Needs are merged by their what text, and the first one found supplies the form. If all three
// runs need A and only the two heat runs need B, the result is A with an empty onlyFor and B with
// the two heat titles.
std::vector<Need> nextSteps(const ProjectOverview& overview) {
    std::vector<Need> steps;
    // Runs parallel to steps: neededBy[i] holds the titles of the runs that need steps[i], so both
    // must grow together.
    std::vector<std::vector<std::string>> neededBy;
    for (const auto& run : overview.runs)
        for (const auto& need : run.needs) {
            size_t i = 0;
            while (i < steps.size() && steps[i].what != need.what) ++i;
            if (i == steps.size()) {
                steps.push_back(need);
                neededBy.emplace_back();
            }
            neededBy[i].push_back(run.title);
        }
    for (size_t i = 0; i < steps.size(); ++i)
        if (neededBy[i].size() < overview.runs.size()) steps[i].onlyFor = neededBy[i];
    return steps;
}

std::string stateText(const RunOverview& run) {
    switch (run.state) {
        case RunState::NotRun: return "尚未计算";
        case RunState::Current: return "计算于 " + run.computedAt;
        case RunState::OlderThanData: return "计算于 " + run.computedAt + "，" + staleResultsText;
        case RunState::OfAnotherProject: return "计算于 " + run.computedAt + "，此后计算了其他工程：" + foreignCoolingResults;
    }
    // Reached only for a value outside the enum. The switch has no default, which lets a compiler
    // warn when a new state lacks its case.
    return {};
}

}  // namespace qinglan
