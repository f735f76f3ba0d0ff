/*
 * Runs two edits that reach across a whole building, turning the directions of outer walls and
 * windows and changing floor heights, and checks the stored tables afterwards. The case tables
 * build a fresh EditingProject per case, so one edit cannot add to another, while the remaining
 * tests work on the fixture's own project. Both edits must land whole or not at all: injectFailure
 * makes the update of one chosen row fail, and the stored data is then compared with its state
 * before the call.
 */
#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "store/store_error.h"
#include "surfaces/editing/floor_heights.h"
#include "surfaces/editing/rotation.h"

using namespace qinglan;
using qinglan::testing::EditingFixture;
using qinglan::testing::EditingProject;

namespace {

using Texts = std::vector<std::string>;

// Directions of b, d, e, i and j; g is the people row, whose category is no direction.
Texts facing(const EditingProject& f) {
    // field() gives one "label=value" text per row, such as "b=南". A row with an empty direction
    // ends in "=" and is skipped, which is why a, c, f and h do not appear.
    Texts shown;
    for (const auto& d : f.field("Direction"))
        if (!d.ends_with("=")) shown.push_back(d);
    return shown;
}

}  // namespace

TEST_F(EditingFixture, RotationTurnsWallsAndWindowsClockwiseByWholeSteps) {
    struct Case {
        int steps;
        Texts expected;
    };
    // One step is an eighth of a turn clockwise: 南, 西南, 西, 西北, 北, 东北, 东, 东南 and back to 南. Steps
    // wrap in both directions, so 9 equals 1, and −1 takes 南 to 东南. 南偏东 is outside the eight and
    // stays as it is.
    const std::vector<Case> cases = {
        {1, {"b=西南", "d=西南", "e=东北", "g=静坐", "i=南", "j=南偏东"}},
        {2, {"b=西", "d=西", "e=东", "g=静坐", "i=西南", "j=南偏东"}},
        {-1, {"b=东南", "d=东南", "e=西北", "g=静坐", "i=东", "j=南偏东"}},
        {9, {"b=西南", "d=西南", "e=东北", "g=静坐", "i=南", "j=南偏东"}},
        {0, {"b=南", "d=南", "e=北", "g=静坐", "i=东南", "j=南偏东"}},
    };
    for (const auto& c : cases) {
        EditingProject fresh;
        auto outcome = rotateBuilding(fresh.paths().facec, c.steps, fresh.report);
        EXPECT_EQ(facing(fresh), c.expected) << c.steps;
        // The count covers b, d, e and i, the rows whose direction is one of the eight, and is 4
        // even for 0 steps, where no direction changes. The warning about j is given then too.
        EXPECT_EQ(outcome.turned, 4u) << c.steps;
        EXPECT_EQ(fresh.report.warnings(),
                  Texts{"以下外墙或外窗的朝向不是八个方向之一，未旋转：房间1003外墙“南偏东”"})
            << c.steps;
    }
}

TEST_F(EditingFixture, FourStepsTwiceAndOneStepEightTimesRestoreTheTable) {
    const auto before = Table(paths().facec, schemas::AC_Face()).rows();
    // Compares all fields row by row and in order, so a rotation that touched another column or
    // reordered the table would be noticed.
    auto same = [&] {
        auto after = Table(paths().facec, schemas::AC_Face()).rows();
        if (after.size() != before.size()) return false;
        for (size_t r = 0; r < after.size(); ++r)
            for (size_t i = 0; i < after[r].schema().fields.size(); ++i)
                if (after[r].value(i) != before[r].value(i)) return false;
        return true;
    };
    rotateBuilding(paths().facec, 4, report);
    // Without this check a rotation that did nothing would pass the round trip as well.
    EXPECT_EQ(field("Direction")[1], "b=北");
    rotateBuilding(paths().facec, 4, report);
    EXPECT_TRUE(same());
    for (int i = 0; i < 8; ++i) rotateBuilding(paths().facec, 1, report);
    EXPECT_TRUE(same());
}

TEST_F(EditingFixture, AFailedRotationLeavesTheTableAsItWas) {
    // The update fails at room 2999, so rows turned before it must be rolled back along with it.
    injectFailure(paths().facec, "BEFORE UPDATE ON AC_Face WHEN NEW.RoomNo = 2999");
    EXPECT_THROW(rotateBuilding(paths().facec, 2, report), StoreError);
    EXPECT_EQ(facing(*this), (Texts{"b=南", "d=南", "e=北", "g=静坐", "i=东南", "j=南偏东"}));
}

namespace {

struct HeightCase {
    const char* what;
    // The texts stand in this order: limit to floors, first floor, last floor, replace instead of
    // overwrite, old height, new height.
    FloorHeightTexts typed;
    Texts heights;  // of every surface row
    Texts floors;
    double standard;
    Texts errors;
};

}  // namespace

