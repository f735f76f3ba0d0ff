#include "engine_fixture.h"

using namespace qinglan;
using namespace qinglan::testing;

namespace {

// 静坐 at 26 °C: 57 W sensible, 51 W latent, 68 g/h per person.
constexpr double sensible = 57, latent = 51;

Row& people(CoolingProject& p, double count, double start, double end) {
    return p.surface(1001, 6).set("Width", count).set("Height", start).set("K", end).set("K1", 1.0)
        .set("Direction", std::string("静坐"));
}

}  // namespace

TEST_F(CoolingProject, PeopleAllDayLoseTheirSensibleAndLatentHeatAndNeedFreshAir) {
    room(1001);
    people(*this, 10, 0, 24);
    ASSERT_TRUE(run());
    const FaceRecord f = faces()[0];
    // Within what is left on day 4 of the run's start value of 30 W.
    for (size_t h = 0; h < 24; ++h) EXPECT_NEAR(f.Load[h], (sensible + latent) * 10, 0.5) << "hour " << h + 1;
    EXPECT_DOUBLE_EQ(f.Moisture, 680);
    EXPECT_DOUBLE_EQ(f.FreshAir, 300);
    EXPECT_DOUBLE_EQ(f.LatentHeat, 510);
    // (h_out 89.11 − h_room 58.45) kJ/kg × 300 m³/h × 1.2 kg/m³ / 3.6, the same at every hour.
    EXPECT_NEAR(f.FreshAirLoad[0], (89.11 - 58.45) * 300 * 1.2 / 3.6, 5);
    for (size_t h = 1; h < 24; ++h) EXPECT_EQ(f.FreshAirLoad[h], f.FreshAirLoad[0]);
}

TEST_F(CoolingProject, PeopleFromEightToEighteenHaveNoImmediatePartOutsideButAnEveningTail) {
    room(1001);
    people(*this, 10, 8, 18);
    ASSERT_TRUE(run());
    const FaceRecord f = faces()[0];
    const double immediate = (0.2 * sensible + latent) * 10;
    auto at = [&](int hour) { return f.Load[hour - 1]; };
    EXPECT_LT(at(7), 0.8 * sensible * 10);  // delayed part only
    EXPECT_GT(at(8), immediate);
    EXPECT_GT(at(18), immediate);
    EXPECT_LT(at(19), at(18) - immediate);
    for (int hour = 19; hour <= 24; ++hour) EXPECT_GT(at(hour), 0) << "hour " << hour;
    for (int hour = 20; hour <= 24; ++hour) EXPECT_LT(at(hour), at(hour - 1)) << "hour " << hour;
}

TEST_F(CoolingProject, HourlyFreshAirFollowsTheOutdoorTemperatureAndMeetsTheDesignValueAtHourFourteen) {
    room(1001);
    people(*this, 10, 0, 24);
    ASSERT_TRUE(run(false));
    const double design = faces()[0].FreshAirLoad[13];
    ASSERT_TRUE(run(true));
    const FaceRecord f = faces()[0];
    EXPECT_NEAR(f.FreshAirLoad[13], design, 1e-6);
    EXPECT_LT(f.FreshAirLoad[4], f.FreshAirLoad[13]);  // the cool early morning
}

TEST_F(CoolingProject, LightingIsLitOnlyInItsScheduledHours) {
    room(1001);
    surface(1001, 7).set("Width", 100.0).set("Height", 8.0).set("K", 8.0).set("Direction", std::string("白炽灯"));
    surface(1001, 7).set("Width", 100.0).set("Height", 18.0).set("K", 8.0).set("Direction", std::string("白炽灯"));
    ASSERT_TRUE(run());
    auto f = faces();
    // Lighting has no same-hour delayed part (v0 = 0) and w1 = −0.90 on the default floor,
    // so the lit hour 8 is the 7 W immediate part of 100 W × 0.07 on top of 0.9 × hour 7.
    EXPECT_NEAR(f[0].Load[7] - 0.9 * f[0].Load[6], 7, 1e-9);
    EXPECT_GT(f[0].Load[8], 0);
    // On at 18 and off at 8 is never lit: only the start value dies away.
    for (size_t h = 0; h < 24; ++h) EXPECT_LT(std::abs(f[1].Load[h]), 0.01) << "hour " << h + 1;
}

