/*
 * Runs the whole space-heating calculation on small projects and compares the stored loads with
 * hand-worked sums. A test adds rooms and surfaces to the input tables, calls heat(), then reads
 * the result table through results() and the scratch rows through loadCal(). The fixture supplies
 * a valid building, climate and parameters, giving 18 degrees indoors and a difference of 28 to
 * outdoors, so a test sets only what it varies. A refused run must report one message, leave both
 * tables unchanged and bring the busy depth back to 0.
 */
#include <SQLiteCpp/SQLiteCpp.h>

#include "heat_fixture.h"

#include "heating/heat_formulas.h"
#include "store/store_error.h"

using namespace qinglan;
using namespace qinglan::testing;

using SpaceHeating = HeatFixture;

TEST_F(SpaceHeating, InternalWallLosesAgainstOutdoorWithFactorPointSeven) {
    room(1001, "办公室", 3, 3, 3);
    // The load is 3 x 3 x 2 x 28 x 0.7 = 352.8, which is 39.2 per square metre of floor. The last
    // argument, 15, has no part in it: the full outdoor difference of 28 is used and cut by 0.7.
    internalWall(1001, 3, 3, 2, 15);
    ASSERT_TRUE(heat());
    auto rows = results();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NEAR(rows[0].real("Room_near"), 352.8, 1e-9);
    EXPECT_NEAR(rows[0].real("Totel"), 352.8, 1e-9);
    EXPECT_NEAR(rows[0].real("LoadPerM"), 352.8 / 9, 1e-9);
    EXPECT_EQ(rows[0].text("RoomName"), "办公室");
}

TEST_F(SpaceHeating, SouthWallTakesItsOrientationCorrection) {
    // Additions are stored as percentages, so -15 becomes the factor 0.85. The basic load is 30 x
    // 0.5 x 28 x 1.04 = 436.8 and the corrected one 371.28.
    addDate("Dir_S", -15.0);
    room(1001, "办公室", 4, 6, 6);  // 6 m high: β_h = 0.04
    wall(1001, "南", 10, 3, 0.5);
    ASSERT_TRUE(heat());
    double basic = 30 * 0.5 * 28 * 1.04;
    EXPECT_NEAR(results()[0].real("Wall"), 0.85 * basic, 1e-9);
}

TEST_F(SpaceHeating, WindowsTakeAllFiveAdditionsAndReduceTheWall) {
    addDate("Dir_S", -15.0);
    addDate("X_Wind", 5.0);
    addDate("X_Win_Wall", 10.0);
    addDate("X_Time", 20.0);
    room(1001, "办公室", 4, 6, 3);
    wall(1001, "南", 4, 3, 0.5);
    window(1001, "南", 2, 1.5, 2, 3.0);
    ASSERT_TRUE(heat());
    auto r = results()[0];
    // Two windows of 2 x 1.5 take 6 off the 12 square metres of wall. Direction and wind are
    // summed first, 1 - 0.15 + 0.05 = 0.9, and X_Time then multiplies the sum by 1.2, giving
    // 90.72. Multiplying the additions one by one would give another figure.
    EXPECT_NEAR(r.real("Wall"), 6 * 0.5 * 28 * (1 - 0.15 + 0.05) * 1.2, 1e-9);
    // X_Win_Wall falls on the window alone. Its sum is 1 - 0.15 + 0.05 + 0.10 = 1.0, so the load
    // is 504 x 1.2 = 604.8.
    EXPECT_NEAR(r.real("Window"), 6 * 3 * 28 * (1 - 0.15 + 0.05 + 0.10) * 1.2, 1e-9);
    EXPECT_EQ(r.real("Window_L"), 0);  // no joint length
}

TEST_F(SpaceHeating, WindowInfiltrationOfAFirstFloorRoom) {
    room(1001, "办公室", 4, 6, 3);
    window(1001, "南", 1.5, 1.5, 2, 3.0, 5);
    ASSERT_TRUE(heat());
    // The expected figure is rounded to four decimals, hence a wider tolerance than the 1e-9 used
    // for sums worked out in code.
    EXPECT_NEAR(results()[0].real("Window_L"), 74.9545, 1e-3);  // n 0.15, b 0.67, α_1 0.5 (三级)
}

