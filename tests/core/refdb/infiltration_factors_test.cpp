/*
 * Tests saving, loading and deleting a city's eight infiltration factors, one for each wind
 * direction. A save looks the city up in the climate table first, so the fixture puts two cities
 * there, and then appends or changes the city's row in the infiltration table. Messages and
 * questions are read back from RecordingReporter.
 */
#include <gtest/gtest.h>

#include "base/recording_reporter.h"
#include "refdb/infiltration/infiltration_factors.h"
#include "store/catalogue.h"
#include "store/table.h"
#include "support/temp_dir.h"

using namespace qinglan;

namespace {

// typed is a complete valid set; a test changes one entry of it, so a refusal can be traced to
// that entry.
struct InfiltrationFactorsTest : ::testing::Test {
    qinglan::testing::TempDataDir data;
    RecordingReporter report;
    InfiltrationFiles files{data / qinglan::files::climate, data / qinglan::files::infiltration};
    std::map<std::string, std::string> typed{{"N", "0.3"}, {"NE", "0.35"}, {"E", "0.5"}, {"SE", "0.7"},
                                             {"S", "1"},   {"SW", "0.8"},  {"W", "0.6"}, {"NW", "0.4"}};

    // Only the climate table is filled; the infiltration table has no rows until a test saves
    // some.
    InfiltrationFactorsTest() {
        Table climate(files.climate, schemas::wea());
        for (const char* city : {"哈尔滨", "乌鲁木齐"}) {
            Row row = climate.newRow();
            row.set("Province", std::string("省")).set("City", std::string(city));
            climate.append(row);
        }
    }
    std::vector<Row> stored() const { return Table(files.infiltration, schemas::n_wind()).rows(); }
};

}  // namespace

TEST_F(InfiltrationFactorsTest, RefusedInputStoresNothing) {
    struct Case {
        std::string city, field, text, message;
    };
    // The first two cases carry valid factors and fail on the city alone. A blank and a negative
    // factor share one message, while "0,6" is neither and fails at conversion.
    for (const auto& c : {Case{"", "N", "0.3", "请输入城市名称！"},
                          Case{"齐齐哈尔", "N", "0.3", "没有该城市的气象参数,请添加！"},
                          Case{"哈尔滨", "NW", " ", "输入数据不能为负数或为空数！"},
                          Case{"哈尔滨", "SE", "-0.1", "输入数据不能为负数或为空数！"},
                          Case{"哈尔滨", "W", "0,6", "'0,6' 不是有效的数值。"}}) {
        report.entries.clear();
        auto refused = typed;
        refused[c.field] = c.text;
        EXPECT_FALSE(saveInfiltrationFactors(files, c.city, refused, report)) << c.message;
        EXPECT_EQ(report.errors(), std::vector<std::string>{c.message});
    }
    EXPECT_TRUE(stored().empty());
}

TEST_F(InfiltrationFactorsTest, SaveAppendsThenChangesTheCitysRowAndDeleteAsks) {
    ASSERT_TRUE(saveInfiltrationFactors(files, "哈尔滨", typed, report));
    // Zero is a valid factor; only values below it are refused. The second save must change the
    // existing row, so the count stays at 1.
    typed["N"] = "0";
    ASSERT_TRUE(saveInfiltrationFactors(files, "哈尔滨", typed, report));
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].real("N"), 0);
    EXPECT_EQ(stored()[0].real("NE"), 0.35);
    EXPECT_EQ(loadInfiltrationFactors(files.infiltration, "哈尔滨")->at("SW"), "0.8");
    EXPECT_EQ(loadInfiltrationFactors(files.infiltration, "乌鲁木齐"), std::nullopt);
    EXPECT_EQ(climateCityList(files.climate), (std::vector<std::string>{"哈尔滨", "乌鲁木齐"}));

    report.answer = false;
    EXPECT_FALSE(deleteInfiltrationFactors(files.infiltration, "哈尔滨", report));
    EXPECT_EQ(stored().size(), 1u);
    report.answer = true;
    EXPECT_TRUE(deleteInfiltrationFactors(files.infiltration, "哈尔滨", report));
    EXPECT_TRUE(stored().empty());
    // One question for the declined delete and one for the accepted one.
    EXPECT_EQ(report.questions().size(), 2u);
}
