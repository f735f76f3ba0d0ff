/*
 * Exercises listing, saving, choosing and deleting room names on a small table in a temporary
 * directory. Each test gets a fresh fixture whose constructor writes three rows; the functions
 * under test then receive only the file's path, and the results are read back from that file. The
 * recording reporter collects the error texts and questions, and its answer decides whether a
 * deletion goes ahead.
 */
#include <gtest/gtest.h>

#include "base/recording_reporter.h"
#include "refdb/room_names/room_names.h"
#include "store/catalogue.h"
#include "store/table.h"
#include "support/temp_dir.h"

using namespace qinglan;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The order of the members matters: the path is built from the data directory, which must
// therefore be declared before it.
struct RoomNamesTest : ::testing::Test {
    qinglan::testing::TempDataDir data;
    RecordingReporter report;
    std::filesystem::path file = data / files::roomNames;

    // Type A with 办公室 and 会议室, then type B with 客房.
    RoomNamesTest() {
        Table t(file, schemas::RoomName());
        for (auto [building, name] : Pairs{{"A", "办公室"}, {"A", "会议室"}, {"B", "客房"}}) {
            Row row = t.newRow();
            row.set("Building", building).set("RoomName", name);
            t.append(row);
        }
    }

    // Opens the table anew on each call, so a comparison sees what the file holds now, row order
    // included.
    Pairs stored() const {
        Pairs rows;
        for (const auto& r : Table(file, schemas::RoomName()).rows()) rows.emplace_back(r.text("Building"), r.text("RoomName"));
        return rows;
    }
};

}  // namespace

TEST_F(RoomNamesTest, BuildingTypesAreListedOncePerAdjacentGroup) {
    EXPECT_EQ(buildingTypes(file), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(roomNamesOf(file, "B"), std::vector<std::string>{"客房"});
    // The type is matched by case, and an unknown type gives an empty list rather than an error.
    EXPECT_EQ(roomNamesOf(file, "a"), std::vector<std::string>{});

    Table t(file, schemas::RoomName());
    Row again = t.newRow();
    again.set("Building", "A").set("RoomName", "门厅");
    t.append(again);
    // A row appended behind B opens a second group of A. The list only merges neighbours, so A
    // shows up twice; saving has to insert in the right place to avoid this.
    EXPECT_EQ(buildingTypes(file), (std::vector<std::string>{"A", "B", "A"}));
}

TEST_F(RoomNamesTest, SavingAnExistingPairChangesNothing) {
    auto before = stored();
    // An existing pair counts as success, although no row is added or moved.
    ASSERT_TRUE(saveRoomName(file, "A", "办公室", report));
    EXPECT_EQ(stored(), before);
}

TEST_F(RoomNamesTest, ANewNameOfAListedTypeGoesAfterTheLastNameOfThatType) {
    ASSERT_TRUE(saveRoomName(file, "A", "门厅", report));
    // The new row lands between 会议室 and 客房, which keeps the rows of A together and A listed once.
    EXPECT_EQ(stored(), (Pairs{{"A", "办公室"}, {"A", "会议室"}, {"A", "门厅"}, {"B", "客房"}}));
    EXPECT_EQ(buildingTypes(file), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(roomNamesOf(file, "A"), (std::vector<std::string>{"办公室", "会议室", "门厅"}));

    // A type not yet in the table has no group to join, so its row goes to the end.
    ASSERT_TRUE(saveRoomName(file, "C", "病房", report));
    EXPECT_EQ(stored().back(), (std::pair<std::string, std::string>{"C", "病房"}));
    EXPECT_EQ(buildingTypes(file), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(RoomNamesTest, EmptyBoxesAndNoSelectionAreRefusedInOrder) {
    auto before = stored();
    // With both boxes empty only the building type is complained about: it is checked first, and
    // each refused call reports one error. Five calls thus give the five messages below.
    EXPECT_FALSE(saveRoomName(file, "", "", report));
    EXPECT_FALSE(saveRoomName(file, "A", "", report));
    EXPECT_FALSE(checkRoomNameChoice("", "办公室", report));
    EXPECT_FALSE(checkRoomNameChoice("A", "", report));
    EXPECT_FALSE(deleteRoomName(file, "", "办公室", report));
    EXPECT_EQ(report.errors(), (std::vector<std::string>{"请输入建筑类型！", "请输入房间名称！", "请输入建筑类型！",
                                                         "请选择房间名称！", "请输入建筑类型！"}));
    // The deletion is refused before the user is asked to confirm anything.
    EXPECT_TRUE(report.questions().empty());
    EXPECT_EQ(stored(), before);
}

TEST_F(RoomNamesTest, DeleteAsksFirstAndRemovesOnlyThePair) {
    // The answer must be set before the call, which asks while it runs. A no returns false and
    // keeps all three rows.
    report.answer = false;
    EXPECT_FALSE(deleteRoomName(file, "A", "会议室", report));
    EXPECT_EQ(report.questions(), std::vector<std::string>{"确实要删除该房间名称吗？"});
    EXPECT_EQ(stored().size(), 3u);

    report.answer = true;
    ASSERT_TRUE(deleteRoomName(file, "A", "会议室", report));
    EXPECT_EQ(stored(), (Pairs{{"A", "办公室"}, {"B", "客房"}}));
}
