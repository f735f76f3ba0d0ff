/*
 * Runs the AC heat load on a small project and compares the stored result rows with figures worked
 * out by hand. Each test adds surface rows or edits the project's settings, starts the run, then
 * reads the table back, so both the calculation and the writing of its results are covered. Fresh
 * air is checked against an enthalpy formula kept here, separate from the run's own. Messages
 * gather in the fixture's reporter over successive runs of one test, which matters wherever they
 * are counted.
 */
#include "heat_fixture.h"

#include "psychro/moist_air.h"

using namespace qinglan;
using namespace qinglan::testing;

namespace {

constexpr auto AC = HeatRunKind::AcHeating;

// Enthalpy of air at t and φ under the pressure B, kJ/kg dry air.
double enthalpy(double t, double phi, double B) {
    // Both pressures must be in the same unit, Pa here, because d depends on their ratio.
    double pv = SatPressure(t) * phi / 100;
    double d = 0.622 * pv / (B - pv);
    return 1.01 * t + (1.84 * t + 2501) * d;
}

// Fresh air of V m³/h for a room at 20 °C, 40 % in 北京's winter (-12 °C, 45 %, 1020 hPa).
double freshAirLoad(double V) {
    // kJ/kg × m³/h × 1.2 kg/m³ gives kJ/h; 1000 / 3600 turns that into W. The climate row holds
    // 1020 hPa, which is 102000 Pa here.
    return (enthalpy(20, 40, 102000) - enthalpy(-12, 45, 102000)) * V * 1000 / 3600 * 1.2;
}

// The one room is 4 × 5 m, kept at 20 °C and 40 %, with 30 m³/h of fresh air per person. It has no
// surfaces or people until a test adds them.
struct AcHeat : HeatFixture {
    AcHeat() { room(1001, "办公室", 4, 5, 3, 20, 40, 30); }
    Row only() {
        // Expecting exactly one row also shows that a repeated run replaces the earlier results
        // instead of adding to them.
        auto rows = results(AC);
        EXPECT_EQ(rows.size(), 1u);
        return rows.at(0);
    }
};

}  // namespace

TEST_F(AcHeat, EnvelopeAgainstTheWinterAcTemperature) {
    // 20 m² × K 1 × (20 - (-12)) K = 640 W. The space-heating temperature of -10 °C would give
    // 600.
    roof(1001, 4, 5, 1);
    ASSERT_TRUE(acHeat());
    EXPECT_NEAR(only().real("Proof"), 20 * 32, 1e-9);
}

TEST_F(AcHeat, WithoutInternalGainsPeopleStillBringTheirFreshAir) {
    people(1001, 10, "极轻劳动");
    lighting(1001, 100, "白炽灯");
    equipment(1001, 1000, "电热设备");
    ASSERT_TRUE(acHeat());
    auto r = only();
    // For this run Outdoor holds the people's gain, Outdoor_L the lighting's and Outdoor_C the
    // equipment's; Wall_ladder is the fresh-air volume and Door_home its load.
    for (const char* f : {"Outdoor", "Outdoor_L", "Outdoor_C"}) EXPECT_EQ(r.real(f), 0) << f;
    EXPECT_NEAR(r.real("Wall_ladder"), 300, 1e-9);
    EXPECT_NEAR(r.real("Door_home"), freshAirLoad(300), 1e-6);
    EXPECT_NEAR(r.real("Totel"), freshAirLoad(300), 1e-6);  // the volume is no load
}

TEST_F(AcHeat, InternalGainsAreSubtractedWhenAsked) {
    people(1001, 10, "极轻劳动");
    lighting(1001, 100, "白炽灯");
    lighting(1001, 100, "明装荧光灯");
    equipment(1001, 1000, "电热设备");
    ASSERT_TRUE(acHeat(withInternalGains()));
    auto r = only();
    EXPECT_NEAR(r.real("Outdoor"), -10 * (90 + 47), 1e-9);  // 极轻劳动 at 20 °C
    EXPECT_NEAR(r.real("Outdoor_L"), -100 - 122, 1e-9);
    EXPECT_NEAR(r.real("Outdoor_C"), -224, 1e-9);  // 1000 × 0.7 × 0.8 × 0.5 × 0.8
    // Gains are stored as negative numbers, so the total is a plain sum: 1370 from people, 222
    // from lamps and 224 from equipment come off the fresh-air load.
    EXPECT_NEAR(r.real("Totel"), freshAirLoad(300) - 1370 - 222 - 224, 1e-6);

    // The scratch table keeps a line for each gain row in the order added: people, two lamps,
    // equipment. The lamps are therefore at 1 and 2.
    auto scratch = loadCal();
    ASSERT_EQ(scratch.size(), 4u);
    EXPECT_NEAR(scratch[1].real("Outdoor_L"), -100, 1e-9);
    EXPECT_NEAR(scratch[2].real("Outdoor_L"), -122, 1e-9);
}