TEST_F(EditingFixture, FloorHeightsChangeInTheSurfacesTheFloorTableAndTheSystemRecord) {
    // Fixture heights: a 3, b 3, c 3.3, d 1.2 (window), e 3.3, f 3, g 8 (people), h 3, i 1.5 (window), j 3.
    const Texts heights = {"a=3", "b=3", "c=3.3", "d=1.2", "e=3.3", "f=3", "g=8", "h=3", "i=1.5", "j=3"};
    const Texts floors = {"1=3", "2=3.3", "3=3.3"};
    // Windows and people keep their Height, since it is no storey height there. The old height is
    // matched as written, so 3.00 does not find a stored 3. Overwriting the whole building also
    // moves the standard height, while the cases limited to floors or replacing a height leave it
    // at 3.3. Floors 3 to 9 set floor 3 to 2.8 and add no rows for 4 to 9. A refused input leaves
    // all three stores alone.
    const std::vector<HeightCase> cases = {
        {"overwrite all with 3.6: rooms and walls, every floor, the standard height", {false, "", "", false, "", "3.6"},
         {"a=3.6", "b=3.6", "c=3.6", "d=1.2", "e=3.6", "f=3.6", "g=8", "h=3.6", "i=1.5", "j=3.6"},
         {"1=3.6", "2=3.6", "3=3.6"}, 3.6, {}},
        {"overwrite floors 2..3 with 3.9: rooms 2000 to 3999, floors 2 and 3", {true, "2", "3", false, "", "3.9"},
         {"a=3", "b=3", "c=3.9", "d=1.2", "e=3.9", "f=3.9", "g=8", "h=3", "i=1.5", "j=3"}, {"1=3", "2=3.9", "3=3.9"},
         3.3, {}},
        {"replace 3 by 3.3: the surfaces only", {false, "", "", true, "3", "3.3"},
         {"a=3.3", "b=3.3", "c=3.3", "d=1.2", "e=3.3", "f=3.3", "g=8", "h=3.3", "i=1.5", "j=3.3"}, floors, 3.3, {}},
        {"replace 3.00 matches no stored 3", {false, "", "", true, "3.00", "3.3"}, heights, floors, 3.3, {}},
        {"floors missing from the floor table change the surfaces only", {true, "3", "9", false, "", "2.8"}, heights,
         {"1=3", "2=3.3", "3=2.8"}, 3.3, {}},
        {"replace with an empty old height", {false, "", "", true, "", "3.3"}, heights, floors, 3.3, {"请输入层高！"}},
        {"overwrite with an empty new height", {false, "", "", false, "", " "}, heights, floors, 3.3,
         {"请输入新的层高！"}},
        {"floors with an empty box", {true, "", "3", false, "", "3.6"}, heights, floors, 3.3, {"请输入楼层范围！"}},
        {"a height of 0", {false, "", "", false, "", "0"}, heights, floors, 3.3, {"新层高必须大于0！"}},
        {"a floor box that is not a whole number", {true, "2", "3.5", false, "", "3.6"}, heights, floors, 3.3,
         {"'3.5' 不是有效的整数。"}},
    };
    for (const auto& c : cases) {
        EditingProject fresh;
        changeFloorHeights({fresh.paths().facec, fresh.paths().la, fresh.paths().sys}, c.typed, fresh.report);
        EXPECT_EQ(fresh.field("Height"), c.heights) << c.what;
        EXPECT_EQ(fresh.floorHeights(), c.floors) << c.what;
        EXPECT_EQ(SystemRecord::read(fresh.paths().sys).FloorHeight, c.standard) << c.what;
        EXPECT_EQ(fresh.report.errors(), c.errors) << c.what;
    }
}

TEST_F(EditingFixture, AFailureInTheFloorTableUndoesTheSurfacesAndKeepsTheSystemRecord) {
    // The failure comes from the floor table, a different file from the surfaces table, so undoing
    // the edit has to span both files.
    injectFailure(paths().la, "BEFORE UPDATE ON Building_Layer WHEN NEW.Layer = 3");
    // The record is compared byte for byte, which also catches a rewrite that leaves the values
    // equal.
    const auto sysBefore = sysBytes();
    EXPECT_THROW(changeFloorHeights({paths().facec, paths().la, paths().sys}, {false, "", "", false, "", "3.6"}, report),
                 StoreError);
    EXPECT_EQ(field("Height")[0], "a=3");
    EXPECT_EQ(floorHeights(), (Texts{"1=3", "2=3.3", "3=3.3"}));
    EXPECT_EQ(sysBytes(), sysBefore);
    // A leftover temporary file in the project folder would make the count 13.
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(work.path())) ++files;
    EXPECT_EQ(files, 12u) << "the project file and its eleven siblings, no staged record left behind";
}