TEST_F(SpaceHeating, WindowAboveTheLastFloorStopsAndKeepsThePreviousResults) {
    room(1001, "办公室", 4, 6, 3);
    roof(1001, 4, 6, 0.6);
    ASSERT_TRUE(heat());
    auto before = results();
    auto scratch = loadCal().size();

    // The thousands of a room number give its floor, so 4001 lies on floor 4.
    room(4001, "阁楼", 4, 6, 3);
    roof(4001, 4, 6, 0.6);  // a room above floor N without windows would be computed
    window(4001, "南", 1, 1, 1);
    EXPECT_FALSE(heat());
    EXPECT_EQ(report.errors(), std::vector<std::string>{"房间编号所表示的层数大于所设定的建筑物总层数！"});
    EXPECT_EQ(report.busyDepth, 0);
    ASSERT_EQ(results().size(), before.size());
    EXPECT_EQ(results()[0].real("Totel"), before[0].real("Totel"));
    // An unchanged count shows that the floor check comes before the scratch rows are replaced;
    // the second roof would have added a row.
    EXPECT_EQ(loadCal().size(), scratch);
}

// The floor limit is tied to windows: the same room 4001 passes once it has none.
TEST_F(SpaceHeating, RoomAboveTheLastFloorWithoutWindowsIsComputed) {
    room(4001, "阁楼", 4, 6, 3);
    roof(4001, 4, 6, 0.6);
    ASSERT_TRUE(heat());
    EXPECT_EQ(results().size(), 1u);
}

TEST_F(SpaceHeating, GroundLossesOnlyForFirstFloorRooms) {
    room(1001, "门厅", 4, 5, 6);  // β_h 0.04
    internalWall(1001, 1, 1, 1, 18);
    room(2001, "办公室", 4, 5, 3);
    internalWall(2001, 1, 1, 1, 18);
    room(1002, "空房间", 4, 5, 3);  // no surface rows: no result row, not even for the ground
    ASSERT_TRUE(heat(withGround("0.3")));
    auto rows = results();
    ASSERT_EQ(rows.size(), 2u);
    // The whole floor area counts: 0.3 x 4 x 5 x 28 = 168, raised by the height factor 1.04 to
    // 174.72.
    EXPECT_NEAR(rows[0].real("Ground"), 0.3 * 20 * 28 * 1.04, 1e-9);
    EXPECT_EQ(rows[1].real("Ground"), 0);

    // The rerun without a ground coefficient replaces the earlier results, so the 174.72 must go
    // back to 0.
    ASSERT_TRUE(heat());
    EXPECT_EQ(results()[0].real("Ground"), 0);
}

TEST_F(SpaceHeating, GroundCoefficientThatIsNotANumberStopsBeforeAnythingIsReplaced) {
    room(1001, "门厅", 4, 5, 3);
    roof(1001, 4, 5, 0.6);
    ASSERT_TRUE(heat());
    auto scratch = loadCal().size();
    // The second roof makes a wrongly continued run visible: the scratch rows would grow by one
    // and Proof would double from 336 to 672.
    roof(1001, 4, 5, 0.6);
    EXPECT_FALSE(heat(withGround("0,45")));
    EXPECT_EQ(report.errors(), std::vector<std::string>{"'0,45' 不是有效的数值。"});
    EXPECT_EQ(loadCal().size(), scratch);
    EXPECT_NEAR(results()[0].real("Proof"), 20 * 0.6 * 28, 1e-9);
}

TEST_F(SpaceHeating, SafetyFactorOfTheSystemRecordScalesEveryLoad) {
    addDate("K_safe", 3.0);  // no dialog sets it: it must not count
    editSystem([](SystemRecord& s) { s.SafetyFactor = 1.1; });
    room(1001, "办公室", 3, 3, 3);
    internalWall(1001, 3, 3, 2, 15);
    roof(1001, 3, 3, 1);
    auto summary = heat();
    ASSERT_TRUE(summary);
    auto r = results()[0];
    EXPECT_NEAR(r.real("Room_near"), 352.8 * 1.1, 1e-9);
    EXPECT_NEAR(r.real("Proof"), 9 * 28 * 1.1, 1e-9);
    // The factor applies once to the sum: 352.8 + 252 = 604.8, times 1.1 is 665.28. Area and room
    // temperature below stay unscaled.
    EXPECT_NEAR(r.real("Totel"), (352.8 + 252) * 1.1, 1e-9);
    EXPECT_NEAR(r.real("LoadPerM"), (352.8 + 252) / 9 * 1.1, 1e-9);
    EXPECT_EQ(r.real("RoomArea"), 9);
    EXPECT_EQ(r.real("Room_T"), 18);
    EXPECT_NEAR(summary->total, (352.8 + 252) * 1.1, 1e-9);
}