TEST_F(AcHeat, ProcessEquipmentByItsPlacement) {
    equipment(1001, 1000, "工艺设备");
    struct Case { int placement; double heat; };
    // The heat of placements 2 and 3 adds up to that of placement 1: 98 + 392 = 490 W.
    for (auto [placement, heat] : {Case{1, 490}, Case{2, 98}, Case{3, 392}}) {
        editSystem([p = placement](SystemRecord& s) { s.EquipPlacement = p; });
        ASSERT_TRUE(acHeat(withInternalGains()));
        EXPECT_NEAR(only().real("Outdoor_C"), -heat, 1e-9) << "placement " << placement;
    }
}

TEST_F(AcHeat, FreshAirPerPeopleRowAndOnlyWithPeople) {
    people(1001, 10, "静坐", 0.5);  // the clustering coefficient does not reduce the fresh air
    people(1001, 4, "轻劳动");
    // Room 1002 has people but a standard of 0, and room 1003 has a standard of 30 but nobody in
    // it; either one alone gives no fresh air.
    room(1002, "库房", 4, 5, 3, 20, 40, 0);
    people(1002, 6, "静坐");
    room(1003, "走廊", 4, 5, 3, 20, 40, 30);
    roof(1003, 4, 5, 1);
    ASSERT_TRUE(acHeat());
    auto rows = results(AC);
    ASSERT_EQ(rows.size(), 3u);
    // (10 + 4) people × 30 m³/h = 420; applying the coefficient of 0.5 would give 270.
    EXPECT_NEAR(rows[0].real("Wall_ladder"), 420, 1e-9);
    EXPECT_NEAR(rows[0].real("Door_home"), freshAirLoad(420), 1e-6);
    EXPECT_EQ(rows[1].real("Wall_ladder"), 0);
    EXPECT_EQ(rows[1].real("Door_home"), 0);
    EXPECT_EQ(rows[2].real("Wall_ladder"), 0);
    EXPECT_EQ(rows[2].real("Door_home"), 0);
}

TEST_F(AcHeat, InfiltrationOnlyWhenAskedButTheFloorCheckAlways) {
    window(1001, "南", 1.5, 1.5, 2, 3, 5);
    ASSERT_TRUE(acHeat(withInfiltration(false)));
    EXPECT_EQ(only().real("Window_L"), 0);
    ASSERT_TRUE(acHeat(withInfiltration(true)));
    EXPECT_GT(only().real("Window_L"), 0);

    // Number 5001 means floor 5, above the three floors of the project, so the run must fail even
    // with infiltration left out.
    room(5001, "机房", 4, 5, 3);
    window(5001, "北", 1, 1, 1);
    EXPECT_FALSE(acHeat(withInfiltration(false)));
    EXPECT_EQ(report.errors(), std::vector<std::string>{"房间编号所表示的层数大于所设定的建筑物总层数！"});
}

TEST_F(AcHeat, DefaultOrientationFactorsWarnOnlyWhenInfiltrationIsComputed) {
    // The fixture has already stored factors for 北京, and orientationFactors only appends, so the
    // old row has to go first.
    clearOrientationFactors();
    orientationFactors("北京", {1, 1, 1, 1, 1, 1, 1, 1});
    window(1001, "南", 1.5, 1.5, 2, 3, 5);
    struct Case { bool infiltration; size_t warnings; };
    for (auto [infiltration, warnings] : {Case{false, 0}, Case{true, 1}}) {
        // Without this, warnings of the earlier run would be counted again.
        report.entries.clear();
        ASSERT_TRUE(acHeat(withInfiltration(infiltration)));
        EXPECT_EQ(report.warnings().size(), warnings) << "infiltration " << infiltration;
    }
    // Reads the warnings of the last case, so the case with infiltration has to stay last.
    EXPECT_NE(report.warnings().at(0).find("渗透冷空气量朝向修正系数n在八个朝向均为1.0"), std::string::npos);
}

