/*
 * Exercises the climate city functions against real table files in a temporary data directory. The
 * fixture stores three cities; a test then lists, loads, saves or deletes through the functions
 * under test and reopens the tables to see what was stored. Saving a city that is new also reaches
 * the infiltration table, so both paths travel together in ClimateFiles. Refusals are judged by
 * the messages RecordingReporter collected, which is why loops clear its entries before each case,
 * and report.answer is the reply given to a confirmation question.
 */
#include <gtest/gtest.h>

#include "base/recording_reporter.h"
#include "refdb/climate/climate_table.h"
#include "store/catalogue.h"
#include "store/table.h"
#include "support/temp_dir.h"

using namespace qinglan;

namespace {

// files is built from data, and members are initialised in declaration order, so data has to stay
// declared first.
struct ClimateTableTest : ::testing::Test {
    qinglan::testing::TempDataDir data;
    RecordingReporter report;
    ClimateFiles files{data / files::climate, data / files::infiltration};

    ClimateTableTest() {
        // 浙江 comes twice with 江苏 between, so a list that merely dropped adjacent repeats would
        // show 浙江 twice. The row counts expected below start from these three rows.
        for (auto [province, city] : {std::pair{"浙江", "杭州"}, {"江苏", "南京"}, {"浙江", "宁波"}}) {
            ClimateTexts row = beijingLike();
            row.Province = province;
            row.City = city;
            store(row);
        }
    }

    // Every box filled, winter temperatures negative.
    static ClimateTexts beijingLike() {
        ClimateTexts t{"北京", "北京", {}};
        for (auto field : climateBoxOrder()) t.values[std::string(field)] = "1";
        t.values["Bw"] = "39.48";
        t.values["Tdn"] = "-7.6";
        t.values["Tdk"] = "-9.9";
        return t;
    }

    // Writes through Table instead of saveClimateRow, so the starting rows do not depend on the
    // function under test and the infiltration table gains no rows. std::stod throws on an empty
    // text, so each value passed here must be filled.
    void store(const ClimateTexts& t) {
        Table table(files.climate, schemas::wea());
        Row row = table.newRow();
        row.set("Province", t.Province).set("City", t.City);
        for (const auto& [field, text] : t.values) row.set(field, std::stod(text));
        table.append(row);
    }

    // Opens the table anew on each call, so a test sees the state after the last save or delete.
    std::vector<Row> climateRows() const { return Table(files.climate, schemas::wea()).rows(); }
    std::vector<Row> windRows() const { return Table(files.infiltration, schemas::n_wind()).rows(); }
};

}  // namespace

TEST_F(ClimateTableTest, ProvincesOnceInOrderOfFirstOccurrenceAndCitiesOfOneProvince) {
    EXPECT_EQ(climateProvinces(files.climate), (std::vector<std::string>{"浙江", "江苏"}));
    EXPECT_EQ(climateCities(files.climate, "浙江"), (std::vector<std::string>{"杭州", "宁波"}));
    EXPECT_TRUE(climateCities(files.climate, "").empty());
}

TEST_F(ClimateTableTest, LoadGivesTheValuesOfTheProvinceAndCity) {
    auto values = loadClimateRow(files.climate, "浙江", "杭州");
    ASSERT_TRUE(values);
    EXPECT_EQ(values->at("Bw"), "39.48");
    EXPECT_EQ(values->at("Tdn"), "-7.6");
    EXPECT_EQ(values->size(), 22u);
    // 杭州 and 江苏 both occur in the table, but not in one row: the lookup has to match the pair.
    EXPECT_FALSE(loadClimateRow(files.climate, "江苏", "杭州"));
}

TEST_F(ClimateTableTest, ANewCityIsAppendedWithNegativeValuesAndGetsDefaultInfiltrationFactors) {
    ASSERT_TRUE(saveClimateRow(files, beijingLike(), report)) << (report.errors().empty() ? "" : report.errors()[0]);
    auto rows = climateRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.back().text("City"), "北京");
    EXPECT_EQ(rows.back().real("Tdn"), -7.6);
    EXPECT_EQ(rows.back().real("Bw"), 39.48);

    auto wind = windRows();
    ASSERT_EQ(wind.size(), 1u);
    EXPECT_EQ(wind[0].text("City"), "北京");
    for (const char* n : {"N", "NE", "E", "SE", "S", "SW", "W", "NW"}) EXPECT_EQ(wind[0].real(n), 1.0) << n;

    // Saving the same city again must leave its one row of factors and not append a second.
    ASSERT_TRUE(saveClimateRow(files, beijingLike(), report));
    EXPECT_EQ(windRows().size(), 1u);
}

