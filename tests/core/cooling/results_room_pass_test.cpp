/*
 * Feeds hand-made hourly face records through sumRooms and checks the room totals, then carries
 * such rooms on into coolingResultRow and summariseBuilding. Loads are constant except at a few
 * hours, so an expected peak can be read straight off the series. Arrays count from 0 and reported
 * hours from 1, so index 13 is hour 14. The tests share no state, only the two small builders
 * below.
 */
#include <gtest/gtest.h>

#include "cooling/results/building_summary.h"
#include "cooling/results/room_pass.h"

using namespace qinglan;

namespace {

// The defaults of 26 °C and 20 m² serve tests where neither matters. Fields not set here keep what
// FaceRecord gives them, and callers overwrite them for rows that carry people or fresh air.
FaceRecord face(int32_t room, HourlySeries load, double roomT = 26, double area = 20) {
    FaceRecord f;
    f.RoomNo = room;
    f.FaceNo = 1;
    f.RoomName = "房间" + std::to_string(room);
    f.RoomArea = area;
    f.RoomT = roomT;
    f.RoomRH = 60;
    f.Load = load;
    return f;
}

HourlySeries constant(double v) {
    HourlySeries s;
    s.fill(v);
    return s;
}

}  // namespace

TEST(RoomPass, InterleavedRowsGiveOneRoomEachInOrderOfFirstAppearance) {
    auto rooms = sumRooms({face(1001, constant(100)), face(1002, constant(10)), face(1001, constant(50))});
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0].RoomNo, 1001);
    EXPECT_EQ(rooms[0].Total[0], 150);
    EXPECT_EQ(rooms[1].RoomNo, 1002);
    EXPECT_EQ(rooms[1].Total[23], 10);
    EXPECT_TRUE(sumRooms({}).empty());
}

TEST(RoomPass, PeakIsStrictSoTheEarliestOfEqualMaximaWins) {
    HourlySeries t = constant(500);
    t[13] = 1000;  // hour 14
    t[14] = 1000;  // hour 15
    auto rooms = sumRooms({face(1001, t)});
    EXPECT_EQ(rooms[0].PeakHour, 14);
    EXPECT_EQ(rooms[0].Peak, 1000);
}

TEST(RoomPass, ARoomNeverAboveZeroPeaksAtZeroInHourOne) {
    HourlySeries t = constant(-20);
    // The maximum starts from 0 at hour 1 and only a larger total replaces it, so neither the -20
    // hours nor this 0 at index 5 moves the peak to hour 6.
    t[5] = 0;
    auto rooms = sumRooms({face(1001, t)});
    EXPECT_EQ(rooms[0].Peak, 0);
    EXPECT_EQ(rooms[0].PeakHour, 1);
    EXPECT_EQ(rooms[0].PeakWithFreshAir, 0);
}

TEST(RoomPass, PeakWithFreshAirIsTakenAtTheHourOfTheLargestTotal) {
    HourlySeries t = constant(0);
    t[9] = 1000;  // hour 10: largest T
    t[14] = 900;  // hour 15: largest T + F
    FaceRecord people = face(1001, constant(0));
    people.FaceNo = 6;
    people.FreshAirLoad = constant(0);
    people.FreshAirLoad[9] = 100;
    people.FreshAirLoad[14] = 500;
    people.FreshAir = 120;
    FaceRecord morePeople = people;
    morePeople.FreshAir = 30;

    // The two people rows add 200 at hour 10 and 1000 at hour 15. The result is 1000 + 200 = 1200
    // and not the larger 900 + 1000 = 1900, because the hour is chosen before fresh air is added.
    auto rooms = sumRooms({face(1001, t), people, morePeople});
    EXPECT_EQ(rooms[0].PeakHour, 10);
    EXPECT_EQ(rooms[0].PeakWithFreshAir, 1200);
    EXPECT_EQ(rooms[0].FreshAir, 150);           // both people rows
    EXPECT_EQ(rooms[0].FreshAirLoad[14], 1000);  // both fresh-air series
}

