#include <gtest/gtest.h>

#include "heating/heat_formulas.h"
#include "surfaces/directions.h"

using namespace qinglan;

TEST(HeightAddition, TwoPercentPerMetreAboveFourCappedAtFifteen) {
    struct Case { double height; double expected; };
    for (auto [h, want] : {Case{3, 0}, Case{4, 0}, Case{6, 0.04}, Case{12, 0.15}})
        EXPECT_NEAR(heightAddition(h), want, 1e-12) << "room height " << h;
}

TEST(OrientationCorrection, ByDirectionGroup) {
    HeatAdditions a;
    a.Dir_N = 10, a.Dir_E = -5, a.Dir_SE = -10, a.Dir_S = -15;
    struct Case { const char* direction; double expected; };
    for (auto [d, want] : {Case{"北", 10}, Case{"东北", 10}, Case{"西北", 10}, Case{"东", -5}, Case{"西", -5},
                           Case{"东南", -10}, Case{"西南", -10}, Case{"南", -15}})
        EXPECT_EQ(orientationCorrection(d, a), want) << d;
    EXPECT_FALSE(orientationCorrection("南 ", a));
    EXPECT_FALSE(isDirectionName("上"));
}

TEST(WindowFactors, GradesAndJointExponents) {
    EXPECT_EQ(windowGradeFactor("一级"), 0.1);
    EXPECT_EQ(windowGradeFactor("五级"), 1.2);
    EXPECT_FALSE(windowGradeFactor("六级"));
    EXPECT_EQ(jointExponent("双层木窗"), 0.56);
    EXPECT_EQ(jointExponent("单层钢窗"), 0.67);
    EXPECT_EQ(jointExponent("双层塑钢窗"), 0.78);
    EXPECT_FALSE(jointExponent("木窗"));
}

namespace {

InfiltrationSite beijing(double buildingHeight) {
    InfiltrationSite s;
    s.v = 3, s.tw = -10, s.t_s = 6, s.C_r = 0.8, s.alpha1 = 0.5, s.H_tot = buildingHeight;
    return s;
}

}  // namespace

TEST(Infiltration, JointMethodWithStackTerm) {
    // A south window of a first floor (top at 3 m) of a 9 m building: two windows, 5 m of joint each.
    EXPECT_NEAR(infiltrationLoss(beijing(9), 3, 0.15, 0.67, 5, 2, 18), 74.9545, 1e-3);
    // The window centre is never put below 1.5 m.
    EXPECT_EQ(windowCentreHeight(3), 1.5);
    EXPECT_EQ(windowCentreHeight(1), 1.5);
    EXPECT_EQ(windowCentreHeight(6), 4.5);
}

TEST(Infiltration, NoLossWhenTheStackTermMakesMNotPositive) {
    // Top floor of a 90 m building with a warm shaft: the stack pressure works outward.
    auto site = beijing(90);
    EXPECT_LE(combinedPressureCoefficient(site, windowCentreHeight(90), 0.15, 0.67), 0);
    EXPECT_EQ(infiltrationLoss(site, 90, 0.15, 0.67, 5, 2, 18), 0);
}
