// The results a calculation dialog shows on opening: ACLoading counts as the
// project's only when it holds the rows of the project's own run, and comes
// with the summary.
#include <gtest/gtest.h>

#include "base/recording_reporter.h"
#include "params/system_record.h"
#include "project/project_files.h"
#include "reports/stored_cooling_results.h"
#include "store/catalogue.h"
#include "store/schema.h"
#include "support/committed_results.h"
#include "support/temp_dir.h"

using namespace qinglan;
using qinglan::testing::TempDataDir;
using qinglan::testing::TempDir;

namespace {

// A room whose hourly total is `base` W at every hour but `peak` W at `hour`.
RoomRecord room(int32_t number, double area, double base, double peak, int hour, double fresh) {
    RoomRecord r;
    r.RoomNo = number;
    r.RoomArea = area;
    r.Total.fill(base);
    r.Total[size_t(hour - 1)] = peak;
    r.Peak = peak;
    r.PeakHour = hour;
    r.PeakWithFreshAir = peak + fresh;
    return r;
}

Row loadingRow(const RoomRecord& r) {
    Row row(schemas::ACLoading());
    row.set("RoomNo", int64_t{r.RoomNo})
        .set("RoomArea", r.RoomArea)
        .set("LoadMax", r.Peak)
        .set("LoadMaxTime", double(r.PeakHour))
        .set("LoadMax_fresh", r.PeakWithFreshAir);
    return row;
}

const RoomRecord office = room(1001, 38.9, 1000, 2000, 14, 900);
const RoomRecord meeting = room(1002, 51.8, 500, 3000, 15, 4900);

}  // namespace

struct StoredResults : ::testing::Test {
    TempDataDir data;
    TempDir work;
    ProjectContext context;
    RecordingReporter report;

    StoredResults() {
        context.dataDir = data.path();
        if (!newProject(context, work / "p.QTZ", report).ok()) throw std::runtime_error("no project");
        auto sys = SystemRecord::read(context.paths.sys);
        sys.BuildingName = "示例楼";
        sys.TotalArea = 120;
        sys.write(context.paths.sys);
    }
    void storeLoading(const std::vector<RoomRecord>& rooms) {
        std::vector<Row> rows;
        for (const auto& r : rooms) rows.push_back(loadingRow(r));
        Table(context.data(files::coolingResults), schemas::ACLoading()).replaceAll(rows);
    }
};

TEST_F(StoredResults, TheProjectsOwnResultsComeWithTheirSummary) {
    qinglan::testing::commitResults(context, {office, meeting}, {loadingRow(office), loadingRow(meeting)});
    auto stored = storedCoolingResults(context);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->rows.size(), 2u);
    EXPECT_EQ(stored->summary.BuildingName, "示例楼");
    EXPECT_DOUBLE_EQ(stored->summary.TotalArea, 120);
    EXPECT_DOUBLE_EQ(stored->summary.AirConditionedArea, 38.9 + 51.8);
    // Hour 14: 2000 + 500, hour 15: 1000 + 3000, any other hour 1000 + 500.
    EXPECT_DOUBLE_EQ(stored->summary.HourlyMaximum, 4000);
    EXPECT_DOUBLE_EQ(stored->summary.SumOfRoomMaxima, 5000);
}

TEST_F(StoredResults, AnotherProjectsRowsOrNoRunShowNothing) {
    storeLoading({office, meeting});
    EXPECT_FALSE(hasCoolingResults(context));  // the template's rom.dat holds no room
    EXPECT_FALSE(storedCoolingResults(context));

    writeRoomRecords(context.paths.rom, {office});
    EXPECT_TRUE(hasCoolingResults(context));
    EXPECT_FALSE(storedCoolingResults(context));  // ACLoading holds a project of two rooms
}