TEST_F(SpaceHeating, SummaryShowsTheSystemRecordsBuildingAndTheSums) {
    room(1001, "办公室", 3, 3, 3);
    roof(1001, 3, 3, 1);
    room(1002, "会议室", 3, 5, 3);
    roof(1002, 3, 5, 1);
    auto s = heat();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->buildingName, "办公楼");
    EXPECT_EQ(s->buildingArea, 1200);
    // The text is padded on the left to nine characters, with one decimal.
    EXPECT_EQ(formatHeatedArea(s->area), "     24.0");
    EXPECT_NEAR(s->total, 24 * 28, 1e-9);
    // The divisor is the heated area of the computed rooms, 9 + 15 = 24, not the building's 1200:
    // 672 / 24 = 28.
    EXPECT_NEAR(s->perArea, 28, 1e-9);
    EXPECT_EQ(report.busyDepth, 0);
}

TEST_F(SpaceHeating, TwoWallAdditionForRoomsWithExternalWallsOnTwoSides) {
    addDate("X_Wall_D", 5.0);
    room(1001, "转角办公室", 4, 4, 3);
    wall(1001, "南", 4, 3, 1);
    wall(1001, "东", 4, 3, 1);
    window(1001, "南", 1, 1, 1, 2);
    roof(1001, 4, 4, 1);
    room(1002, "办公室", 4, 4, 3);
    wall(1002, "南", 4, 3, 1);
    wall(1002, "南", 4, 3, 1);
    ASSERT_TRUE(heat());
    auto rows = results();
    // The window takes 1 square metre off the south wall only, leaving 11 beside the 12 of the
    // east wall. Two different orientations bring in the 5 percent: 23 x 28 x 1.05 = 676.2.
    EXPECT_NEAR(rows[0].real("Wall"), (11 + 12) * 28 * 1.05, 1e-9);
    EXPECT_NEAR(rows[0].real("Window"), 1 * 2 * 28 * 1.05, 1e-9);
    EXPECT_NEAR(rows[0].real("Proof"), 16 * 28, 1e-9);  // roofs take no wall addition
    // Two walls facing the same way do not count as two sides, so room 1002 gets no addition.
    EXPECT_NEAR(rows[1].real("Wall"), 24 * 28, 1e-9);
}

TEST_F(SpaceHeating, EveryScratchRowCarriesItsRoomsName) {
    room(1001, "屋顶机房", 4, 4, 3);
    roof(1001, 4, 4, 1);
    internalWall(1001, 1, 1, 1, 5);
    ASSERT_TRUE(heat());
    auto rows = loadCal();
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& r : rows) EXPECT_EQ(r.text("RoomName"), "屋顶机房");
    EXPECT_EQ(results()[0].text("RoomName"), "屋顶机房");
}

TEST_F(SpaceHeating, ZeroDegreesIsADesignTemperatureButAMissingOneIsRefused) {
    clearClimate();
    climate("北京", {{"Tdn", 0.0}, {"Vdm", 3.0}});
    room(1001, "办公室", 3, 3, 3);
    roof(1001, 3, 3, 1);
    ASSERT_TRUE(heat());
    // With 0 outdoors the difference is 18, so the load is 9 x 18 = 162.
    EXPECT_NEAR(results()[0].real("Proof"), 9 * 18, 1e-9);

    // The first row lacks Tdn altogether, the second has it but a wind speed of 0. Zero is
    // therefore refused for the wind while the temperature must merely be present, and both cases
    // share one message.
    for (auto values : {std::vector<std::pair<const char*, Value>>{{"Vdm", 3.0}},
                        std::vector<std::pair<const char*, Value>>{{"Tdn", -5.0}, {"Vdm", 0.0}}}) {
        clearClimate();
        Table t(context.data(files::climate), schemas::wea());
        Row r = t.newRow();
        r.set("City", std::string("北京"));
        for (auto& [f, v] : values) r.set(f, v);
        t.append(r);
        report.entries.clear();
        EXPECT_FALSE(heat());
        EXPECT_EQ(report.errors(), std::vector<std::string>{"该城市的室外采暖计算温度或室外风速为0，请添加！"});
    }
}

