#include <gtest/gtest.h>

#include "cooling/outdoor_temperature.h"

namespace qinglan {
namespace {

TEST(OutdoorTemperatures, DailyRangeAroundTheMean) {
    auto t = outdoorTemperatures(35, 30.6);
    EXPECT_DOUBLE_EQ(t[13], 35.0);           // hour 14, the warmest
    EXPECT_NEAR(t[4], 26.6, 0.05);           // hour 5, the coolest
    EXPECT_DOUBLE_EQ(t[19], 30.6);           // hour 20 sits on the mean
    EXPECT_DOUBLE_EQ(t[23], t[6]);           // hours 24 and 7 share a coefficient
}

TEST(OutdoorTemperatures, NoRangeGivesTheMeanAllDay) {
    for (double v : outdoorTemperatures(28, 28)) EXPECT_DOUBLE_EQ(v, 28);
}

}  // namespace
}  // namespace qinglan
