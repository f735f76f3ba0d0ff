/*
 * Checks the chain from sun position to heat gain through a window: DesignDaySun gives the hourly
 * sun, SolarOnSurface and SunAngles relate it to a tilted surface, GlassOptics splits the light at
 * the panes, and GlassGain combines these with outdoor temperature. Expected values come from
 * closed formulas or from relations between two results. Hourly arrays hold clock hour h at index
 * h − 1. Facing is 0 for south, 90 for east and 180 for north, and a tilt of 90 is vertical.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "cooling/outdoor_temperature.h"
#include "cooling/solar/glass_gain.h"
#include "cooling/solar/glass_optics.h"
#include "cooling/solar/solar_on_surface.h"
#include "cooling/solar/solar_position.h"
#include "cooling/solar/sun_angles.h"

using namespace qinglan;

namespace {

// Degrees and minutes as decimal degrees: 39°48′ N is 39.8 and 116°28′ E is about 116.467.
constexpr double beijingLatitude = 39 + 48 / 60.0;
constexpr double beijingLongitude = 116 + 28 / 60.0;
// Dividing radians by this gives degrees; multiplying degrees by it gives radians.
constexpr double degree = std::numbers::pi / 180;

}  // namespace

TEST(DesignDaySun, BeijingSunriseSunsetAndDayHours) {
    auto sun = DesignDaySun(beijingLatitude, beijingLongitude);
    EXPECT_NEAR(sun.delta / degree, 20.68, 0.01);
    EXPECT_NEAR(sun.E, -0.0999, 1e-4);
    EXPECT_NEAR(sun.sunrise, 4.778, 0.001);
    EXPECT_NEAR(sun.sunset, 19.222, 0.001);
    // Clock time runs on the 120° E meridian, so solar time is h + (116.467 − 120) / 15 + E = h −
    // 0.2356 − 0.0999, about 20 minutes behind the clock.
    EXPECT_NEAR(sun.hours[0].solarTime, 1 - 0.3354, 1e-4);
    // Night is decided in solar time. Clock hour 5 is solar 4.66, before sunrise at 4.778, while
    // hour 19 is solar 18.66 and still ahead of sunset at 19.222; hour 20 is past it.
    for (int h = 1; h <= 24; ++h)
        EXPECT_EQ(sun.hours[h - 1].night, h < 6 || h > 19) << "hour " << h;
}

TEST(DesignDaySun, AzimuthIsPositiveBeforeNoonAndNegativeAfter) {
    auto sun = DesignDaySun(beijingLatitude, beijingLongitude);
    EXPECT_GT(sun.hours[9].As, 0);   // 10:00
    EXPECT_LT(sun.hours[14].As, 0);  // 15:00
    // Solar altitude at 12:00 clock time, 20 minutes before solar noon.
    EXPECT_GT(sun.hours[11].beta / degree, 69);
    // The altitude at solar noon, 90 − 39.8 + 20.68 = 70.88°, is the highest the sun can reach
    // that day, so a clock noon short of it must stay below.
    EXPECT_LT(sun.hours[11].beta / degree, 90 - beijingLatitude + 20.68);
}

TEST(SolarOnSurface, NightHoursHaveNoSun) {
    auto s = *SolarOnSurface(4, 3, beijingLatitude, beijingLongitude, 90, 0);
    for (int h : {1, 5, 20, 24}) {
        // An incidence of 90° has a cosine of 0, so a later step that uses the angle finds no
        // direct sun either.
        EXPECT_EQ(s.theta[h - 1], 90);
        EXPECT_EQ(s.direct[h - 1], 0);
        EXPECT_EQ(s.diffuse[h - 1], 0);
    }
}

TEST(SolarOnSurface, NorthWallSeesDirectSunOnlyEarlyAndLate) {
    // On a summer day the sun rises and sets north of the east-west line, so it reaches a north
    // wall at both ends of the day but stands behind it at noon, when only diffuse light is left.
    auto s = *SolarOnSurface(4, 3, beijingLatitude, beijingLongitude, 90, 180);
    EXPECT_GT(s.direct[5], 0);   // 6:00
    EXPECT_GT(s.direct[18], 0);  // 19:00
    EXPECT_EQ(s.direct[11], 0);  // noon
    EXPECT_GT(s.diffuse[11], 0);
}

TEST(SolarOnSurface, HorizontalSurfaceHasOnlySkyDiffuse) {
    // With tilt 0 the surface sees the full sky and none of the ground, so the reflected term
    // drops out and the ground type has no effect.
    auto s = *SolarOnSurface(4, 3, beijingLatitude, beijingLongitude, 0, 0);
    // Direct = 1000 IDN sin β and diffuse = 1000 C IDN, so diffuse / direct = C / cos θ.
    for (int h = 6; h <= 19; ++h)
        EXPECT_NEAR(s.diffuse[h - 1], 0.136 * s.direct[h - 1] / std::cos(s.theta[h - 1] * degree), 1e-9)
            << "hour " << h;
}

TEST(SolarOnSurface, ClearerSkyGivesMoreSunInProportion) {
    auto grade1 = *SolarOnSurface(1, 3, beijingLatitude, beijingLongitude, 90, 0);
    auto grade4 = *SolarOnSurface(4, 3, beijingLatitude, beijingLongitude, 90, 0);
    EXPECT_NEAR(grade1.direct[11], 1.2 * grade4.direct[11], 1e-9);
}

TEST(SolarOnSurface, RefusesClearnessAndGroundOutsideTheirTables) {
    EXPECT_FALSE(SolarOnSurface(0, 3, beijingLatitude, beijingLongitude, 90, 0).ok());
    EXPECT_FALSE(SolarOnSurface(4, 7, beijingLatitude, beijingLongitude, 90, 0).ok());
}

TEST(GroundReflectance, InterpolatesAndHoldsTheEndColumns) {
    struct Case { int ground; double theta, rho; };
    // Values between columns are linear: 65° lies halfway from 0.28 at 60° to 0.32 at 70°, giving
    // 0.30, and 69.9° gives 0.28 + 0.99 × 0.04 = 0.3196. Rounding to the nearest column would
    // return 0.32 there. Past 70° the last value is held.
    for (auto [ground, theta, rho] : {Case{3, 10, 0.21}, Case{3, 20, 0.21}, Case{3, 25, 0.215}, Case{3, 65, 0.30},
                                      Case{3, 69.9, 0.3196}, Case{3, 70, 0.32}, Case{3, 85, 0.32},
                                      Case{1, 70, 0.34}, Case{6, 45, 0.10}})
        EXPECT_NEAR(groundReflectance(ground, theta), rho, 1e-9) << "ground " << ground << " at " << theta;
}

TEST(SunAngles, ZeroAtNightAndRelativeToTheWallByDay) {
    auto south = SunAngles(0, beijingLatitude, beijingLongitude);
    auto east = SunAngles(90, beijingLatitude, beijingLongitude);
    EXPECT_EQ(south.beta[4], 0);
    EXPECT_EQ(south.gamma[4], 0);
    EXPECT_EQ(east.gamma[21], 0);
    auto sun = DesignDaySun(beijingLatitude, beijingLongitude);
    EXPECT_NEAR(south.beta[11], sun.hours[11].beta, 1e-6);
    EXPECT_NEAR(south.gamma[9], sun.hours[9].As, 1e-6);
    // The tolerance is tighter than the error of the shortened π. Half of 3.1415926 differs from
    // π/2 by about 2.7e-8, so using the full constant on either side alone would fail this check.
    EXPECT_NEAR(east.gamma[9], south.gamma[9] - 3.1415926 / 2, 1e-12);
}

TEST(GlassOptics, ThreeMillimetreSinglePane) {
    struct Case { double theta, tau, rho; };
    // At 0.05° the values are practically those of normal incidence: r = (0.515 / 2.515)² =
    // 0.04193 and a = e^(−0.04574·3) = 0.8718, so τ = (1 − r)²a / (1 − r²a²) = 0.8013.
    for (auto [theta, tau, rho] : {Case{0.05, 0.8013, 0.0712}, Case{45, 0.7705, 0.0869}}) {
        auto g = *GlassOptics(3, 1, 0.04574, 1.515, theta);
        EXPECT_NEAR(g.tau, tau, 1e-4) << theta;
        EXPECT_NEAR(g.rho, rho, 1e-4) << theta;
        EXPECT_NEAR(g.tau + g.rho + g.alpha, 1, 1e-12);
        EXPECT_EQ(g.alphaIn, 0);
    }
}

TEST(GlassOptics, DoublePaneFromTheSinglePane) {
    auto one = *GlassOptics(3, 1, 0.04574, 1.515, 0.05);
    auto two = *GlassOptics(3, 2, 0.04574, 1.515, 0.05);
    // 0.8013² / (1 − 0.0712²)
    EXPECT_NEAR(two.tau, 0.6453, 1e-4);
    // The four shares must use up the incoming light exactly. The inner pane's share is counted
    // apart from the outer pane's because its heat has a different way into the room.
    EXPECT_NEAR(two.tau + two.rho + two.alpha + two.alphaIn, 1, 1e-12);
    EXPECT_LT(two.alphaIn, one.alpha);
}

TEST(GlassOptics, GrazingIncidenceTransmitsNothing) {
    for (int layers : {1, 2}) {
        auto g = *GlassOptics(3, layers, 0.04574, 1.515, 90);
        // These are exact comparisons, so 90° may not leave a rounding residue from cos 90°, which
        // is not exactly zero in floating point.
        EXPECT_EQ(g.tau, 0);
        EXPECT_EQ(g.rho, 1);
        EXPECT_EQ(g.alpha, 0);
        EXPECT_EQ(g.alphaIn, 0);
    }
}

TEST(GlassOptics, OnlyOneOrTwoPanes) {
    for (int layers : {0, 3}) {
        auto g = GlassOptics(3, layers, 0.04574, 1.515, 30);
        ASSERT_FALSE(g.ok());
        EXPECT_EQ(g.error(), paneCountMessage(layers));
    }
    EXPECT_EQ(paneCountMessage(3), "玻璃层数为3层，只能计算单层或双层玻璃");
}

TEST(GlassGain, NightHoursAreConductionThroughTheSurfaceResistances) {
    HourlySeries tOut;
    tOut.fill(30);
    // R = 1/8.7 + 1/18.6 (+ 0.12 for the air gap of double glazing)
    struct Case { int layers; double q; };
    for (auto [layers, q] : {Case{1, 4 / 0.168706}, Case{2, 4 / 0.288706}}) {
        // At hour 1 there is no sun and the outdoor air is 4 K warmer than the room, so only 4 / R
        // remains: about 23.7 for one pane and 13.9 for two.
        auto g = *GlassGain(3, layers, 4, 3, tOut, 0.04574, 1.515, 26, 8.7, 18.6, 90, 0, beijingLatitude,
                            beijingLongitude);
        EXPECT_NEAR(g.conduction[0], q, 1e-3) << layers;
        EXPECT_EQ(g.solar[0], 0);
        EXPECT_GT(g.solar[11], 0);
        EXPECT_GT(g.conduction[11], g.conduction[0]) << "absorbed sun adds to the conduction by day";
    }
}

TEST(GlassGain, DaytimeGainOfADoubleSouthWindowInBeijingWorkedByHand) {
    // 3 mm double glazing facing south, clearness 4, grass, Beijing's design
    // day (29.6 + 3.9·β/0.52 °C), room 26 °C. Worked from the formulas:
    // solar time h − 0.3354; sun altitude β and azimuth As; on a vertical south
    // pane cos θ = cos β·cos As; IDN = 1.085·e^(−0.207/sin β); direct
    // 1000·IDN·cos θ; diffuse 1000·IDN·(0.136/2 + 0.32·(sin β + 0.136)/2)
    // (ground reflectance 0.32 from θ 70° on). Panes: Fresnel r, a =
    // e^(−0.04574·3 / cos θ'), τ1 = (1−r)²a/(1−r²a²), ρ1 = r + r·a·τ1,
    // α1 = 1 − τ1 − ρ1; two panes τ = τ1²/(1−ρ1²), α = (1−ρ1²+τ1ρ1)α1/(1−ρ1²),
    // α' = τ1α1/(1−ρ1²); diffuse at 45°: τ 0.59824, α 0.15220, α' 0.11070.
    //   hour  β       As       θ       direct   diffuse  τ(θ)     α(θ)     α'(θ)    t_w
    //   10    54.549  67.810   77.346  184.343  185.221  0.22056  0.18624  0.07917  30.8
    //   12    70.401  14.160   71.020  283.274  209.459  0.34928  0.18174  0.09552  32.6
    //   14    61.361  −55.484  74.242  232.754  197.277  0.28670  0.18497  0.08821  33.5
    // solar = τ(θ)·direct + τ(45°)·diffuse; conduction, R = 1/8.7 + 1/18.6 + 0.12:
    // (1/18.6)/R·(absorbed outer) + (1/18.6 + 0.12)/R·(absorbed inner) + (t_w − 26)/R.
    const HourlySeries tOut = outdoorTemperatures(33.5, 29.6);
    // Hour 12 traced: solar is 0.34928·283.274 + 0.59824·209.459 = 224.249. The outer pane absorbs
    // 83.36 and passes on 0.186 of it, the inner absorbs 50.25 and passes on 0.602, and 6.6 /
    // 0.2887 = 22.86 flows by temperature, together 68.626.
    auto g = *GlassGain(3, 2, 4, 3, tOut, 0.04574, 1.515, 26, 8.7, 18.6, 90, 0, beijingLatitude, beijingLongitude);
    struct Case { int hour; double solar, conduction; };
    for (auto [hour, solar, conduction] : {Case{10, 151.465, 49.394}, Case{12, 224.249, 68.626},
                                           Case{14, 184.750, 65.088}}) {
        EXPECT_NEAR(g.solar[hour - 1], solar, 0.01) << hour;
        EXPECT_NEAR(g.conduction[hour - 1], conduction, 0.01) << hour;
    }
}

TEST(GlassGain, RefusesOtherPaneCounts) {
    HourlySeries tOut{};
    auto g = GlassGain(3, 3, 4, 3, tOut, 0.04574, 1.515, 26, 8.7, 18.6, 0, 0, beijingLatitude, beijingLongitude);
    ASSERT_FALSE(g.ok());
    EXPECT_EQ(g.error(), paneCountMessage(3));
}
