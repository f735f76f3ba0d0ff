/*
 * Checks that the default values pass unchanged between the dialog's texts and a binary record of
 * fixed size. The typed map is saved, then read back both as a decoded record and as texts, so
 * conversion is tested in each direction. A text that does not convert or does not fit its field
 * must stop the save before the file changes, and a missing file is a valid state that the next
 * save ends.
 */
#include <gtest/gtest.h>

#include "params/default_record.h"
#include "params/default_values.h"
#include "project_fixture.h"

using namespace qinglan;

namespace {

// The numbers are typed in the form in which loading shows them, such as 6.5 and not 6.50. The
// round trip can therefore compare the two maps directly.
struct DefaultValuesTest : qinglan::testing::ProjectFixture {
    // Every field a value different from the template's.
    DefaultTexts typed = {
        {"WallK", "1.49"},          {"InnerWallK", "2.1"},     {"WallType", "Ⅱ"},         {"RoofK", "0.75"},
        {"RoofType", "Ⅳ"},          {"WindowSpec", "双钢1500X1800"}, {"WindowHeight", "1.8"}, {"WindowWidth", "1.5"},
        {"GlassThickness", "5"},    {"WindowType", "双层钢窗"}, {"InnerShade", "深色布帘"}, {"OuterShade", "有外遮阳"},
        {"DesignTemp", "26"},       {"DesignRH", "55"},        {"FreshAirRate", "20"},    {"PeopleDensity", "0.25"},
        {"PeopleIn", "9"},          {"PeopleOut", "18"},       {"ClusterFactor", "0.93"}, {"Labour", "静坐"},
        {"LightPower", "11"},       {"LightOn", "7"},          {"LightOff", "22"},        {"LampType", "暗装荧光灯"},
        {"EquipType", "工艺设备"},  {"EquipOn", "6.5"},        {"EquipOff", "23"},
    };
};

}  // namespace

TEST_F(DefaultValuesTest, WrittenRecordReadsBackFieldForField) {
    ASSERT_TRUE(saveDefaultTexts(paths().def, typed, report));
    // The record has a fixed length: short texts must not shrink the file.
    EXPECT_EQ(std::filesystem::file_size(paths().def), 272u);
    DefaultRecord r = DefaultRecord::read(paths().def);
    EXPECT_EQ(r.WallK, 1.49);
    EXPECT_EQ(r.InnerWallK, 2.1);
    EXPECT_EQ(r.WallType, "Ⅱ");
    EXPECT_EQ(r.RoofK, 0.75);
    EXPECT_EQ(r.RoofType, "Ⅳ");
    EXPECT_EQ(r.WindowSpec, "双钢1500X1800");
    EXPECT_EQ(r.WindowHeight, 1.8);
    EXPECT_EQ(r.WindowWidth, 1.5);
    EXPECT_EQ(r.GlassThickness, 5);
    EXPECT_EQ(r.WindowType, "双层钢窗");
    EXPECT_EQ(r.InnerShade, "深色布帘");
    EXPECT_EQ(r.OuterShade, "有外遮阳");
    EXPECT_EQ(r.DesignTemp, 26);
    EXPECT_EQ(r.DesignRH, 55);
    EXPECT_EQ(r.FreshAirRate, 20);
    EXPECT_EQ(r.PeopleDensity, 0.25);
    EXPECT_EQ(r.PeopleIn, 9);
    EXPECT_EQ(r.PeopleOut, 18);
    EXPECT_EQ(r.ClusterFactor, 0.93);
    EXPECT_EQ(r.Labour, "静坐");
    EXPECT_EQ(r.LightPower, 11);
    EXPECT_EQ(r.LightOn, 7);
    EXPECT_EQ(r.LightOff, 22);
    EXPECT_EQ(r.LampType, "暗装荧光灯");
    EXPECT_EQ(r.EquipType, "工艺设备");
    EXPECT_EQ(r.EquipOn, 6.5);
    EXPECT_EQ(r.EquipOff, 23);
    EXPECT_EQ(loadDefaultTexts(paths().def), typed);
}

TEST_F(DefaultValuesTest, ARefusedTextLeavesTheFileAsItWas) {
    struct Case {
        const char* field;
        const char* text;
        std::string message;
    };
    // The raw bytes are compared, so a change that decodes to the same values would still be
    // noticed.
    auto before = readRecord(paths().def, DefaultRecord::size).bytes();
    for (const auto& [field, text, message] : {
             Case{"WallK", "", "'' 不是有效的数值。"},
             Case{"EquipOff", "17点", "'17点' 不是有效的数值。"},
             // 双钢150000X180000 is 17 bytes in GB2312, one more than the field holds.
             Case{"WindowSpec", "双钢150000X180000", "外窗规格“双钢150000X180000”超过16个字节，默认值文件存不下，请缩短！"},
         }) {
        report.entries.clear();
        // Each case starts from the full valid map, leaving its one field as the only reason for a
        // refusal.
        DefaultTexts refused = typed;
        refused[field] = text;
        EXPECT_FALSE(saveDefaultTexts(paths().def, refused, report));
        EXPECT_EQ(report.errors(), std::vector<std::string>{message});
        EXPECT_EQ(readRecord(paths().def, DefaultRecord::size).bytes(), before);
    }
    DefaultTexts sixteen = typed;
    // Exactly at the limit: the two Chinese characters take 2 bytes each in GB2312 and the
    // remaining 12 characters one each, 16 in all. Counting UTF-8 bytes would give 18 and refuse
    // it.
    sixteen["WindowSpec"] = "双钢15000X180000";
    EXPECT_TRUE(saveDefaultTexts(paths().def, sixteen, report));
}

TEST_F(DefaultValuesTest, AMissingFileShowsNothingAndOkCreatesIt) {
    std::filesystem::remove(paths().def);
    // No file yields no texts at all, not a set of built-in defaults.
    EXPECT_EQ(loadDefaultTexts(paths().def), std::nullopt);
    ASSERT_TRUE(saveDefaultTexts(paths().def, typed, report));
    EXPECT_EQ(DefaultRecord::read(paths().def).LampType, "暗装荧光灯");
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work.path()), std::filesystem::directory_iterator()),
              12);
}
