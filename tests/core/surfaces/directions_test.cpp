/*
 * Checks the eight compass directions both ways, from name to code and azimuth and from code back
 * to name.
 */
#include <gtest/gtest.h>

#include "surfaces/directions.h"

using namespace qinglan;

TEST(Directions, CodeAndAzimuthOfEachName) {
    struct Case { const char* name; int code; double azimuth; };
    // Azimuth is 0 at south, positive towards east and negative towards west; north is 180, not
    // -180.
    for (auto [name, code, azimuth] : {Case{"南", 1, 0}, Case{"西南", 2, -45}, Case{"西", 3, -90}, Case{"西北", 4, -135},
                                       Case{"北", 5, 180}, Case{"东北", 6, 135}, Case{"东", 7, 90}, Case{"东南", 8, 45}}) {
        auto d = directionNamed(name);
        ASSERT_TRUE(d) << name;
        EXPECT_EQ(d->code, code) << name;
        EXPECT_EQ(azimuthOf(*d), azimuth) << name;
        EXPECT_EQ(directionOfCode(code)->name, name);
    }
    EXPECT_FALSE(directionNamed("上"));
    // Names are matched exactly, without trimming blanks.
    EXPECT_FALSE(directionNamed("南 "));
    EXPECT_FALSE(directionOfCode(0));
    EXPECT_FALSE(directionOfCode(9));
}