TEST_F(AcHeat, SafetyFactorScalesTheLoadsButNotTheFreshAirVolume) {
    editSystem([](SystemRecord& s) { s.SafetyFactor = 1.1; });
    people(1001, 10, "极轻劳动");
    ASSERT_TRUE(acHeat(withInternalGains()));
    auto r = only();
    EXPECT_NEAR(r.real("Wall_ladder"), 10 * 30, 1e-9);  // 10 people × 30 m³/h, in m³/h
    EXPECT_NEAR(r.real("Door_home"), freshAirLoad(300) * 1.1, 1e-6);
    EXPECT_NEAR(r.real("Outdoor"), -1370 * 1.1, 1e-9);
    EXPECT_NEAR(r.real("Totel"), (freshAirLoad(300) - 1370) * 1.1, 1e-6);
    EXPECT_TRUE(r.isEmpty("Door"));
}

TEST_F(AcHeat, GainsOutsideTheirListsCountZeroWithAWarning) {
    people(1001, 10, "跳舞");
    lighting(1001, 100, "LED灯");
    ASSERT_TRUE(acHeat(withInternalGains()));
    auto r = only();
    for (const char* f : {"Outdoor", "Outdoor_L", "Outdoor_C"}) EXPECT_EQ(r.real(f), 0) << f;
    EXPECT_NEAR(r.real("Wall_ladder"), 300, 1e-9);
    // Both unknown names are gathered into a single warning, and the run still succeeds.
    ASSERT_EQ(report.warnings().size(), 1u);
    for (const char* part : {"房间1001的人员", "房间1001的灯光"})
        EXPECT_NE(report.warnings()[0].find(part), std::string::npos) << part;
}

TEST_F(AcHeat, StopsWithoutThePressureOrAMoistAirState) {
    people(1001, 10, "静坐");
    struct Case {
        std::function<void(HeatProject&)> setUp;
        const char* message;
    };
    // The cases drop the pressure, drop Tdk, set Tdm to 0, and add an occupied room with 0 %
    // humidity. Climate rows are cleared first because climate() appends.
    std::vector<Case> cases = {
        {[](HeatProject& f) {
             f.clearClimate();
             f.climate("北京", {{"Tdn", -10.0}, {"Tdk", -12.0}, {"Vdm", 3.0}, {"Tdm", 45.0}});
         },
         "该城市的冬季室外大气压力为0，无法计算新风负荷，请添加！"},
        {[](HeatProject& f) {
             f.clearClimate();
             f.climate("北京", {{"Tdn", -10.0}, {"Vdm", 3.0}, {"Pd", 1020.0}});
         },
         "该城市的室外采暖计算温度或室外风速为0，请添加！"},
        {[](HeatProject& f) {
             f.clearClimate();
             f.climate("北京", {{"Tdk", -12.0}, {"Vdm", 3.0}, {"Pd", 1020.0}, {"Tdm", 0.0}});
         },
         "计算新风负荷出错，请检查室外空气干球和湿球温度！"},
        {[](HeatProject& f) { f.room(1002, "库房", 4, 5, 3, 20, 0, 30), f.people(1002, 1, "静坐"); },
         "计算新风负荷出错，请检查室内干球温度和相对湿度！"},
    };
    // The unchanged project must run, so that each failure below comes from its own change.
    ASSERT_TRUE(acHeat());
    for (size_t i = 0; i < cases.size(); ++i) {
        // A new project for each case keeps its rows, errors and results apart from the others.
        HeatProject f;
        f.room(1001, "办公室", 4, 5, 3, 20, 40, 30);
        f.people(1001, 10, "静坐");
        cases[i].setUp(f);
        EXPECT_FALSE(f.acHeat()) << "case " << i;
        EXPECT_EQ(f.report.errors(), std::vector<std::string>{cases[i].message}) << "case " << i;
        // A run that stops early must still end the busy state it began, and it leaves no result
        // rows.
        EXPECT_EQ(f.report.busyDepth, 0);
        EXPECT_TRUE(f.results(AC).empty());
    }
}

TEST_F(AcHeat, GroundLossAgainstTheWinterAcTemperature) {
    roof(1001, 4, 5, 1);
    ASSERT_TRUE(acHeat(withGround("0.45")));
    // 0.45 × 20 m² × 32 K = 288 W.
    EXPECT_NEAR(only().real("Ground"), 0.45 * 20 * 32, 1e-9);
    EXPECT_TRUE(results().empty());  // the space-heating table is not touched
}