TEST_F(SpaceHeating, ParameterThatIsNotANumberStopsBeforeAnythingIsReplaced) {
    room(1001, "办公室", 3, 3, 3);
    roof(1001, 3, 3, 1);
    ASSERT_TRUE(heat());
    roof(1001, 3, 3, 1);
    // The column accepts text, so the run itself has to convert the parameter, and must do so
    // before it replaces the old scratch row.
    addDate("X_Time", std::string("abc"));
    EXPECT_FALSE(heat());
    EXPECT_EQ(report.errors(), std::vector<std::string>{"'abc' 不是有效的数值。"});
    EXPECT_EQ(loadCal().size(), 1u);
    EXPECT_NEAR(results()[0].real("Proof"), 9 * 28, 1e-9);
}

TEST_F(SpaceHeating, ChecksInTheirOrder) {
    struct Case {
        std::function<void(HeatProject&)> setUp;
        const char* message;
    };
    // Cases that break two settings at once fix the order of the checks: an area of 0 is reported
    // before an empty city, and an empty city before a safety factor of 0. Moving those checks
    // changes the message the user sees.
    std::vector<Case> cases = {
        {[](HeatProject& f) { f.editSystem([](SystemRecord& s) { s.FloorCount = 0.9; }); }, "请首先输入建筑物基本参数！"},
        {[](HeatProject& f) { f.editSystem([](SystemRecord& s) { s.TotalArea = 0, s.City = ""; }); },
         "请首先输入建筑物基本参数！"},
        {[](HeatProject& f) { f.editSystem([](SystemRecord& s) { s.City = "", s.SafetyFactor = 0; }); },
         "请首先输入城市名称！"},
        {[](HeatProject& f) { f.editSystem([](SystemRecord& s) { s.SafetyFactor = 0; }); }, "请输入安全系数！"},
        {[](HeatProject& f) { f.editSystem([](SystemRecord& s) { s.FloorCount = 101; }); },
         "建筑物层数101大于100，计算最多支持100层！"},
        {[](HeatProject& f) { f.floors(std::vector<double>(101, 3.0)); }, "楼层表中的楼层号101大于100，计算最多支持100层！"},
        {[](HeatProject& f) { f.addDate("T_sj", 0.0); }, "请输入有关渗透冷空气负荷计算参数！"},
        {[](HeatProject& f) { f.addDate("Cr", Value{}); }, "请输入有关渗透冷空气负荷计算参数！"},
        {[](HeatProject& f) { f.addDate("Win_fj", std::string("")); }, "请输入有关渗透冷空气负荷计算参数！"},
        {[](HeatProject& f) { f.addDate("Win_fj", std::string("六级")); }, "请输入有关渗透冷空气负荷计算参数！"},
        {[](HeatProject& f) { f.editSystem([](SystemRecord& s) { s.City = "上海"; }); }, "没有该城市的气象参数,请添加！"},
        {[](HeatProject& f) { f.clearOrientationFactors(); }, "没有该城市的渗透冷空气量的朝向修正系数n!"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Each case gets a project of its own, so one case's fault cannot trigger the message
        // expected of the next.
        HeatProject f;
        f.room(1001, "办公室", 3, 3, 3);
        f.roof(1001, 3, 3, 1);
        cases[i].setUp(f);
        EXPECT_FALSE(f.heat()) << "case " << i;
        // Comparing the whole list also proves that the run stops at its first failed check.
        EXPECT_EQ(f.report.errors(), std::vector<std::string>{cases[i].message}) << "case " << i;
        EXPECT_EQ(f.report.busyDepth, 0) << "case " << i;
        EXPECT_TRUE(f.results().empty());
        EXPECT_TRUE(f.loadCal().empty());
    }
}

TEST_F(SpaceHeating, FirstRowOfTheCityWinsInBothTables) {
    // Taking this later row would give a difference of 48 and a load of 432 instead of 252. The
    // factors of 1 added next would raise a warning, which is why the test ends by expecting none.
    climate("北京", {{"Tdn", -30.0}, {"Vdm", 3.0}});
    orientationFactors("北京", {1, 1, 1, 1, 1, 1, 1, 1});
    room(1001, "办公室", 3, 3, 3);
    roof(1001, 3, 3, 1);
    ASSERT_TRUE(heat());
    EXPECT_NEAR(results()[0].real("Proof"), 9 * 28, 1e-9);
    EXPECT_TRUE(report.warnings().empty());
}

TEST_F(SpaceHeating, DefaultOrientationFactorsWarnOnceAndTheRunGoesOn) {
    // Because the first row of a city wins, the fixture's row has to go before the row of ones can
    // take effect.
    clearOrientationFactors();
    orientationFactors("北京", {1, 1, 1, 1, 1, 1, 1, 1});
    room(1001, "办公室", 3, 3, 3);
    window(1001, "南", 1, 1, 1, 3, 4);
    window(1001, "北", 1, 1, 1, 3, 4);
    ASSERT_TRUE(heat());
    // Two windows use the factors, yet the warning comes once for the run, not once for each
    // window.
    ASSERT_EQ(report.warnings().size(), 1u);
    EXPECT_NE(report.warnings()[0].find("1.0"), std::string::npos);
    EXPECT_GT(results()[0].real("Window_L"), 0);
}

TEST_F(SpaceHeating, RowsOutsideTheListsAreSkippedWithOneWarning) {
    room(1001, "办公室", 3, 3, 3);
    roof(1001, 3, 3, 1);
    // 上 is no wall orientation the run accepts, and the window below has a type outside its list.
    // Both rows drop out while the room's roof still counts.
    wall(1001, "上", 3, 3, 1);
    window(1001, "南", 1, 1, 1, 3, 4, "玻璃幕墙");
    roof(1005, 3, 3, 1);  // no room row
    ASSERT_TRUE(heat());
    ASSERT_EQ(report.warnings().size(), 1u);
    auto w = report.warnings()[0];
    for (const char* part : {"房间1001的外墙", "房间1001的外窗", "房间1005的屋面"})
        EXPECT_NE(w.find(part), std::string::npos) << part << " in " << w;
    auto rows = results();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NEAR(rows[0].real("Totel"), 9 * 28, 1e-9);
    // Of the four surface rows only the first roof reaches the scratch table.
    EXPECT_EQ(loadCal().size(), 1u);
}

TEST_F(SpaceHeating, RoomWithoutAreaHasNoLoadPerArea) {
    room(1001, "走廊", 0, 0, 3);
    internalWall(1001, 3, 3, 2, 15);
    ASSERT_TRUE(heat());
    // The room has a load but a floor area of 0; the load per area is then set to 0, not divided.
    EXPECT_EQ(results()[0].real("LoadPerM"), 0);
}

TEST_F(SpaceHeating, OneRowPerRoomInTheOrderOfItsFirstSurface) {
    room(1001, "甲", 3, 3, 3);
    room(1002, "乙", 3, 3, 3);
    roof(1002, 3, 3, 1);
    roof(1001, 3, 3, 1);
    roof(1002, 3, 3, 1);
    ASSERT_TRUE(heat());
    auto rows = results();
    ASSERT_EQ(rows.size(), 2u);
    // Rows follow the surfaces, not the room numbers: the roof of 1002 comes first. Its second
    // roof adds to the same row, 252 + 252 = 504, and does not open a new one.
    EXPECT_EQ(rows[0].integer("RoomNo"), 1002);
    EXPECT_NEAR(rows[0].real("Proof"), 2 * 9 * 28, 1e-9);
    EXPECT_EQ(rows[1].integer("RoomNo"), 1001);
    EXPECT_TRUE(rows[0].isEmpty("Outdoor"));  // not written by the space-heating run
}

// Another program holding the result table: the run stops and says why;
// neither the table nor the scratch rows change.
TEST_F(SpaceHeating, AResultTableInUseStopsTheRunBeforeTheScratchRowsAreReplaced) {
    room(1001, "办公室", 3, 3, 3);
    roof(1001, 3, 3, 1);
    ASSERT_TRUE(heat());
    const auto scratchBefore = loadCal().size();
    // Without the lock this room would add a second result row, so the unchanged counts below mean
    // something.
    room(1002, "会议室", 3, 3, 3);
    roof(1002, 3, 3, 1);

    SQLite::Database other(context.paths.h.string(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    EXPECT_FALSE(heat());
    // The lock must be released before the checks, since results() reads the same file.
    other.exec("ROLLBACK");
    EXPECT_EQ(report.errors(),
              std::vector<std::string>{"表文件 " + context.paths.h.string() + " 正被其他程序使用，请关闭该程序后再试。"});
    EXPECT_EQ(results().size(), 1u);
    EXPECT_EQ(loadCal().size(), scratchBefore);
}
