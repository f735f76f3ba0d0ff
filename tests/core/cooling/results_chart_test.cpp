/*
 * Tests the chart of hourly loads from the stored room results to the text on its bars.
 * showHourlyLoads adds up the chosen rooms in kW and stores the bars, which storedHourlyLoads
 * reads back; a refused choice returns nothing, reports an error and leaves the stored bars alone.
 * Title, bar labels and axis scale are checked separately, without any project files.
 */
#include <gtest/gtest.h>

#include "base/recording_reporter.h"
#include "cooling/results/hourly_chart.h"
#include "cooling/results/room_record.h"
#include "store/catalogue.h"
#include "support/temp_dir.h"

using namespace qinglan;
using qinglan::testing::TempDataDir;

namespace {

struct Chart : ::testing::Test {
    TempDataDir data;
    ProjectContext context;
    RecordingReporter report;

    Chart() {
        context.dataDir = data.path();
        context.paths = ProjectPaths::fromBase(data / "p");
        std::vector<RoomRecord> rooms;
        // The numbers lie on the edges of floors, a floor being the thousands of the room number:
        // 1999 and 4000 are the nearest rooms outside floors 2 to 3.
        for (int32_t no : {1001, 1999, 2000, 3999, 4000}) {
            RoomRecord r;
            r.RoomNo = no;
            // Each room's load is its own number, so a sum tells which rooms went into it.
            r.Total.fill(no);
            r.FreshAirLoad.fill(1e6);  // never in the chart
            rooms.push_back(r);
        }
        // One hour that differs from the rest reveals bars stored in the wrong order; index 13 is
        // hour 14.
        rooms[0].Total[13] = 12345;
        writeRoomRecords(context.paths.rom, rooms);
    }

    // The texts go into the floor boxes for a floor range and into the room boxes otherwise. The
    // unused pair stays empty.
    std::optional<HourlySeries> show(ChartRange range, std::string from = "", std::string to = "") {
        ChartChoice c;
        c.range = range;
        (range == ChartRange::Floors ? c.floorFrom : c.roomFrom) = from;
        (range == ChartRange::Floors ? c.floorTo : c.roomTo) = to;
        return showHourlyLoads(context, c, report);
    }
};

}  // namespace

// Both ends of a range are included, and spaces around a number are ignored. Floors 2 to 3 give
// (2000 + 3999) / 1000 = 5.999 kW.
TEST_F(Chart, RangesSelectRoomsByNumberOrByWholeFloors) {
    struct Case {
        ChartRange range;
        std::string from, to;
        double hourOne;  // kW
    };
    const Case cases[] = {
        {ChartRange::All, "", "", (1001 + 1999 + 2000 + 3999 + 4000) / 1000.0},
        {ChartRange::Floors, "2", "3", (2000 + 3999) / 1000.0},
        {ChartRange::Rooms, "1001", "1001", 1.001},
        {ChartRange::Rooms, " 1999 ", "2000", (1999 + 2000) / 1000.0},
    };
    for (const auto& c : cases) {
        auto sums = show(c.range, c.from, c.to);
        ASSERT_TRUE(sums) << c.from << ".." << c.to;
        EXPECT_NEAR((*sums)[0], c.hourOne, 1e-12) << c.from << ".." << c.to;
    }
    EXPECT_TRUE(report.entries.empty());
}

TEST_F(Chart, AC_analyseHoldsTheTwentyFourBarsInHourOrder) {
    ASSERT_TRUE(show(ChartRange::Rooms, "1001", "1001"));
    auto bars = storedHourlyLoads(context);
    ASSERT_EQ(bars.size(), 24u);
    for (int h = 1; h <= 24; ++h) EXPECT_EQ(bars[h - 1].first, h);
    EXPECT_DOUBLE_EQ(bars[13].second, 12.345);
    EXPECT_DOUBLE_EQ(bars[0].second, 1.001);
}

