/*
 * Checks the building overview dialog and the floor table beside it. Three stores are involved:
 * the system record, the floor table and the surface table. An OK converts the typed texts and
 * writes the building fields into the record; when ticked, it also copies each floor's height from
 * the floor table to certain surfaces. Rebuilding and editing the floor table are separate calls
 * that store at once and leave the record to the OK. A refused call must leave its stores as they
 * were.
 */
#include <gtest/gtest.h>

#include "params/building_overview.h"
#include "params/floor_table.h"
#include "params/owned_fields.h"
#include "params/system_record.h"
#include "project_fixture.h"
#include "store/table.h"

using namespace qinglan;
using qinglan::testing::ProjectFixture;

namespace {

struct BuildingOverviewTest : ProjectFixture {
    BuildingFiles files() const { return {paths().sys, paths().la, paths().facec}; }

    // A valid set of texts that the tests alter one box at a time. The last four are total area,
    // floor count, orientation and floor height.
    BuildingTexts typed() const {
        return {"浙江", "杭州", "综合楼", "办公楼", "1200", "5", "东南", "3.3"};
    }

    std::vector<std::pair<std::string, std::string>> floors() const {
        std::vector<std::pair<std::string, std::string>> shown;
        for (const auto& r : readFloorRows(paths().la)) shown.emplace_back(r.layer, r.height);
        return shown;
    }

    // Rows are appended, so surfaceHeights() returns heights in the order of these calls and the
    // tests can compare by position.
    void addSurface(int64_t roomNo, int64_t faceNo, double height) const {
        Table t(paths().facec, schemas::AC_Face());
        Row row = t.newRow();
        row.set("RoomNo", roomNo).set("FaceNo", faceNo).set("Height", height);
        t.append(row);
    }

    std::vector<double> surfaceHeights() const {
        std::vector<double> heights;
        for (const auto& r : Table(paths().facec, schemas::AC_Face()).rows()) heights.push_back(r.real("Height"));
        return heights;
    }
};

}  // namespace

TEST_F(BuildingOverviewTest, OkWritesTheBuildingFieldsAndLeavesBytes148To311AndThePaddingAlone) {
    // With a pattern in the record, a stray write shows up even where the usual content would be
    // zeros.
    fillSysWithPattern();
    auto before = sysBytes();
    ASSERT_TRUE(saveBuildingOverview(files(), typed(), false, report));
    auto after = sysBytes();
    // The upper bound is excluded, so the loop ends at byte 311; the next one covers 93 to 95.
    for (size_t i = 148; i < 312; ++i) EXPECT_EQ(after[i], before[i]) << "byte " << i;
    for (size_t i = 93; i < 96; ++i) EXPECT_EQ(after[i], before[i]) << "padding byte " << i;

    // The other fields hold the pattern, which no whole read accepts.
    auto r = readOwnedFields(paths().sys, {"Province", "City", "BuildingName", "BuildingType", "Orientation",
                                           "TotalArea", "FloorCount", "FloorHeight"});
    EXPECT_EQ(r.Province, "浙江");
    EXPECT_EQ(r.City, "杭州");
    EXPECT_EQ(r.BuildingName, "综合楼");
    EXPECT_EQ(r.BuildingType, "办公楼");
    EXPECT_EQ(r.Orientation, "东南");
    EXPECT_EQ(r.TotalArea, 1200);
    EXPECT_EQ(r.FloorCount, 5);
    EXPECT_EQ(r.FloorHeight, 3.3);
}

TEST_F(BuildingOverviewTest, ShowGivesTheNumbersInTheirShortestForm) {
    auto r = SystemRecord::read(paths().sys);
    r.FloorCount = 3;
    r.FloorHeight = 2.8;
    r.City = "北京";
    r.write(paths().sys);
    auto shown = loadBuildingOverview(paths().sys);
    EXPECT_EQ(shown.FloorCount, "3");
    EXPECT_EQ(shown.FloorHeight, "2.8");
    EXPECT_EQ(shown.TotalArea, "0");
    EXPECT_EQ(shown.City, "北京");
}

