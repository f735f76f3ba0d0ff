/*
 * Runs the whole cooling calculation on rooms made of walls, roofs, windows and internal walls and
 * compares the saved face records with products worked out by hand. Each test adds its rows
 * through the fixture, calls run(), which stores them and calculates, and reads the results with
 * faces(). The fixture's tables hold the same temperature at every hour, so an outer wall or roof
 * has one load per square metre and the net area decides the rest.
 */
#include "engine_fixture.h"

using namespace qinglan;
using namespace qinglan::testing;

namespace {

// 1.0 × ((36 + 1.5) × 0.97 × 1 − 26): a medium-coloured wall at αw 18.6, K 1, room 26 °C.
constexpr double wallPerM2 = 10.375;
// (40 + 1.5) × 0.94 − 26: the medium-coloured roof.
constexpr double roofPerM2 = 13.01;

// Each window takes 1.5 × 1.2 = 1.8 m² off a wall; K1 is the number of windows.
void window(CoolingProject& p, int64_t roomNo, const std::string& direction, double count) {
    p.surface(roomNo, 2).set("Width", 1.5).set("Height", 1.2).set("K", 3.0).set("K1", count)
        .set("Direction", direction).set("Type1", std::string("单层钢窗")).set("Type2", std::string("无内遮阳"))
        .set("Type3", std::string("无外遮阳"));
}

}  // namespace

TEST_F(CoolingProject, WallNetAreaLosesTheWindowsOfItsOwnDirectionOnly) {
    room(1001);
    surface(1001, 1).set("Width", 10.0).set("Height", 3.0).set("K", 1.0).set("Direction", std::string("南"))
        .set("Type1", std::string("Ⅱ"));
    window(*this, 1001, "南", 2);
    window(*this, 1001, "北", 1);
    // An area override replaces width × height; the windows still come off.
    surface(1001, 1).set("Width", 2.0).set("Height", 2.0).set("K", 1.0).set("K4", 40.0)
        .set("Direction", std::string("南")).set("Type1", std::string("Ⅱ"));
    ASSERT_TRUE(run());

    auto f = faces();
    // The room row yields no face record; the four surfaces keep the order in which they were
    // added.
    ASSERT_EQ(f.size(), 4u);
    for (size_t h = 0; h < 24; ++h) {
        // 10 × 3 − 2 × 1.8 = 26.4 m². The second south wall loses the same two windows in full: 40
        // − 3.6 = 36.4 m².
        EXPECT_NEAR(f[0].Load[h], wallPerM2 * 26.4, 1e-9) << "hour " << h + 1;
        EXPECT_NEAR(f[3].Load[h], wallPerM2 * 36.4, 1e-9) << "hour " << h + 1;
    }
    EXPECT_TRUE(report.entries.size() == 1 && report.entries[0].kind == RecordingReporter::Entry::Busy);
}

TEST_F(CoolingProject, RoofNetAreaLosesEverySkylightWhateverItsLayers) {
    room(1001);
    surface(1001, 3).set("Width", 8.0).set("Height", 6.0).set("K", 1.0).set("Type1", std::string("Ⅲ"));
    // For a skylight K1 does not multiply the area: 48 − 1 × 1 = 47 m², not 46.
    surface(1001, 5).set("Width", 1.0).set("Height", 1.0).set("K", 3.0).set("K1", 2.0);
    ASSERT_TRUE(run());
    auto f = faces();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].FaceNo, 3);
    EXPECT_NEAR(f[0].Load[13], roofPerM2 * 47, 1e-9);
}

TEST_F(CoolingProject, InternalWallIsSteadyAndTheSafetyFactorScalesOnlyTheHourlyLoads) {
    setSys([](SystemRecord& s) { s.SafetyFactor = 1.1; });
    room(1001);
    // 4 × 3 × 2 × (30 − 26) = 96 W; a neighbour at 22 °C gives −96 W, which must not be clipped to
    // zero.
    surface(1001, 4).set("Width", 4.0).set("Height", 3.0).set("K", 2.0).set("K1", 30.0);
    surface(1001, 4).set("Width", 4.0).set("Height", 3.0).set("K", 2.0).set("K1", 22.0);
    surface(1001, 6).set("Width", 10.0).set("Height", 1.0).set("K", 24.0).set("K1", 1.0)
        .set("Direction", std::string("静坐"));
    ASSERT_TRUE(run());
    auto f = faces();
    for (size_t h = 0; h < 24; ++h) {
        EXPECT_NEAR(f[0].Load[h], 96 * 1.1, 1e-9);
        EXPECT_NEAR(f[1].Load[h], -96 * 1.1, 1e-9);  // a cooler neighbour
    }
    EXPECT_DOUBLE_EQ(f[2].Moisture, 68 * 10);  // not multiplied
    EXPECT_DOUBLE_EQ(f[2].LatentHeat, 51 * 10);
    EXPECT_DOUBLE_EQ(f[2].FreshAir, 300);
}

TEST_F(CoolingProject, RoomValuesComeFromTheRoomRowAndItsAreaFromWidthTimesLengthWithoutOverride) {
    // An area of 0 means no override, so width × length, 4 × 5, gives 20 m²; the height plays no
    // part.
    room(1001, 24, 55, 30, 0);  // 4 m wide, 5 m long
    // A neighbour as warm as the room adds no load; the surface is there to produce a record
    // carrying the room's values.
    surface(1001, 4).set("Width", 1.0).set("Height", 1.0).set("K", 1.0).set("K1", 24.0);
    ASSERT_TRUE(run());
    auto f = faces();
    EXPECT_EQ(f[0].RoomNo, 1001);
    EXPECT_EQ(f[0].RoomName, "房间1001");
    EXPECT_EQ(f[0].RoomArea, 20);
    EXPECT_EQ(f[0].RoomT, 24);
    EXPECT_EQ(f[0].RoomRH, 55);
}
