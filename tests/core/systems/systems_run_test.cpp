/*
 * Tests building air systems from typed texts and running them on the results of the cooling
 * calculation. SystemsProject fills the surfaces of three rooms in memory; run() calculates them,
 * addSystem stores a system against the project's rooms, and runSystems joins the stored systems
 * with the calculated loads. That order matters, since runSystems refuses missing or outdated
 * results. Refusals are read from a RecordingReporter, which keeps its messages in order across
 * calls, and successes from the stored systems, the result or its JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/cooling/engine_fixture.h"
#include "project/run_digest.h"
#include "systems/system_editing.h"
#include "systems/systems_json.h"
#include "systems/systems_run.h"

using namespace qinglan;
using namespace qinglan::testing;

namespace {

// Rooms 1001 and 1002 are on floor 1 and 2001 on floor 2, so the floor is the room number divided
// by 1000. The loads of 1001 and 1002 overlap only in part, which makes the block hour
// predictable.
struct SystemsProject : CoolingProject {
    SystemsProject() {
        room(1001);
        // 500 W from 9 to 17 h with 0.05 g/s (180 g/h) of moisture whose latent heat the loads leave out.
        surface(1001, 9).set("Width", 500.0).set("K", 9.0).set("K1", 17.0).set("Height", 0.05);
        room(1002);
        surface(1002, 9).set("Width", 800.0).set("K", 13.0).set("K1", 18.0);
        room(2001);
        surface(2001, 9).set("Width", 600.0).set("K", 8.0).set("K1", 11.0).set("Height", 0.02);
    }

    // Fills only the name and the two ranges. The other texts keep the defaults of SystemTexts,
    // which must be valid because the tests add systems with them unchanged.
    SystemTexts texts(const std::string& name, const std::string& rooms, const std::string& floors = "") {
        SystemTexts t;
        t.name = name;
        t.rooms = rooms;
        t.floors = floors;
        return t;
    }
};

}  // namespace

TEST_F(SystemsProject, ARoomBelongsToOneSystemAtMost) {
    ASSERT_TRUE(run());
    ASSERT_TRUE(addSystem(context, texts("办公", "1001-1002"), report).ok());
    RecordingReporter r;
    // Floors 1-2 take in 1001, 1002 and 2001. One room already taken refuses the whole system, and
    // the message names the first such room and its owner.
    EXPECT_FALSE(addSystem(context, texts("其他", "", "1-2"), r).ok());
    EXPECT_NE(r.errors().at(0).find("房间1001已属于系统“办公”"), std::string::npos) << r.errors().at(0);
    // Room 2001 is still free here, so only the repeated name can cause the refusal.
    EXPECT_FALSE(addSystem(context, texts("办公", "", "2"), r).ok()) << "names are unique";
    EXPECT_FALSE(addSystem(context, texts("空", "5001-5009"), r).ok()) << "a range without rooms";
    EXPECT_EQ(r.errors().back(), "所给范围内没有房间！");
    ASSERT_TRUE(addSystem(context, texts("其他", "", "2"), report).ok());
    // The overlap check must leave out the system being edited, or no system could be saved with
    // its own rooms. The edit also gives up 1002.
    EXPECT_TRUE(editSystem(context, "办公", texts("办公", "1001"), report).ok()) << "a system may keep its own rooms";
    const auto systems = readAirSystems(context.paths.airSystems);
    ASSERT_EQ(systems.size(), 2u);
    EXPECT_EQ(systems[0].roomList, std::vector<int64_t>{1001});
    // Floor 2 was entered as a range but is read back as the room numbers it covers.
    EXPECT_EQ(systems[1].roomList, std::vector<int64_t>{2001});
    EXPECT_TRUE(deleteSystem(context, "办公", report).ok());
    EXPECT_EQ(readAirSystems(context.paths.airSystems).size(), 1u);
}

TEST_F(SystemsProject, TheBoxesAreCheckedBeforeAnythingIsWritten) {
    ASSERT_TRUE(run());
    // Lambdas without captures convert to plain function pointers, so each case is one change to
    // otherwise valid texts plus the exact message expected.
    struct Case { void (*change)(SystemTexts&); const char* message; };
    for (auto [change, message] : {
             Case{[](SystemTexts& t) { t.name = " "; }, "系统名称不能为空！"},
             Case{[](SystemTexts& t) { t.rooms = "1001-"; }, "房间范围“1001-”应写为 A-B 或 A，多个范围以逗号分开！"},
             Case{[](SystemTexts& t) { t.rooms = "1002-1001"; }, "房间范围“1002-1001”应写为 A-B 或 A，多个范围以逗号分开！"},
             Case{[](SystemTexts& t) { t.rooms = ""; }, "请输入系统所服务的房间范围或楼层范围！"},
             Case{[](SystemTexts& t) { t.deltaT = "0"; }, "送风温差应在大于0至30之间！"},
             Case{[](SystemTexts& t) { t.deltaT = "八"; }, "'八' 不是有效的数值。"},
             Case{[](SystemTexts& t) { t.leavingRH = "101"; }, "机器露点相对湿度应在50至100之间！"},
             Case{[](SystemTexts& t) { t.freshAir = "1.5"; }, "新风比应在大于0至1之间！"},
         }) {
        SystemTexts t = texts("办公", "1001");
        change(t);
        RecordingReporter r;
        EXPECT_FALSE(addSystem(context, t, r).ok()) << message;
        // One wrong box gives exactly one message. ASSERT also guards the index on the next line.
        ASSERT_EQ(r.errors().size(), 1u);
        EXPECT_EQ(r.errors()[0], message);
    }
    // No system may be stored by any of the refused attempts.
    EXPECT_TRUE(readAirSystems(context.paths.airSystems).empty());
}

TEST_F(SystemsProject, TheRunTakesTheRoomsLoadsAndListsTheRoomsOfNoSystem) {
    ASSERT_TRUE(run());
    ASSERT_TRUE(addSystem(context, texts("办公", "1001-1002"), report).ok());
    auto result = runSystems(context, report);
    ASSERT_TRUE(result) << report.errors().at(0);
    const auto rom = readRoomRecords(context.paths.rom);
    const auto& rooms = result->systems.at(0).rooms;
    ASSERT_EQ(rooms.size(), 2u);
    // Q = LoadMax + W_x·r/3600: the other load's 180 g/h at r = 2500 kJ/kg add 125 W.
    EXPECT_NEAR(rooms[0].Q, rom[0].Peak + 180 * 2500 / 3600.0, 1e-9);
    EXPECT_NEAR(rooms[0].Q, 500 + 125, 1e-9);
    EXPECT_EQ(rooms[0].W, 180);
    // Room 1002 has no moisture, so nothing is added to its peak.
    EXPECT_EQ(rooms[1].Q, rom[1].Peak);
    EXPECT_EQ(rooms[0].load->volume, 20 * 3.0) << "area × the room's height";
    // The block: 500 W from 9 to 17, 800 W from 13 to 18: 1300 W first at 13 h.
    EXPECT_EQ(result->systems[0].block.hour, 13);
    EXPECT_EQ(result->systems[0].block.value, 1300);
    EXPECT_EQ(result->unassigned, std::vector<int64_t>{2001});
    EXPECT_FALSE(result->hourlyOutdoor);
    EXPECT_NEAR(result->conditions.B, 101325, 1e-9);

    // Parsing the text again proves it is valid JSON. A null would fail is_number, and null is
    // what nlohmann writes for NaN or infinity.
    const auto json = nlohmann::json::parse(systemsJson(*result));
    const auto& s = json["systems"][0];
    EXPECT_EQ(s["name"], "办公");
    EXPECT_EQ(s["type"], "primary-return");
    EXPECT_EQ(s["block_hour"], 13);
    for (const char* key : {"block_load", "sum_of_peaks", "coil_load", "reheat", "condensate"}) EXPECT_TRUE(s[key].is_number()) << key;
    for (const char* point : {"N", "W", "C", "L", "O"})
        for (const char* key : {"t", "d", "h", "phi"}) EXPECT_TRUE(s["states"][point][key].is_number()) << point << key;
    for (const char* key : {"RoomNo", "total_load", "moisture", "supply_kg_s", "supply_m3_h", "t_supply", "d_supply", "air_changes"})
        EXPECT_TRUE(s["rooms"][0][key].is_number()) << key;
    EXPECT_EQ(json["unassigned"], nlohmann::json::array({2001}));
}

TEST_F(SystemsProject, ResultsOlderThanTheDataStopTheRunWithTheCoolingNotice) {
    ASSERT_TRUE(run());
    ASSERT_TRUE(addSystem(context, texts("办公", "1001-1002"), report).ok());
    surface(1001, 9).set("Width", 100.0).set("K", 1.0).set("K1", 24.0);
    // Writes the changed surfaces to the table without calling run(), so the stored results no
    // longer match the data.
    Table(context.paths.facec, schemas::AC_Face()).replaceAll({surfaces.begin(), surfaces.end()});
    RecordingReporter r;
    EXPECT_FALSE(runSystems(context, r));
    EXPECT_EQ(r.errors(), std::vector<std::string>{staleResultsText});
}

TEST_F(SystemsProject, WithoutSystemsOrResultsTheRunSaysWhatIsMissing) {
    RecordingReporter r;
    // Systems and results are both missing here, and the missing systems are reported first.
    EXPECT_FALSE(runSystems(context, r));
    EXPECT_EQ(r.errors().at(0), "本工程尚未设置空调系统，请先在“空调系统”中添加！");
    // Stores the surfaces without calculating them: addSystem then finds room 1001, yet there are
    // no results to run on.
    Table(context.paths.facec, schemas::AC_Face()).replaceAll({surfaces.begin(), surfaces.end()});
    ASSERT_TRUE(addSystem(context, texts("办公", "1001"), report).ok());
    EXPECT_FALSE(runSystems(context, r));
    // The same reporter is used for both runs, so the second message is at index 1.
    EXPECT_EQ(r.errors().at(1), "本工程尚未计算，请先进行空调冷负荷计算！");
}

TEST_F(SystemsProject, RoomsDeletedSinceAreDroppedWithAWarning) {
    ASSERT_TRUE(run());
    ASSERT_TRUE(addSystem(context, texts("办公", "1001-1002"), report).ok());
    std::erase_if(surfaces, [](const Row& row) { return row.integer("RoomNo") == 1002; });
    // Calculates again after the deletion; otherwise the run would stop at the outdated results
    // before reaching the missing room. The stored system still lists 1002.
    ASSERT_TRUE(run());
    RecordingReporter r;
    auto result = runSystems(context, r);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->systems[0].dropped, std::vector<int64_t>{1002});
    ASSERT_EQ(r.warnings().size(), 1u);
    EXPECT_NE(r.warnings()[0].find("1002"), std::string::npos);
}

TEST_F(SystemsProject, HourlyFreshAirTakesTheOutdoorStateOfTheBlockHour) {
    surface(2001, 6).set("Width", 4.0).set("K1", 1.0).set("Height", 8.0).set("K", 18.0).set("Direction", "静坐");
    // The flag passed to run() decides whether the later system run takes hourly outdoor states.
    ASSERT_TRUE(run(true));
    ASSERT_TRUE(addSystem(context, texts("二层", "", "2"), report).ok());
    auto result = runSystems(context, report);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->hourlyOutdoor);
    const auto& s = result->systems.at(0);
    // Daily mean 30.6 plus the swing to the 35 °C design value, scaled by the hour's factor over
    // the largest one, 0.52. Hour 14 (index 13) gives 35, hour 20 gives 30.6, and hour 11 gives
    // 30.6 + 4.4 × 0.29 / 0.52 ≈ 33.05.
    const double tBlock = 30.6 + (35 - 30.6) * std::array<double, 24>{-0.35, -0.38, -0.42, -0.45, -0.47, -0.41, -0.28, -0.12,
                                                                        0.03,  0.16,  0.29,  0.40,  0.48,  0.52,  0.51,  0.43,
                                                                        0.39,  0.28,  0.14,  0.00,  -0.10, -0.17, -0.23, -0.28}
                                                         [static_cast<size_t>(s.block.hour - 1)] / 0.52;
    EXPECT_NEAR(s.state("W")->t, tBlock, 1e-9);
    // Only the calculation is repeated; the stored system is used again, so the outdoor state is
    // what changes.
    ASSERT_TRUE(run(false));
    auto design = runSystems(context, report);
    EXPECT_FALSE(design->hourlyOutdoor);
    EXPECT_EQ(design->systems[0].state("W")->t, 35) << "the design dry bulb at every hour";
}