TEST_F(BuildingOverviewTest, ABoxThatDoesNotConvertOrTooManyFloorsWritesNothing) {
    struct Case {
        // A pointer to member lets each case name the one box it spoils.
        std::string BuildingTexts::*box;
        const char* text;
        const char* message;
    };
    for (auto c : {Case{&BuildingTexts::TotalArea, "", "'' 不是有效的数值。"},
                   Case{&BuildingTexts::FloorCount, "五", "'五' 不是有效的数值。"},
                   Case{&BuildingTexts::FloorHeight, "3.3m", "'3.3m' 不是有效的数值。"},
                   Case{&BuildingTexts::FloorCount, "101", "建筑层数不能超过100层！"}}) {
        // The project is shared by all cases, so a surface is added each round and back() below
        // reads the one just added.
        addSurface(1001, 0, 2.5);
        auto before = sysBytes();
        auto texts = typed();
        texts.*c.box = c.text;
        report.entries.clear();
        // The tick is set so that a save going too far would also show in the surfaces, not only
        // in the record.
        EXPECT_FALSE(saveBuildingOverview(files(), texts, true, report)) << c.text;
        EXPECT_EQ(report.errors(), std::vector<std::string>{c.message});
        EXPECT_EQ(sysBytes(), before) << c.text;
        EXPECT_EQ(surfaceHeights().back(), 2.5) << c.text;
    }
}

TEST_F(BuildingOverviewTest, AFractionalNumberOfFloorsIsStoredByOkButRefusedByTheRebuild) {
    ASSERT_TRUE(rebuildFloorTable(paths().la, "2", "3", report));
    auto texts = typed();
    texts.FloorCount = "3.5";
    ASSERT_TRUE(saveBuildingOverview(files(), texts, false, report));
    // The record keeps the floor count as a floating-point number, so 3.5 survives the OK. The
    // rebuild needs a whole number of rows, refuses the same text and keeps its two floors.
    EXPECT_EQ(SystemRecord::read(paths().sys).FloorCount, 3.5);

    EXPECT_FALSE(rebuildFloorTable(paths().la, "3.5", "3", report));
    EXPECT_EQ(report.errors(), std::vector<std::string>{"'3.5' 不是有效的整数。"});
    EXPECT_EQ(floors().size(), 2u);
}

TEST_F(BuildingOverviewTest, RebuildReplacesEditedHeightsWithTheStandardHeight) {
    ASSERT_TRUE(rebuildFloorTable(paths().la, "5", "3.3", report));
    auto rows = readFloorRows(paths().la);
    ASSERT_EQ(rows.size(), 5u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].layer, std::to_string(i + 1));
        // Heights are shown with two decimals whatever was typed: 3.3 appears as 3.30 and 4.5 as
        // 4.50.
        EXPECT_EQ(rows[i].height, "3.30");
    }
    ASSERT_TRUE(editFloorCell(paths().la, rows[0].rowid, "Height", "4.5", report));
    EXPECT_EQ(floors()[0].second, "4.50");
    // A rebuild does not merge: the hand-edited 4.50 of floor 1 is lost.
    ASSERT_TRUE(rebuildFloorTable(paths().la, "5", "3.3", report));
    EXPECT_EQ(floors()[0].second, "3.30");
}

TEST_F(BuildingOverviewTest, RebuildWithEmptyBoxes) {
    // An empty height still makes the rows, with their height left empty.
    ASSERT_TRUE(rebuildFloorTable(paths().la, "2", "", report));
    EXPECT_EQ(floors(), (std::vector<std::pair<std::string, std::string>>{{"1", ""}, {"2", ""}}));
    // An empty floor count succeeds without a message and leaves the existing table alone; it does
    // not mean zero floors.
    ASSERT_TRUE(rebuildFloorTable(paths().la, "", "3", report));
    EXPECT_EQ(floors().size(), 2u);
    EXPECT_TRUE(report.entries.empty());
}