TEST_F(ClimateTableTest, SavingAnExistingCityReplacesItsRowAndAnotherProvinceAddsOne) {
    ClimateTexts t = beijingLike();
    t.Province = "浙江";
    t.City = "杭州";
    t.values["Txk"] = "35.6";
    ASSERT_TRUE(saveClimateRow(files, t, report));
    auto rows = climateRows();
    ASSERT_EQ(rows.size(), 3u);
    // 杭州 was the first city the fixture stored, so index 0 also shows that the row was replaced in
    // place.
    EXPECT_EQ(rows[0].real("Txk"), 35.6);

    // The same city name under another province is a different key: the count goes from 3 to 4 and
    // the 浙江 row stays.
    t.Province = "江苏";
    ASSERT_TRUE(saveClimateRow(files, t, report));
    EXPECT_EQ(climateRows().size(), 4u);
    EXPECT_EQ(climateCities(files.climate, "江苏"), (std::vector<std::string>{"南京", "杭州"}));
}

TEST_F(ClimateTableTest, OnlyTheValuesAnEngineReadsMustBeFilledTheOthersAreStoredEmpty) {
    ClimateTexts t = beijingLike();
    for (const char* optional : {"H", "Txm", "Tm", "Twm", "Ty", "Tdl", "Tdt", "Txt", "Txc", "Vd", "Vx"})
        t.values[optional] = "";
    ASSERT_TRUE(saveClimateRow(files, t, report));
    const Row row = climateRows().back();  // a copy: the vector is a temporary
    EXPECT_TRUE(row.isEmpty("Twm"));
    EXPECT_TRUE(row.isEmpty("Txm"));
    EXPECT_FALSE(row.isEmpty("Twx"));
    EXPECT_EQ(loadClimateRow(files.climate, "北京", "北京")->at("Txm"), "");

    // Each required box is blanked in turn with a single space, which must count as empty. 天津 is
    // not in the table beforehand, so the load after the loop proves that no refused save left a
    // row.
    for (auto field : climateBoxOrder()) {
        if (!climateValueRequired(field)) continue;
        ClimateTexts missing = beijingLike();
        missing.City = "天津";
        missing.values[std::string(field)] = " ";
        report.entries.clear();
        EXPECT_FALSE(saveClimateRow(files, missing, report)) << field;
        EXPECT_EQ(report.errors(), std::vector<std::string>{"输入数据不能为负数或为空数！"}) << field;
    }
    EXPECT_FALSE(loadClimateRow(files.climate, "北京", "天津"));
}

TEST_F(ClimateTableTest, SaveChecksNamesThenEmptyBoxesThenConversionBeforeStoring) {
    struct Case {
        const char* province;
        const char* city;
        const char* field;
        const char* text;
        const char* message;
    };
    // Each case fails at a later check than the one before, or at the same one. The first has no
    // province, no city and an empty Bw, yet only the province message may appear. The "-" in Tdn
    // passes the check for empty boxes and fails at conversion.
    for (auto c : {Case{"", "", "Bw", "", "请输入省市名称！"}, Case{"北京", "", "Bw", "", "请输入城市名称！"},
                   Case{"北京", "北京", "Vdm", "", "输入数据不能为负数或为空数！"},
                   Case{"北京", "北京", "H", "4O", "'4O' 不是有效的数值。"},
                   Case{"北京", "北京", "Tdn", "-", "'-' 不是有效的数值。"}}) {
        ClimateTexts t = beijingLike();
        t.Province = c.province;
        t.City = c.city;
        t.values[c.field] = c.text;
        t.values["Vx"] = "x";  // the last box: never reached, the first failure is reported alone
        report.entries.clear();
        EXPECT_FALSE(saveClimateRow(files, t, report)) << c.message;
        EXPECT_EQ(report.errors(), std::vector<std::string>{c.message});
        EXPECT_EQ(climateRows().size(), 3u);
        EXPECT_TRUE(windRows().empty());
    }
}

TEST_F(ClimateTableTest, DeleteChecksAsksAndRemovesOnlyThatRow) {
    EXPECT_FALSE(deleteClimateRow(files.climate, "", "杭州", report));
    EXPECT_FALSE(deleteClimateRow(files.climate, "浙江", "", report));
    EXPECT_EQ(report.errors(), (std::vector<std::string>{"请输入省市城市名称！", "请选择城市名称！"}));
    // The two refusals above must not have asked anything: after this declined attempt the list of
    // questions holds exactly one.
    report.answer = false;
    EXPECT_FALSE(deleteClimateRow(files.climate, "浙江", "杭州", report));
    EXPECT_EQ(report.questions(), std::vector<std::string>{"确实要删除该城市气象参数吗？"});
    EXPECT_EQ(climateRows().size(), 3u);

    report.answer = true;
    ASSERT_TRUE(deleteClimateRow(files.climate, "浙江", "杭州", report));
    EXPECT_EQ(climateCities(files.climate, "浙江"), std::vector<std::string>{"宁波"});
}