TEST_F(CoolingProject, EquipmentHeatFollowsItsTypeAndPlacementMode) {
    room(1001);
    surface(1001, 8).set("Width", 1000.0).set("Height", 0.0).set("K", 24.0).set("Direction", std::string("电热设备"));
    surface(1001, 8).set("Width", 1000.0).set("Height", 0.0).set("K", 24.0).set("Direction", std::string("工艺设备"));
    setSys([](SystemRecord& s) { s.EquipPlacement = 2; });
    ASSERT_TRUE(run());
    auto f = faces();
    // 1000 × 0.7 × 0.8 × 0.5 × 0.8, and 1000 × 0.7 × 0.7 × (1 − 0.8), all day.
    for (size_t h = 0; h < 24; ++h) {
        EXPECT_NEAR(f[0].Load[h], 224, 1e-6);
        EXPECT_NEAR(f[1].Load[h], 98, 1e-6);
    }
}

TEST_F(CoolingProject, OtherLoadRunsFromItsStartToItsStopAndItsMoistureBecomesGramsPerHour) {
    room(1001);
    surface(1001, 9).set("Width", 500.0).set("Height", 0.01).set("K", 9.0).set("K1", 17.0);
    ASSERT_TRUE(run());
    const FaceRecord f = faces()[0];
    EXPECT_EQ(f.Load[7], 0);
    EXPECT_EQ(f.Load[8], 500);
    EXPECT_EQ(f.Load[16], 500);
    EXPECT_EQ(f.Load[17], 0);
    EXPECT_DOUBLE_EQ(f.Moisture, 36);  // 0.01 g/s
}

TEST_F(CoolingProject, OpenWaterSurfaceAddsMoistureOnly) {
    room(1001);
    surface(1001, 10).set("Width", 1.0).set("Height", 1.0).set("K", 30.0);
    ASSERT_TRUE(run());
    const FaceRecord f = faces()[0];
    // (p_w 4246 Pa at 30 °C − p_v 0.6 × 3362 Pa) × 5.689E−8 × 1 m² × 3.6E6.
    EXPECT_NEAR(f.Moisture, (4246 - 0.6 * 3362) * 5.689E-8 * 3.6E6, 1);
    for (size_t h = 0; h < 24; ++h) {
        EXPECT_EQ(f.Load[h], 0);
        EXPECT_EQ(f.FreshAirLoad[h], 0);
    }
}

// Rooms repeat rows floor after floor; a row repeated in a room of other
// conditions is another load: the glass conducts to another temperature, the
// people give off other heat.
TEST_F(CoolingProject, ARowRepeatedInAnotherRoomFollowsThatRoomsConditions) {
    for (auto [roomNo, t] : {std::pair{1001, 26.0}, {1002, 22.0}, {1003, 26.0}}) {
        room(roomNo, t);
        surface(roomNo, 2).set("Width", 1.5).set("Height", 1.2).set("K", 3.0).set("K1", 2.0)
            .set("Direction", std::string("西")).set("Type1", std::string("单层钢窗")).set("Type2", std::string("无内遮阳"))
            .set("Type3", std::string("无外遮阳"));
        surface(roomNo, 6).set("Width", 2.0).set("Height", 8.0).set("K", 18.0).set("K1", 1.0)
            .set("Direction", std::string("静坐"));
    }
    ASSERT_TRUE(run());
    const auto f = faces();  // window and people of 1001, 1002, 1003
    ASSERT_EQ(f.size(), 6u);
    for (size_t kind = 0; kind < 2; ++kind) {
        EXPECT_EQ(f[4 + kind].Load, f[kind].Load) << kind;
        EXPECT_NE(f[2 + kind].Load, f[kind].Load) << kind;
    }
}
