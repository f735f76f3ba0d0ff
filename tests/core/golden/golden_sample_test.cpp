// The sample building's numbers, pinned: every room's and the building's
// results of the three runs on samples/office.json against the checked-in
// baseline office_baseline.json, within 1e-6 relative. A change of results
// shows here first; the baseline is written anew only on purpose, by a commit
// that says why (README.md beside this file says how, and holds the hand check
// of the baseline's first version).
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/recording_reporter.h"
#include "cooling/engine/cooling_run.h"
#include "cooling/results/result_columns.h"
#include "heating/heat_run.h"
#include "project/interchange.h"
#include "project/project_files.h"
#include "store/data_dir.h"
#include "support/temp_dir.h"

using namespace qinglan;
using qinglan::testing::TempDir;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {

constexpr double relativeTolerance = 1e-6;

const fs::path goldenFolder = fs::path(QINGLAN_TEST_SOURCE_DIR) / "tests" / "core" / "golden";

std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Json hourly(const HourlySeries& t) { return Json(std::vector<double>(t.begin(), t.end())); }

Json coolingResults(const RoomResults& results) {
    Json rooms = Json::array();
    for (size_t i = 0; i < results.rows.size(); ++i) {
        Json room;
        for (const auto& c : coolingResultColumns()) {
            const std::string_view field = c.field;
            if (field == "RoomName") room[c.field] = results.rows[i].text(c.field);
            else if (field == "RoomNo") room[c.field] = results.rows[i].integer(c.field);
            else room[c.field] = results.rows[i].real(c.field);
        }
        const RoomRecord& record = results.rooms.at(i);
        room["Total"] = hourly(record.Total);
        room["FreshAirLoad"] = hourly(record.FreshAirLoad);
        room["Moisture"] = record.Moisture;
        rooms.push_back(std::move(room));
    }
    const auto& s = results.summary;
    return {{"rooms", rooms},
            {"building", {{"AirConditionedArea", s.AirConditionedArea}, {"HourlyMaximum", s.HourlyMaximum},
                          {"LoadPerArea", s.LoadPerArea}, {"SumOfRoomMaxima", s.SumOfRoomMaxima}}}};
}

Json heatResults(const HeatRunSummary& summary) {
    Json rooms = Json::array();
    for (const RoomHeatLoad& r : summary.rooms)
        rooms.push_back({{"RoomNo", r.RoomNo}, {"RoomName", r.RoomName}, {"Room_T", r.Room_T},
                         {"RoomArea", r.RoomArea}, {"Wall", r.Wall}, {"Window", r.Window},
                         {"Window_L", r.Window_L}, {"Room_near", r.Room_near}, {"Proof", r.Proof},
                         {"Ground", r.Ground}, {"Outdoor", r.Outdoor}, {"Outdoor_L", r.Outdoor_L},
                         {"Outdoor_C", r.Outdoor_C}, {"Wall_ladder", r.Wall_ladder}, {"Door_home", r.Door_home},
                         {"Totel", r.Totel}, {"LoadPerM", r.LoadPerM}});
    return {{"rooms", rooms},
            {"building", {{"area", summary.area}, {"total", summary.total}, {"perArea", summary.perArea}}}};
}

// The three runs as a designer makes them: cooling as `qtz cool`, space
// heating with the ground of the first floor, the AC heat load with
// infiltration and the internal gains, so that every part of the heat
// engines is in the figures.
Json sampleResults() {
    TempDir data, work;
    installDataDirectory(QINGLAN_TEST_SHIPPED_DIR, data.path());
    ProjectContext project;
    project.dataDir = data.path();
    RecordingReporter report;
    const auto sample = fileText(fs::path(QINGLAN_TEST_SOURCE_DIR) / "samples" / "office.json");
    EXPECT_TRUE(importProject(project, work / "office.QTZ", sample, report).ok());
    EXPECT_TRUE(openProject(project, work / "office.QTZ", report).ok());

    PlaceChoice place;
    const auto cooling = runCoolingCalculation(project, CoolingRunOptions{}, place, report);
    HeatRunOptions spaceHeating;
    spaceHeating.ground = true;
    spaceHeating.groundCoefficient = "0.45";
    const auto heating = runHeatLoad(project, HeatRunKind::SpaceHeating, spaceHeating, report);
    HeatRunOptions acHeating;
    acHeating.infiltration = true;
    acHeating.internalGains = true;
    const auto acHeat = runHeatLoad(project, HeatRunKind::AcHeating, acHeating, report);
    EXPECT_TRUE(report.errors().empty()) << report.errors().front();
    if (!cooling || !heating || !acHeat) return {};
    return {{"cooling", coolingResults(*cooling)}, {"heating", heatResults(*heating)},
            {"acHeating", heatResults(*acHeat)}};
}

bool close(double want, double got) {
    return std::abs(got - want) <= relativeTolerance * std::max(std::abs(want), std::abs(got));
}

// Every value of `got` against `want` at the same place; `where` names it.
void compare(const Json& want, const Json& got, const std::string& where, int& differences) {
    constexpr int shown = 20;
    auto differ = [&](const std::string& what) {
        if (++differences <= shown) ADD_FAILURE() << where << ": " << what;
    };
    if (want.is_number() && got.is_number()) {
        if (!close(want.get<double>(), got.get<double>()))
            differ(fmt::format("{} in the baseline, {} now", want.get<double>(), got.get<double>()));
    } else if (want.type() != got.type()) {
        differ("the baseline holds " + want.dump() + ", now " + got.dump());
    } else if (want.is_object()) {
        for (const auto& [key, value] : want.items())
            if (got.contains(key)) compare(value, got[key], where + "." + key, differences);
            else differ("no " + key + " now");
        for (const auto& [key, value] : got.items())
            if (!want.contains(key)) differ(key + " is not in the baseline");
    } else if (want.is_array()) {
        if (want.size() != got.size()) return differ(fmt::format("{} values in the baseline, {} now", want.size(), got.size()));
        for (size_t i = 0; i < want.size(); ++i) {
            const Json& item = want[i];
            const std::string name = item.is_object() && item.contains("RoomNo")
                                         ? fmt::format("[room {}]", item["RoomNo"].get<int64_t>())
                                         : fmt::format("[{}]", i + 1);
            compare(item, got[i], where + name, differences);
        }
    } else if (want != got) {
        differ("the baseline holds " + want.dump() + ", now " + got.dump());
    }
}

TEST(GoldenSample, EveryRoomAndTheBuildingAgreeWithTheBaseline) {
    const Json got = sampleResults();
    ASSERT_FALSE(got.empty());
    // QINGLAN_GOLDEN_OUT=FILE writes what the runs give now, for a deliberate update of the baseline.
    if (const char* out = std::getenv("QINGLAN_GOLDEN_OUT")) std::ofstream(out, std::ios::binary) << got.dump(1) << '\n';
    const Json want = Json::parse(fileText(goldenFolder / "office_baseline.json"));
    int differences = 0;
    compare(want, got, "office", differences);
    EXPECT_EQ(differences, 0) << "see README.md beside the test before writing the baseline anew";
}

}  // namespace
