#include "reports/load_breakdown.h"

#include <gtest/gtest.h>

#include "base/recording_reporter.h"
#include "cooling/results/room_pass.h"
#include "report_fixture.h"
#include "support/committed_results.h"

namespace qinglan::testing {

namespace {

FaceRecord face(int32_t room, int32_t kind, double everyHour) {
    FaceRecord f;
    f.RoomNo = room;
    f.FaceNo = kind;
    f.Load.fill(everyHour);
    return f;
}

struct Breakdown : ::testing::Test {
    std::vector<FaceRecord> faces;
    std::vector<RoomRecord> rooms;
    RecordingReporter report;

    Breakdown() {
        // 1001: a wall of 100 W (300 W at 15 h), people of 200 W at 15 h with
        // 50 W of fresh air then; 1002: an internal wall of -10 W all day.
        faces.push_back(face(1001, 1, 100));
        faces.back().Load[14] = 300;
        faces.push_back(face(1002, 4, -10));
        faces.push_back(face(1001, 6, 0));
        faces.back().Load[14] = 200;
        faces.back().FreshAirLoad[14] = 50;
        rooms = sumRooms(faces);
    }
    std::vector<const RoomRecord*> all() const { return {&rooms[0], &rooms[1]}; }
};

TEST_F(Breakdown, EachRoomAtItsPeakHourAndTheBuildingAtItsLargestHourlySum) {
    auto b = breakDownLoads(all(), faces, report);
    ASSERT_TRUE(b);
    const auto& office = b->rooms[0];
    EXPECT_EQ(office.hour, 15);
    EXPECT_DOUBLE_EQ(office.bySource[0], 300);  // 外墙
    EXPECT_DOUBLE_EQ(office.bySource[5], 200);  // 人员
    EXPECT_DOUBLE_EQ(office.total(), rooms[0].Peak);
    EXPECT_DOUBLE_EQ(office.percent(0), 60);
    EXPECT_DOUBLE_EQ(office.percent(5), 40);
    EXPECT_DOUBLE_EQ(office.freshAir, 50);

    // Never above 0: split at hour 1, where its load is -10 W.
    const auto& cold = b->rooms[1];
    EXPECT_EQ(cold.hour, 1);
    EXPECT_DOUBLE_EQ(cold.bySource[3], -10);
    EXPECT_DOUBLE_EQ(cold.percent(3), 100);

    // The two rooms sum to 490 W at 15 h and 90 W at every other hour.
    EXPECT_EQ(b->building.hour, 15);
    EXPECT_DOUBLE_EQ(b->building.total(), 490);
    EXPECT_DOUBLE_EQ(b->building.bySource[3], -10);
    EXPECT_DOUBLE_EQ(b->building.freshAir, 50);
}

TEST_F(Breakdown, SurfaceRecordsOfAnotherRunAreRefused) {
    faces.pop_back();
    EXPECT_FALSE(breakDownLoads(all(), faces, report));
    EXPECT_EQ(report.errors(), std::vector<std::string>{incompleteCoolingResults});
}

struct StackedChart : ReportProject {
    StackedChart() {
        std::vector<FaceRecord> faces{face(1001, 1, 100), face(1001, 7, 50), face(2001, 1, 200)};
        faces[0].Load[14] = 300;
        commitResults(context, sumRooms(faces), {}, faces);
    }
    ChartChoice floors(const char* from, const char* to) { return {ChartRange::Floors, "", "", from, to}; }
};

TEST_F(StackedChart, HourlyKilowattsByKindOverTheRange) {
    auto all = hourlyLoadsBySource(context, {}, report);
    ASSERT_TRUE(all);
    EXPECT_DOUBLE_EQ((*all)[0][0], 0.3);    // walls of both rooms at 1 h
    EXPECT_DOUBLE_EQ((*all)[0][14], 0.5);   // 300 W + 200 W at 15 h
    EXPECT_DOUBLE_EQ((*all)[6][0], 0.05);   // lighting
    auto first = hourlyLoadsBySource(context, floors("1", "1"), report);
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ((*first)[0][0], 0.1);
    EXPECT_FALSE(hourlyLoadsBySource(context, floors("3", "4"), report));
    EXPECT_EQ(report.errors(), std::vector<std::string>{noRoomsInRange});
}

TEST_F(StackedChart, SurfaceRecordsOfAnotherRunAreRefused) {
    writeFaceRecords(context.paths.fac, {face(1001, 1, 100)});
    EXPECT_FALSE(hourlyLoadsBySource(context, {}, report));
    EXPECT_EQ(report.errors(), std::vector<std::string>{incompleteCoolingResults});
}

}  // namespace

}  // namespace qinglan::testing
