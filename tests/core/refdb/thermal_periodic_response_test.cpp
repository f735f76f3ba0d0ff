/*
 * Feeds 24-hour outside temperature series through the periodic wall response and compares the
 * result with closed-form cosines. An almost massless layer must hand the series back unchanged,
 * while a heavy wall must keep the daily mean and damp and delay the swing by the figures
 * harmonicResponse gives. The harmonic analysis is then checked alone, on series whose amplitudes
 * are known.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "refdb/thermal/harmonic.h"
#include "refdb/thermal/periodic_response.h"

namespace qinglan {
namespace {

Construction plasteredBrick370() {
    return {{{0.020, 0.93, 1800, 1.05}, {0.370, 0.81, 1800, 1.05}, {0.020, 0.81, 1600, 1.05}}};
}

// Hour h of 1 to 24 is stored at index h - 1: cosineDay(30, 10, 14) has its 40 at t[13] and its 20
// at t[1].
HourlySeries cosineDay(double mean, double amplitude, double peakHour) {
    HourlySeries t;
    for (int h = 1; h <= 24; ++h) t[h - 1] = mean + amplitude * std::cos(2 * std::numbers::pi * (h - peakHour) / 24);
    return t;
}

TEST(CoolingLoadTemperatures, MasslessConstructionReturnsTheOutsideSeries) {
    Construction foil{{{0.01, 0.05, 1e-6, 1.0}}};
    HourlySeries outside{};
    for (int h = 0; h < 24; ++h) outside[h] = 25 + (h == 13 ? 40 : 0) + 0.5 * (h % 5);  // a spike and a ripple
    const auto t = coolingLoadTemperatures(foil, outside);
    for (int h = 0; h < 24; ++h) EXPECT_NEAR(t[h], outside[h], 1e-6) << h + 1;
}

TEST(CoolingLoadTemperatures, DailyHarmonicIsDampedAndDelayedByTheWall) {
    const auto wall = plasteredBrick370();
    const auto first = harmonicResponse(wall, 1);
    const auto t = coolingLoadTemperatures(wall, cosineDay(30, 10, 14));
    double sum = 0;
    for (double v : t) sum += v;
    EXPECT_NEAR(sum / 24, 30, 1e-9);
    const double peak = *std::max_element(t.begin(), t.end()), low = *std::min_element(t.begin(), t.end());
    EXPECT_NEAR((peak - low) / 2, 10 * first.decrement, 0.01);
    // The peak moves from hour 14 by the time shift (14 h) to hour 4 of the next day.
    PeriodicResponse response(wall, cosineDay(30, 10, 14));
    // Whole-hour samples can miss the crest, hence the tolerance of 0.01 above; at() takes the
    // fractional hour and meets the crest to 1e-9.
    EXPECT_NEAR(response.at(14 + first.timeShift - 24), 30 + 10 * first.decrement, 1e-9);
    EXPECT_EQ(std::max_element(t.begin(), t.end()) - t.begin() + 1, 4);
}

TEST(HarmonicAmplitude, OfACosineDayIsItsAmplitudeTurnedBackByItsPeakHour) {
    // 30 + 10·cos(ω(h − 15)) = 30 + Re(10·e^{−iω·15}·e^{iωh}), ω = 2π/24 h.
    const auto first = harmonicAmplitude(cosineDay(30, 10, 15), 1);
    EXPECT_NEAR(std::abs(first), 10, 1e-9);
    // −2π·15/24 is −1.25π, outside the range of std::arg, so a full turn is added to give 0.75π.
    EXPECT_NEAR(std::arg(first), -2 * std::numbers::pi * 15 / 24 + 2 * std::numbers::pi, 1e-9);
    EXPECT_NEAR(std::abs(harmonicAmplitude(cosineDay(30, 10, 15), 2)), 0, 1e-9);
    // The twelfth harmonic alternates: +1, −1, ... is amplitude 1 at phase 0 (e^{iπh} at h = 2 is +1).
    HourlySeries alternating;
    for (int h = 1; h <= 24; ++h) alternating[h - 1] = h % 2 == 0 ? 1 : -1;
    // The 24 products sum to 24, so this harmonic is scaled by 1/24, where the first harmonic
    // above needs 2/24 to give 10.
    EXPECT_NEAR(std::abs(harmonicAmplitude(alternating, 12) - 1.0), 0, 1e-9);
}

}  // namespace
}  // namespace qinglan
