/*
 * Exercises copyRooms and deleteRooms on temporary projects and compares the surface table in row
 * order. A copy turns typed texts into source and target rooms, asks before replacing rooms that
 * already have rows, removes those rows and appends the copies, which also stay in a scratch
 * table. A delete asks first and then removes the range. For both, a refusal, a bad text or a
 * store failure must leave the original rows in place. The reporter's answer has to be set before
 * the call, since the question is asked during it.
 */
#include <map>

#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "store/catalogue.h"
#include "store/table.h"
#include "store/store_error.h"
#include "surfaces/editing/copy_rooms.h"
#include "surfaces/editing/delete_rooms.h"

using namespace qinglan;
using qinglan::testing::EditingFixture;
using qinglan::testing::EditingProject;
using qinglan::testing::fixtureRooms;

namespace {

using Rooms = std::vector<std::string>;
using Texts = std::vector<std::string>;

// Adds a shorthand for tests that run on the fixture's own project; the table-driven tests build a
// new project per case and call copyRooms directly.
struct CopyTest : EditingFixture {
    CopyOutcome copy(CopyTexts typed) {
        return copyRooms(paths().facec, paths().la, data.path() / files::copyScratch, typed, report);
    }
};

// `answer` is what the reporter replies if asked, and `questions` tells whether it was asked at
// all. `expected` is in table order, so it also checks that copies land at the end.
struct CopyCase {
    const char* what;
    CopyTexts typed;
    bool answer;
    Rooms expected;
    Texts errors;
    Texts questions;
};

}  // namespace

// Room 1001 has rows a, b and d, so three targets give nine copies, grouped by target. For floors,
// the target number keeps the last three digits: 2999i becomes 3999i and 4999i, and the old 3999g
// goes. When the source lies in its own target range, its rows must be read before the targets are
// removed, or nothing would be left to copy.
TEST_F(CopyTest, CopiesRoomsAndFloorsToTheEndReplacingTargetsWhole) {
    const Texts asked = {overwriteQuestion};
    const Rooms kept = fixtureRooms();
    // The limits are tested just outside: 999 with 1000, and floor 101 with 100. One bad end
    // refuses the whole range, and no question is asked.
    const std::vector<CopyCase> cases = {
        {"room to 1002..1004: 1003 had a room row and is replaced whole, after one question",
         {CopyMode::Room, "1001", "1002", "1004"}, true,
         {"1001a", "1001b", "2001c", "1001d", "2001e", "2005f", "3999g", "2999i", "1002a", "1002b", "1002d", "1003a",
          "1003b", "1003d", "1004a", "1004b", "1004d"},
         {}, asked},
        {"No to the question", {CopyMode::Room, "1001", "1002", "1004"}, false, kept, {}, asked},
        {"floor 2 to 3..4: same sequence numbers, 3999 replaced, floors 1 and 3 not copied",
         {CopyMode::Floor, "2", "3", "4"}, true,
         {"1001a", "1001b", "2001c", "1001d", "2001e", "2005f", "1003h", "2999i", "1003j", "3001c", "3001e", "3005f",
          "3999i", "4001c", "4001e", "4005f", "4999i"},
         {}, asked},
        {"into a range holding the source: once, now at the end", {CopyMode::Room, "1001", "1001", "1001"}, true,
         {"2001c", "2001e", "2005f", "3999g", "1003h", "2999i", "1003j", "1001a", "1001b", "1001d"}, {}, asked},
        {"no row of the source", {CopyMode::Room, "1005", "1006", "1007"}, true, kept, {"没有要复制房间的数据"}, {}},
        {"the source is matched as text", {CopyMode::Room, "01001", "1006", "1007"}, true, kept,
         {"没有要复制房间的数据"}, {}},
        {"reversed range copies nothing", {CopyMode::Room, "1001", "1004", "1002"}, true, kept, {}, {}},
        {"a target below 1000", {CopyMode::Room, "1001", "999", "1000"}, true, kept,
         {"复制的房间号必须在1000至100999之间（楼层号1至100）！"}, {}},
        {"a floor past 100", {CopyMode::Floor, "2", "100", "101"}, true, kept, {"复制的楼层号必须在1至100之间！"}, {}},
        {"a box that is not a whole number", {CopyMode::Room, "1001", "1002", "10x"}, true, kept,
         {"'10x' 不是有效的整数。"}, {}},
    };
    for (const auto& c : cases) {
        EditingProject fresh;
        fresh.report.answer = c.answer;
        copyRooms(fresh.paths().facec, fresh.paths().la, fresh.data.path() / files::copyScratch, c.typed, fresh.report);
        EXPECT_EQ(fresh.rooms(), c.expected) << c.what;
        EXPECT_EQ(fresh.report.errors(), c.errors) << c.what;
        EXPECT_EQ(fresh.report.questions(), c.questions) << c.what;
        // Holds for refused and failed inputs as well as for completed copies.
        EXPECT_EQ(fresh.report.busyDepth, 0) << c.what << ": the message window is closed";
    }
}

