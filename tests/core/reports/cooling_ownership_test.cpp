// The shared ACLoading belongs to a project only through the run identifier
// both carry: two projects whose rooms peak alike but differ in fresh air
// must never take each other's rows.
#include "reports/cooling_ownership.h"

#include <gtest/gtest.h>

#include "cooling/engine/cooling_run.h"
#include "core/cooling/engine_fixture.h"
#include "project/interchange.h"
#include "project/project_files.h"
#include "reports/cooling_results.h"
#include "reports/stored_cooling_results.h"
#include "base/recording_reporter.h"
#include "support/temp_dir.h"

namespace qinglan::testing {

namespace {

// One office with four people (FaceNo 6) and a south wall; `freshAir` is the
// room's fresh-air standard in m³ per person and hour, which moves only the
// fresh-air columns, never the peak without fresh air.
std::string office(int freshAir) {
    return R"({"system": {"Province": "北京", "City": "北京", "BuildingName": "楼", "TotalArea": 40,
                          "FloorHeight": 3, "FloorCount": 1, "SafetyFactor": 1},
               "surfaces": [
                 {"RoomNo": 1001, "FaceNo": 0, "RoomName": "办公室", "Width": 6, "Height": 3, "K": 5,
                  "K1": 26, "K2": 55, "K3": )" + std::to_string(freshAir) + R"(, "K4": 0},
                 {"RoomNo": 1001, "FaceNo": 1, "Width": 6, "Height": 3, "K": 0.62, "Direction": "南", "K4": 0,
                  "Type1": "Ⅲ"},
                 {"RoomNo": 1001, "FaceNo": 6, "Width": 4, "Height": 8, "K": 18, "K1": 0.93,
                  "Direction": "极轻劳动"}]})";
}

struct TwoProjects : ::testing::Test {
    TempDataDir data;
    TempDir work;
    RecordingReporter report;

    TwoProjects() {
        Table wea(data / files::climate, schemas::wea());
        wea.replaceAll({wea.newRow().set("Province", std::string("北京")).set("City", std::string("北京"))
                            .set("Bw", 39.48).set("Dj", 116.28).set("Txk", 35.0).set("Twx", 28.0).set("Txd", 30.6)
                            .set("Px", 1013.25)});
        writeCltdFiles(data.path());
    }

    ProjectContext project(const std::string& name, int freshAir) {
        ProjectContext context;
        context.dataDir = data.path();
        const auto file = work / (name + ".QTZ");
        EXPECT_TRUE(importProject(context, file, office(freshAir), report).ok());
        EXPECT_TRUE(openProject(context, file, report).ok());
        return context;
    }
    std::optional<RoomResults> cool(const ProjectContext& context) {
        PlaceChoice place;
        auto results = runCoolingCalculation(context, {}, place, report);
        EXPECT_TRUE(report.errors().empty()) << report.errors().front();
        return results;
    }
};

}  // namespace

TEST_F(TwoProjects, TheFirstNeverShowsTheSecondsResultsThoughTheirPeaksAgree) {
    const auto first = project("a", 30), second = project("b", 60);
    const auto own = cool(first);
    ASSERT_TRUE(own);
    ASSERT_TRUE(storedCoolingResults(first));
    const auto other = cool(second);
    ASSERT_TRUE(other);
    // The old match by rooms and peaks could not tell them apart.
    ASSERT_EQ(own->rooms.size(), 1u);
    ASSERT_DOUBLE_EQ(own->rooms[0].Peak, other->rooms[0].Peak);
    ASSERT_NE(own->rows[0].real("LoadMax_fresh"), other->rows[0].real("LoadMax_fresh"));

    EXPECT_FALSE(storedCoolingResults(first));  // the dialog then says 本工程尚未计算
    EXPECT_FALSE(coolingResultsBelongTo(first));
    report.entries.clear();
    EXPECT_FALSE(readOwnCoolingResults(first, report));
    EXPECT_EQ(report.errors(), std::vector<std::string>{foreignCoolingResults});
    ASSERT_TRUE(storedCoolingResults(second));
    EXPECT_DOUBLE_EQ(storedCoolingResults(second)->rows[0].real("LoadMax_fresh"),
                     other->rows[0].real("LoadMax_fresh"));
}

// A Save As copy carries the run record with the files: the two hold the same results.
TEST_F(TwoProjects, ACopyOwnsTheResultsItWasCopiedWithUntilEitherIsCooledAgain) {
    auto first = project("a", 30);
    ASSERT_TRUE(cool(first));
    auto copy = first;
    ASSERT_TRUE(saveProjectAs(copy, work / "c.QTZ", report).ok());
    EXPECT_TRUE(storedCoolingResults(copy));
    ASSERT_TRUE(cool(first));
    EXPECT_FALSE(storedCoolingResults(copy));
    EXPECT_TRUE(storedCoolingResults(first));
}

}  // namespace qinglan::testing
