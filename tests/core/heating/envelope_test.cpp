/*
 * Checks the rules that relate walls and windows of one room: the net wall area, the
 * window-to-wall addition and whether external walls face two sides. Inputs are turned into table
 * rows, gathered in an index, and turned back into inputs for the function under test.
 */
#include <gtest/gtest.h>

#include "heating/envelope_losses.h"

using namespace qinglan;

namespace {

SurfaceRow wall(const char* dir, double w, double h, double area = 0) {
    WallInput wall;
    wall.width = w, wall.height = h, wall.direction = dir, wall.areaOverride = area;
    return rowOf(1001, wall);
}

SurfaceRow window(const char* dir, double w, double h, double count) {
    WindowInput window;
    window.width = w, window.height = h, window.direction = dir, window.count = count;
    return rowOf(1001, window);
}

WallInput asWall(const SurfaceRow& row) { return inputOf<WallInput>(row); }
WindowInput asWindow(const SurfaceRow& row) { return inputOf<WindowInput>(row); }

}  // namespace

TEST(NetWallArea, LessTheWindowsOfTheSameDirection) {
    std::vector<SurfaceRow> rows = {wall("南", 10, 3), wall("南", 5, 3), window("南", 1.5, 1.2, 2),
                                 window("北", 1, 1, 1), wall("北", 4, 3, 20)};
    SurfaceIndex index(rows);
    // 10 × 3 = 30 m² less 2 × 1.5 × 1.2 = 3.6 m² of south windows; the north window does not
    // count.
    EXPECT_NEAR(netWallArea(1001, asWall(rows[0]), index), 26.4, 1e-12);
    EXPECT_NEAR(netWallArea(1001, asWall(rows[1]), index), 11.4, 1e-12);  // each south wall loses the south windows
    // 20 - 1 = 19; the wall's own 4 × 3 = 12 m² is ignored.
    EXPECT_NEAR(netWallArea(1001, asWall(rows[4]), index), 19, 1e-12);    // the override is the gross area
}

TEST(WindowToWallAddition, StaysOnlyWhenTheWindowsCoverAtLeastTheRestOfEveryWall) {
    struct Case { double wallHeight; double wallArea; bool keeps; };
    // The windows cover 6 m². A 12 m² wall leaves 6, so the addition stays; a 14 m² wall leaves 8,
    // so it goes. In the last two cases only one of width × height and K4 is 14, and that is
    // enough to lose it.
    for (auto [h, area, keeps] : {Case{3, 0, true}, Case{3.5, 0, false}, Case{3, 14, false}, Case{3.5, 12, false}}) {
        std::vector<SurfaceRow> rows = {wall("南", 4, h, area), window("南", 2, 1.5, 2)};
        SurfaceIndex index(rows);
        EXPECT_EQ(keepsWindowToWallAddition(1001, asWindow(rows[1]), index), keeps) << "wall 4 m x " << h << " m, K4 " << area;
    }
    // The 14 m² north wall would end the addition if walls of other directions counted.
    std::vector<SurfaceRow> alone = {wall("北", 4, 3.5), window("南", 2, 1.5, 2)};
    EXPECT_TRUE(keepsWindowToWallAddition(1001, asWindow(alone[1]), SurfaceIndex(alone)));
}

TEST(TwoExternalWalls, CountsDistinctDirectionNames) {
    // Two south walls are one side, and 上 does not add a second.
    std::vector<SurfaceRow> one = {wall("南", 4, 3), wall("南", 4, 3), wall("上", 4, 3)};
    EXPECT_FALSE(SurfaceIndex(one).hasExternalWallsOnTwoSides(1001));
    std::vector<SurfaceRow> two = {wall("南", 4, 3), wall("东", 4, 3)};
    EXPECT_TRUE(SurfaceIndex(two).hasExternalWallsOnTwoSides(1001));
}