// Floors 1, 2, 3 are 3.0, 3.3, 3.3 m high. Room 1001 holds its room row and a
// wall at 3.0 m, a window of 1.2 m, and two internal walls of 2.5 and 3.0 m.
TEST_F(CopyTest, AdjustedHeightsFollowTheTargetFloorOnlyWhereTheyWereTheSourceFloors) {
    // `heights` lists only the copies of interest, while `adjusted` counts every copied row whose
    // height really changed. A row counts only if its height equals the source floor's: from floor
    // 1 to floor 2, a, b and m go from 3.0 to 3.3, giving 3. A move between floors of equal height
    // gives 0.
    struct Case {
        const char* what;
        CopyTexts typed;
        std::map<std::string, double> heights;  // copied rows by room and tag
        size_t adjusted;
    };
    const std::vector<Case> cases = {
        {"unticked: every field as it is", {CopyMode::Room, "1001", "2002", "2002", false},
         {{"2002a", 3.0}, {"2002b", 3.0}, {"2002d", 1.2}, {"2002k", 2.5}, {"2002m", 3.0}}, 0},
        {"to floor 2: room row and walls of 3.0 m take 3.3 m, the window and the 2.5 m wall stay",
         {CopyMode::Room, "1001", "2002", "2002", true},
         {{"2002a", 3.3}, {"2002b", 3.3}, {"2002d", 1.2}, {"2002k", 2.5}, {"2002m", 3.3}}, 3},
        {"within floor 1 nothing changes", {CopyMode::Room, "1001", "1002", "1002", true},
         {{"1002a", 3.0}, {"1002b", 3.0}, {"1002m", 3.0}}, 0},
        {"floor 2 to floor 3: both 3.3 m", {CopyMode::Floor, "2", "3", "3", true}, {{"3001c", 3.3}, {"3001e", 3.3}}, 0},
        {"to floor 4, which the floor table lacks", {CopyMode::Room, "1001", "4002", "4002", true},
         {{"4002a", 3.0}, {"4002b", 3.0}}, 0},
    };
    for (const auto& c : cases) {
        EditingProject fresh;
        Table t(fresh.paths().facec, schemas::AC_Face());
        // k differs from the 3.0 m of floor 1 and m equals it, so the pair separates the two
        // outcomes for the same kind of surface. Both are added before the copy so that they
        // belong to the source.
        for (auto [tag, height] : {std::pair{"k", 2.5}, {"m", 3.0}})
            t.append(t.newRow().set("RoomNo", int64_t{1001}).set("FaceNo", int64_t{4})
                         .set("RoomName", std::string(tag)).set("Height", height));
        auto outcome = copyRooms(fresh.paths().facec, fresh.paths().la, fresh.data.path() / files::copyScratch,
                                 c.typed, fresh.report);
        // No answer is set here, so the test relies on the reporter agreeing by default: copying
        // floor 2 to floor 3 replaces room 3999 and has to ask.
        ASSERT_TRUE(outcome.done) << c.what;
        EXPECT_EQ(outcome.heightsAdjusted, c.adjusted) << c.what;
        std::map<std::string, double> heights;
        // Room number plus tag is unique after a copy, so no entry overwrites another.
        for (const auto& r : t.rows()) heights[std::to_string(r.integer("RoomNo")) + r.text("RoomName")] = r.real("Height");
        // Looking up a missing row inserts 0, which never equals an expected height, so an absent
        // copy fails too.
        for (const auto& [row, height] : c.heights) EXPECT_EQ(heights[row], height) << c.what << ": " << row;
    }
}