// Each of the five refusals gives one message, in the order of the calls. A reversed range such as
// 3 to 2 simply matches no room and gets the same message as 5000 to 6000.
TEST_F(Chart, EmptyOrBadBoxesOrNoRoomInTheRangeAreReportedAndKeepThePreviousBars) {
    ASSERT_TRUE(show(ChartRange::All));
    const auto before = storedHourlyLoads(context);
    EXPECT_FALSE(show(ChartRange::Floors, "2", ""));
    EXPECT_FALSE(show(ChartRange::Rooms, "", "1001"));
    EXPECT_FALSE(show(ChartRange::Rooms, "1001", "10a"));
    EXPECT_FALSE(show(ChartRange::Floors, "3", "2"));
    EXPECT_FALSE(show(ChartRange::Rooms, "5000", "6000"));
    EXPECT_EQ(report.errors(), (std::vector<std::string>{"请输入楼层范围！", "请输入房间范围！", "'10a' 不是有效的整数。",
                                                         "所选范围内没有房间！", "所选范围内没有房间！"}));
    EXPECT_EQ(storedHourlyLoads(context), before);
}

TEST_F(Chart, NoRoomResultsYetIsReported) {
    std::filesystem::remove(context.paths.rom);
    EXPECT_FALSE(show(ChartRange::All));
    EXPECT_EQ(report.errors().size(), 1u);
}

// Only the boxes of the chosen range reach the title: for the whole building the filled boxes are
// ignored, and the spaces around 1001 are dropped.
TEST(ChartTitle, NamesTheRangeShown) {
    struct Case {
        ChartChoice choice;
        const char* title;
    };
    for (const auto& [choice, title] :
         {Case{{ChartRange::All, "1", "2", "3", "4"}, "逐时冷负荷（全部）"},
          Case{{ChartRange::Rooms, " 1001 ", "1005", "", ""}, "逐时冷负荷（房间 1001–1005）"},
          Case{{ChartRange::Floors, "", "", "2", "3"}, "逐时冷负荷（楼层 2–3）"}})
        EXPECT_EQ(chartTitle(choice), title);
}

// Rounding comes before grouping, so 999.96 becomes 1,000 with its separator, and a decimal of
// zero is left out.
TEST(BarValueFormat, GroupsThousandsAndShowsAtMostOneDecimal) {
    struct Case {
        double value;
        const char* text;
    };
    for (auto [value, text] : {Case{12.345, "12.3"}, Case{0, "0"}, Case{1234.56, "1,234.6"}, Case{1234567, "1,234,567"},
                               Case{999.96, "1,000"}, Case{-2500.5, "-2,500.5"}, Case{0.04, "0"}})
        EXPECT_EQ(formatBarValue(value), text) << value;
}

// The step is a fifth of the span rounded up to 1, 2 or 5 times a power of ten. Both ends then
// move outwards to whole steps, so -1.2 with a step of 1 starts at -2, while a lowest value above
// zero still starts at 0.
TEST(ChartScaleTest, RoundStepsOfOneTwoOrFiveFromZeroOrBelow) {
    struct Case {
        double lowest, highest;
        ChartScale scale;
    };
    const Case cases[] = {
        {0.5, 2.15, {0, 2.5, 0.5}},     // a room's 2.15 kW peak: 0, 0.5 … 2.5 (span 2.15 / 5 = 0.43)
        {14.6, 33.15, {0, 40, 10}},     // the building's day: 33.15 / 5 = 6.63 → 10
        {-1.2, 3.0, {-2, 3, 1}},        // a negative bar: 4.2 / 5 = 0.84 → 1
        {0, 0, {0, 0.2, 0.2}},          // nothing yet: a span of 1
        {0, 0.03, {0, 0.1, 0.1}},       // never finer than the labels' one decimal
    };
    for (const auto& c : cases) {
        const auto s = chartScale(c.lowest, c.highest);
        EXPECT_NEAR(s.first, c.scale.first, 1e-12) << c.highest;
        EXPECT_NEAR(s.last, c.scale.last, 1e-12) << c.highest;
        EXPECT_NEAR(s.step, c.scale.step, 1e-12) << c.highest;
    }
}