TEST_F(BuildingOverviewTest, RebuildRefusesMoreThanAHundredFloorsAndBadHeights) {
    ASSERT_TRUE(rebuildFloorTable(paths().la, "100", "3", report));
    EXPECT_EQ(floors().size(), 100u);
    EXPECT_FALSE(rebuildFloorTable(paths().la, "101", "3", report));
    EXPECT_FALSE(rebuildFloorTable(paths().la, "4", "abc", report));
    EXPECT_EQ(report.errors(), (std::vector<std::string>{"建筑层数不能超过100层！", "'abc' 不是有效的数值。"}));
    // The call for 4 floors had a valid count and failed only on its height. The 100 rows prove
    // that both texts are checked before the old rows go.
    EXPECT_EQ(floors().size(), 100u);
}

TEST_F(BuildingOverviewTest, GridEditsAreCheckedAndStoredAtOnce) {
    ASSERT_TRUE(rebuildFloorTable(paths().la, "2", "3", report));
    auto rows = readFloorRows(paths().la);
    EXPECT_FALSE(editFloorCell(paths().la, rows[1].rowid, "Layer", "101", report));
    EXPECT_FALSE(editFloorCell(paths().la, rows[1].rowid, "Layer", "0", report));
    EXPECT_FALSE(editFloorCell(paths().la, rows[1].rowid, "Height", "x", report));
    EXPECT_EQ(report.errors(), (std::vector<std::string>{"楼层号101超出1至100的范围！", "楼层号0超出1至100的范围！",
                                                         "'x' 不是有效的数值。"}));
    // Unlike a text that does not convert, an empty height is accepted and clears the cell.
    ASSERT_TRUE(editFloorCell(paths().la, rows[1].rowid, "Height", "", report));
    EXPECT_EQ(floors(), (std::vector<std::pair<std::string, std::string>>{{"1", "3.00"}, {"2", ""}}));
}

TEST_F(BuildingOverviewTest, TickedOkGivesRoomRowsExternalAndInternalWallsTheirFloorsHeight) {
    ASSERT_TRUE(rebuildFloorTable(paths().la, "2", "3", report));
    ASSERT_TRUE(editFloorCell(paths().la, readFloorRows(paths().la)[1].rowid, "Height", "4.2", report));
    // The floor is the room number divided by 1000, so 1001 is on floor 1 and 2003 on floor 2. All
    // heights start at 9, a value no floor has, so untouched rows stand out.
    for (int64_t face : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) addSurface(1001, face, 9);
    for (int64_t face : {0, 1, 2, 4}) addSurface(2003, face, 9);
    addSurface(3001, 0, 9);  // floor 3 has no row in the floor table

    ASSERT_TRUE(saveBuildingOverview(files(), typed(), false, report));
    // Without the tick the 11 + 4 + 1 = 16 surfaces keep their height.
    EXPECT_EQ(surfaceHeights(), std::vector<double>(16, 9));

    ASSERT_TRUE(saveBuildingOverview(files(), typed(), true, report));
    // Face numbers 0, 1 and 4 take the floor's height, 3 on floor 1 and 4.2 on floor 2; the others
    // stay at 9. The last entry is 0 because floor 3 has no row to take a height from.
    EXPECT_EQ(surfaceHeights(), (std::vector<double>{3, 3, 9, 9, 3, 9, 9, 9, 9, 9, 9, 4.2, 4.2, 9, 4.2, 0}));
}

TEST_F(BuildingOverviewTest, TickedOkRefusesARoomOrAFloorRowAboveTheHundredthFloor) {
    // 101001 / 1000 gives floor 101, one above the limit.
    addSurface(101001, 1, 9);
    auto before = sysBytes();
    EXPECT_FALSE(saveBuildingOverview(files(), typed(), true, report));
    EXPECT_EQ(sysBytes(), before);
    EXPECT_EQ(surfaceHeights(), std::vector<double>{9});

    Table floorTable(paths().la, schemas::Building_Layer());
    Row high = floorTable.newRow();
    high.set("Layer", int64_t{120}).set("Height", 3.0);
    floorTable.append(high);
    // The room on floor 101 is still there, yet this call reports floor 120: the floor table is
    // checked before the rooms, and the call stops at the first fault.
    EXPECT_FALSE(saveBuildingOverview(files(), typed(), true, report));
    EXPECT_EQ(report.errors(), (std::vector<std::string>{"房间号101001的楼层号超出1至100的范围！",
                                                         "楼层号120超出1至100的范围！"}));
    EXPECT_EQ(sysBytes(), before);
}