TEST_F(CopyTest, TheScratchTableKeepsTheCopiesAndTheOutcomeNamesTheRooms) {
    auto outcome = copy({CopyMode::Room, "1001", "1002", "1004"});
    EXPECT_TRUE(outcome.done);
    // All targets are named, while `overwritten` holds just 1003, the one that had rows before.
    // The row count is 3 rows × 3 rooms = 9.
    EXPECT_EQ(outcome.rooms, (std::vector<int64_t>{1002, 1003, 1004}));
    EXPECT_EQ(outcome.overwritten, (std::vector<int64_t>{1003}));
    EXPECT_EQ(outcome.rows, 9u);
    Rooms scratch;
    for (const auto& r : Table(data.path() / files::copyScratch, schemas::ACFACE_cp()).rows())
        scratch.push_back(std::to_string(r.integer("RoomNo")) + r.text("RoomName"));
    // The scratch table holds the copies alone, in the order in which they are appended to the
    // surface table.
    EXPECT_EQ(scratch, (Rooms{"1002a", "1002b", "1002d", "1003a", "1003b", "1003d", "1004a", "1004b", "1004d"}));
}

TEST_F(CopyTest, AFailurePartWayLeavesTheTableAsItWas) {
    // 1004 is the last target, so the failure comes after copies for earlier rooms were inserted;
    // these and the removal of 1003 must be undone together.
    injectFailure(paths().facec, "BEFORE INSERT ON AC_Face WHEN NEW.RoomNo = 1004");
    EXPECT_THROW(copy({CopyMode::Room, "1001", "1002", "1004"}), StoreError);
    EXPECT_EQ(rooms(), fixtureRooms()) << "room 1003 is still there, no copy of 1002 was kept";
    // The busy message has to be closed on the exception path as well.
    EXPECT_EQ(report.busyDepth, 0);
}

namespace {

// `rooms` lists each room found in the range once, in ascending order rather than table order:
// 3999 comes before 2999 in the table but last here. It is filled even when the answer is No.
struct DeleteCase {
    const char* what;
    DeleteTexts typed;
    bool answer;
    Rooms expected;
    std::vector<int64_t> rooms;
};

}  // namespace

TEST_F(EditingFixture, DeleteRemovesEveryRowOfTheRangeAfterAsking) {
    const Rooms kept = fixtureRooms();
    const std::vector<DeleteCase> cases = {
        {"rooms 1001..1003", {DeleteMode::Rooms, "1001", "1003"}, true,
         {"2001c", "2001e", "2005f", "3999g", "2999i"}, {1001, 1003}},
        {"floors 2..3: rooms 2000 to 3999", {DeleteMode::Floors, "2", "3"}, true,
         {"1001a", "1001b", "1001d", "1003h", "1003j"}, {2001, 2005, 2999, 3999}},
        {"No keeps everything", {DeleteMode::Floors, "2", "3"}, false, kept, {2001, 2005, 2999, 3999}},
        {"rooms 1005..1003 delete nothing", {DeleteMode::Rooms, "1005", "1003"}, true, kept, {}},
        {"a range without rows", {DeleteMode::Rooms, "1004", "1009"}, true, kept, {}},
    };
    for (const auto& c : cases) {
        EditingProject fresh;
        fresh.report.answer = c.answer;
        auto outcome = deleteRooms(fresh.paths().facec, c.typed, fresh.report);
        EXPECT_EQ(fresh.rooms(), c.expected) << c.what;
        EXPECT_EQ(outcome.rooms, c.rooms) << c.what;
        // `done` follows the answer, not the number of rows removed: a confirmed delete of an
        // empty or reversed range still counts as done.
        EXPECT_EQ(outcome.done, c.answer) << c.what;
        EXPECT_EQ(fresh.report.questions(), Texts{deleteQuestion}) << c.what << ": asked first";
    }
}

TEST_F(EditingFixture, AFailedDeleteLeavesTheTableAsItWas) {
    // Floors 1 to 3 cover all ten rows, so any row deleted before 2005 has to come back.
    injectFailure(paths().facec, "BEFORE DELETE ON AC_Face WHEN OLD.RoomNo = 2005");
    EXPECT_THROW(deleteRooms(paths().facec, {DeleteMode::Floors, "1", "3"}, report), StoreError);
    EXPECT_EQ(rooms(), fixtureRooms());
    deleteRooms(paths().facec, {DeleteMode::Rooms, "1001", "x"}, report);
    // The only message is the one for the bad text; the store failure above was thrown and not
    // reported.
    EXPECT_EQ(report.errors(), Texts{"'x' 不是有效的整数。"});
    EXPECT_EQ(rooms(), fixtureRooms());
}
