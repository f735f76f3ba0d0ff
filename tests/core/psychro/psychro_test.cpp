/*
 * Checks saturation pressure, its inverse and the MoistAir states against reference values. A
 * state method takes two known quantities, fills the object's fields with the rest and returns
 * whether it could. Messages go to the reporter given at construction, so the tests look at the
 * return value, the fields and the report together.
 */
#include <gtest/gtest.h>

#include "base/recording_reporter.h"
#include "psychro/moist_air.h"

using namespace qinglan;

namespace {

// report is declared before air because members are built in that order and air is given the
// reporter.
struct Air {
    RecordingReporter report;
    MoistAir air{psychrometerCoefficient, standardPressure, report};
};

}  // namespace

TEST(SatPressure, GoffGratchOverWaterAtEveryTemperature) {
    // The value at -50 °C is for supercooled water; over ice it would be near 3.9 Pa. Its
    // tolerance is tighter because the pressure itself is so small.
    struct Case { double t, pressure, tolerance; };
    for (auto [t, pressure, tolerance] :
         {Case{0, 610.7, 0.05}, Case{20, 2337.1, 0.05}, Case{100, 101325.1, 0.05}, Case{-50, 6.354, 0.001}})
        EXPECT_NEAR(SatPressure(t), pressure, tolerance) << t << " °C";
}

TEST(SatTemperature, ReturnsTheLowerEndOfTheClosedBracket) {
    Air a;
    double t = a.air.SatTemperature(SatPressure(20));
    EXPECT_LE(t, 20);
    // A bracket of 150 K halved 17 times is about 0.0011 K wide. Returning its lower end keeps the
    // result at or below 20 but within that width.
    EXPECT_GT(t, 20 - 150.0 / (1 << 17));
    EXPECT_TRUE(a.report.entries.empty());
}

TEST(SatTemperature, PressureOutsideTheRangeGivesZeroAfterItsMessage) {
    // One pressure lies below the range and one above it. The returned 0 is also a valid
    // temperature, so only the message tells them apart.
    for (double p : {1.0, 120000.0}) {
        Air a;
        EXPECT_EQ(a.air.SatTemperature(p), 0) << p;
        EXPECT_EQ(a.report.errors(), std::vector<std::string>{"所给的水蒸汽分压力值超出计算范围！"});
    }
}

TEST(MoistAirState, FromDryBulbAndRelativeHumidity) {
    Air a;
    // A value no calculation here would give, to show that the field t is left alone.
    a.air.t = -99;
    EXPECT_TRUE(a.air.StateFromDryRH(26, 60));
    EXPECT_NEAR(a.air.pv, 2016.35, 0.01);
    EXPECT_NEAR(a.air.d, 0.012629, 1e-6);
    EXPECT_NEAR(a.air.h, 58.449, 0.001);
    EXPECT_NEAR(a.air.tw, 20.41, 0.01);
    EXPECT_NEAR(a.air.td, 17.64, 0.01);
    EXPECT_EQ(a.air.phi, 60);
    EXPECT_EQ(a.air.t, -99) << "the dry bulb is the caller's own value";
    EXPECT_TRUE(a.report.entries.empty());
}

TEST(MoistAirState, FromDryAndWetBulb) {
    Air a;
    EXPECT_TRUE(a.air.StateFromDryWet(35, 28));
    EXPECT_NEAR(a.air.pv, 3302.3, 0.1);
    EXPECT_NEAR(a.air.phi, 58.73, 0.01);
    EXPECT_NEAR(a.air.d, 0.020955, 1e-6);
    EXPECT_NEAR(a.air.h, 89.107, 0.001);
    EXPECT_TRUE(a.report.entries.empty());
}

TEST(MoistAirState, EqualBulbsAreSaturated) {
    Air a;
    // With no difference between the bulbs the psychrometer term is zero, so the vapour pressure
    // equals saturation.
    EXPECT_TRUE(a.air.StateFromDryWet(30, 30));
    EXPECT_DOUBLE_EQ(a.air.phi, 100);
}

TEST(MoistAirState, WetBulbAboveDryBulbWarnsAndStillComputes) {
    Air a;
    // The error is reported but the call still returns true. The negative bulb difference adds to
    // the vapour pressure, which takes phi above 100.
    EXPECT_TRUE(a.air.StateFromDryWet(25, 28));
    EXPECT_EQ(a.report.errors(), std::vector<std::string>{"湿球温度不能大于干球温度！"});
    EXPECT_GT(a.air.phi, 100);
}

TEST(MoistAirState, HumidityRatioAboveSaturationIsRefused) {
    Air a;
    // Preset so that the refusal shows which fields it clears and which it keeps: tw, phi and pv
    // become 0, while h, rho and d stay. Saturated air at 20 °C holds about 0.0147, half of the
    // 0.03 given.
    a.air.h = 12.5;
    a.air.rho = 1.1;
    a.air.d = 0.005;
    EXPECT_FALSE(a.air.StateFromDryD(20, 0.03));
    EXPECT_EQ(a.report.errors(), std::vector<std::string>{"输入数据不合理，请检查含湿量！"});
    EXPECT_EQ(a.air.tw, 0);
    EXPECT_EQ(a.air.phi, 0);
    EXPECT_EQ(a.air.pv, 0);
    EXPECT_EQ(a.air.h, 12.5);
    EXPECT_EQ(a.air.rho, 1.1);
    EXPECT_EQ(a.air.d, 0.005);
}

TEST(MoistAirState, FromDryBulbAndHumidityRatioMatchesDryRH) {
    Air a;
    a.air.StateFromDryRH(26, 60);
    // Copied out because the next call overwrites the same fields.
    const double d = a.air.d, h = a.air.h, tw = a.air.tw;
    EXPECT_TRUE(a.air.StateFromDryD(26, d));
    EXPECT_NEAR(a.air.phi, 60, 1e-9);
    EXPECT_NEAR(a.air.h, h, 1e-9);
    EXPECT_DOUBLE_EQ(a.air.tw, tw);
    EXPECT_EQ(a.air.d, d);
}

TEST(MoistAirState, FromEnthalpyAndRelativeHumidity) {
    Air a;
    EXPECT_TRUE(a.air.StateFromEnthalpyRH(58.45, 95));
    EXPECT_NEAR(a.air.t, 20.87, 0.01);
    // 20.41 is the wet bulb of air with nearly this enthalpy; at 95 % the dry bulb must lie a
    // little above it.
    EXPECT_GT(a.air.t, 20.41);
    EXPECT_NEAR(a.air.h, 58.45, 1e-3) << "recomputed from t and d, within the iteration's tolerance";
    EXPECT_NEAR(a.air.d, 0.622 * a.air.pv / (standardPressure - a.air.pv), 1e-6);
    EXPECT_EQ(a.air.phi, 95);
}
