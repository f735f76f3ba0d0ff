/*
 * Checks the range of sensible values of each listed field kind, first through withinLimits, which
 * answers yes or no, then through checkedValue, which hands back the value or an error text for
 * the user.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/value_limits.h"

using namespace qinglan;

// The ends of each range are sensible values; the first value beyond either,
// NaN and the infinities are not.
TEST(ValueLimits, EachKindTakesItsRangeWithBothEndsAndRefusesWhatLiesBeyond) {
    struct Case {
        FieldKind kind;
        double low, high;
    };
    for (auto [kind, low, high] : {Case{FieldKind::Length, -1e4, 1e4}, Case{FieldKind::Area, -1e4, 1e4},
                                   Case{FieldKind::UValue, 0, 100}, Case{FieldKind::Temperature, -100, 100},
                                   Case{FieldKind::SafetyFactor, 0, 10}, Case{FieldKind::Count, 0, 1e6},
                                   Case{FieldKind::RelativeHumidity, 0, 100}, Case{FieldKind::Hour, 0, 24},
                                   Case{FieldKind::PeakHour, 1, 24}, Case{FieldKind::SurfaceKind, 0, 10},
                                   Case{FieldKind::GroundType, 1, 6}, Case{FieldKind::Colour, 1, 2}}) {
        EXPECT_TRUE(withinLimits(kind, low)) << low;
        EXPECT_TRUE(withinLimits(kind, high)) << high;
        // nextafter gives the closest double beyond the end, so even a tiny tolerance in the
        // comparison would show here.
        EXPECT_FALSE(withinLimits(kind, std::nextafter(low, -HUGE_VAL))) << low;
        EXPECT_FALSE(withinLimits(kind, std::nextafter(high, HUGE_VAL))) << high;
        // NaN compares false with everything: a test for "below low or above high" would let it
        // pass, so the value has to be shown to lie inside.
        for (double absurd : {std::numeric_limits<double>::quiet_NaN(), HUGE_VAL, -HUGE_VAL, 1e308, -1e308})
            EXPECT_FALSE(withinLimits(kind, absurd)) << absurd;
    }
}

TEST(ValueLimits, TheMessageNamesFieldValueAndRange) {
    EXPECT_EQ(checkedValue(FieldKind::SafetyFactor, 1e308, "安全系数").error(),
              "安全系数 的数值 1E+308 超出合理范围（0～10）。");
    EXPECT_EQ(checkedValue(FieldKind::Temperature, -300, "室内设计温度").error(),
              "室内设计温度 的数值 -300 超出合理范围（-100～100）。");
    // An accepted value comes back unchanged, not rounded or clamped.
    EXPECT_EQ(*checkedValue(FieldKind::UValue, 0.6, "传热系数"), 0.6);
}