TEST(ResultRow, LatentLoadUsesEachRoomsOwnDesignTemperature) {
    HourlySeries tOut = constant(35);
    for (double roomT : {24.0, 26.0}) {
        FaceRecord people = face(1001, constant(2000), roomT);
        people.FreshAir = 100;
        people.LatentHeat = 300;
        people.FreshAirLoad = constant(800);
        RoomRecord room = sumRooms({people})[0];
        Row row = coolingResultRow(room, tOut);
        // At 26 °C this is 9 × 1.01 × 100 × 1000 / 3600 × 1.2 = 303, which leaves a latent load of
        // 1100 − 303 = 797. At 24 °C it is about 370.3 and leaves about 729.7.
        const double sensibleFreshAir = (35 - roomT) * 1.01 * 100 * 1000 / 3600 * 1.2;
        EXPECT_DOUBLE_EQ(row.real("LatentLoad"), 300 + 800 - sensibleFreshAir) << roomT;
        EXPECT_DOUBLE_EQ(row.real("SensibleLoad"), 2800 - row.real("LatentLoad")) << roomT;
        EXPECT_EQ(row.real("LoadAir"), 800);
        EXPECT_EQ(row.real("LoadMax_fresh"), 2800);
        EXPECT_EQ(row.real("LoadperM"), 100);
        EXPECT_EQ(row.real("LoadPerM_fresh"), 140);
        EXPECT_EQ(row.real("LoadMaxTime"), 1);
    }
}

TEST(ResultRow, RoomWithoutAreaHasNoLoadPerSquareMetreAndBigRoomNumbersStayWhole) {
    // 33001 is past 32767, the top of a signed 16-bit integer, and the zero area must give 0 per
    // square metre instead of a division by zero.
    RoomRecord room = sumRooms({face(33001, constant(500), 26, 0)})[0];
    Row row = coolingResultRow(room, constant(30));
    EXPECT_EQ(row.integer("RoomNo"), 33001);
    EXPECT_EQ(row.real("LoadperM"), 0);
    EXPECT_EQ(row.real("LoadPerM_fresh"), 0);
}

TEST(BuildingSummary, BuildingMaximumIsOfTheSummedHoursNotTheSumOfPeaks) {
    HourlySeries a = constant(0), b = constant(0);
    a[9] = 3000;   // room a peaks at hour 10
    b[14] = 2000;  // room b peaks at hour 15
    b[9] = 500;
    auto rooms = sumRooms({face(1001, a, 26, 40), face(1002, b, 26, 60)});
    // Hour 10 sums to 3000 + 500 = 3500 and hour 15 to 2000, while the rooms' own peaks add up to
    // 5000. The texts show loads divided by 1000, but the load per area stays undivided: 3500 /
    // 100 = 35.0. The name is cut after 20 characters, not bytes, so no multi-byte character is
    // split.
    auto s = summariseBuilding("一座名字很长很长的办公大楼，共有二十个以上的字符", 1234.4, rooms);
    EXPECT_EQ(s.HourlyMaximum, 3500);
    EXPECT_EQ(s.SumOfRoomMaxima, 5000);
    EXPECT_EQ(s.AirConditionedArea, 100);
    auto t = summaryTexts(s);
    EXPECT_EQ(t.buildingName, "一座名字很长很长的办公大楼，共有二十个以");
    EXPECT_EQ(t.totalArea, "1234");
    EXPECT_EQ(t.airConditionedArea, "100");
    EXPECT_EQ(t.hourlyMaximum, "3.50");
    EXPECT_EQ(t.sumOfRoomMaxima, "5.00");
    EXPECT_EQ(t.loadPerArea, "35.0");

    auto noArea = summaryTexts(summariseBuilding("", 0, sumRooms({face(1001, a, 26, 0)})));
    EXPECT_EQ(noArea.loadPerArea, "0");
}
