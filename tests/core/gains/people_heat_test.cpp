/*
 * Checks the heat and moisture PeopleHeat returns for an activity and a room temperature, and its
 * refusal of activities just outside 1 to 5.
 */
#include <gtest/gtest.h>

#include "gains/people_heat.h"

using namespace qinglan;

TEST(PeopleHeat, RoomTemperatureRoundsHalvesToEvenWithinTheTable) {
    struct Case { int activity; double t, sensible, latent, moisture; };
    // Halves go to the even degree, so 25.5 and 26.5 both read the 26 °C entry, while 26.51 reads
    // 27. Rounding halves upwards would give 52 instead of 57 at 26.5.
    for (auto [activity, t, sensible, latent, moisture] :
         {Case{1, 26.5, 57, 51, 68}, Case{1, 25.5, 57, 51, 68}, Case{1, 26.51, 52, 56, 75},
          Case{3, 17, 104, 69, 134}, Case{3, 31, 56, 115, 203}, Case{2, 24.4, 70, 64, 96},
          Case{5, 20, 169, 238, 356}, Case{4, 28, 60, 175, 260}}) {
        auto p = PeopleHeat(activity, t);
        ASSERT_TRUE(p.ok());
        EXPECT_EQ(p->sensible, sensible) << activity << " at " << t;
        EXPECT_EQ(p->latent, latent) << activity << " at " << t;
        EXPECT_EQ(p->moisture, moisture) << activity << " at " << t;
    }
}

TEST(PeopleHeat, RefusesUnknownActivity) {
    EXPECT_FALSE(PeopleHeat(0, 26).ok());
    EXPECT_FALSE(PeopleHeat(6, 26).ok());
}
