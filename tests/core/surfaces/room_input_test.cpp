// Rooms in the input dialog: the room-row checks, Show room, the surface
// list mapped to rows by rowid, the room list and the room index.
#include <set>

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include "core/params/project_fixture.h"
#include "params/default_record.h"
#include "store/table.h"
#include "surfaces/input/panel_input.h"
#include "surfaces/input/room_input.h"
#include "surfaces/input/typed_input.h"

namespace qinglan::testing {
namespace {

// Height, humidity and fresh air are fixed at 3.3, 50 and 30, so a case that varies length, width
// or temperature breaks one check at a time.
RoomTexts room(std::string length, std::string width, std::string temperature = "26") {
    return {"办公室", std::move(length), std::move(width), "3.3", std::move(temperature), "50", "30", "", false};
}

// Length and width stay empty, so a save that succeeds with this room shows that the area alone is
// enough in area mode.
RoomTexts inAreaMode(std::string area) {
    RoomTexts r = room("", "", "26");
    r.areaMode = true;
    r.area = std::move(area);
    return r;
}

// The table is opened anew on each call, so the tests see what is stored in the file and not a
// copy held from before the save.
std::vector<Row> rows(const ProjectPaths& p) { return Table(p.facec, schemas::AC_Face()).rows(); }

TEST_F(ProjectFixture, SaveRoomChecksInOrder) {
    struct Case {
        RoomTexts typed;
        std::vector<std::string> errors, warnings;
    };
    const std::string dimension = "输入数据不能为负数或空数！";
    // An empty area has its own message, but an area of 0 falls under the general one for
    // dimensions. A temperature of 35 draws a warning and no error, so that room is still saved.
    // The emoji has no GB2312 code, which makes the name unstorable.
    const std::vector<Case> cases = {
        {room("", "4"), {dimension}, {}},
        {room("6", "-4"), {dimension}, {}},
        {room("6", "4", ""), {"室内设计温度不能为空数！"}, {}},
        {room("6", "4", "35"), {}, {"室内设计温度可能太高或太低！"}},
        {inAreaMode(""), {"请输入房间面积！"}, {}},
        {inAreaMode("0"), {dimension}, {}},
        {{"办公室😀", "6", "4", "3", "26", "50", "30", "", false},
         {"房间名称中有不能用GB2312编码保存的字符，请改写！"}, {}},
    };
    // The cases share one surfaces table and one room number, so a refused case that wrote a row
    // would show in the checks after the loop.
    for (size_t i = 0; i < cases.size(); ++i) {
        RecordingReporter r;
        saveRoom(paths().facec, "1001", cases[i].typed, r);
        EXPECT_EQ(r.errors(), cases[i].errors) << "case " << i;
        EXPECT_EQ(r.warnings(), cases[i].warnings) << "case " << i;
    }
    // Only the warned save went through.
    ASSERT_EQ(rows(paths()).size(), 1u);
    // K1 holds the room's temperature, and 35 identifies the stored row as the one from the warned
    // case.
    EXPECT_EQ(rows(paths())[0].real("K1"), 35.0);
}

TEST_F(ProjectFixture, SavingARoomTwiceKeepsOneRoomRow) {
    ASSERT_TRUE(saveRoom(paths().facec, "1001", room("6", "4"), report));
    // The second save replaces the row of the first. Switching to area mode must also empty the
    // stored Width, or the old 4 would remain beside the new area of 30.
    ASSERT_TRUE(saveRoom(paths().facec, "1001", inAreaMode("30"), report));
    auto all = rows(paths());
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].real("K4"), 30.0);
    EXPECT_TRUE(all[0].isEmpty("Width"));
    EXPECT_EQ(roomNumbers(paths().facec), std::vector<int64_t>{1001});
}

TEST_F(ProjectFixture, ShowRoomTakesDefaultsFloorHeightThenTheRoomRow) {
    DefaultRecord d = DefaultRecord::read(paths().def);
    // The defaults 24, 55 and 40 differ from the 26, 50 and 30 of the test room, so each value
    // shown can be traced to its source.
    d.DesignTemp = 24, d.DesignRH = 55, d.FreshAirRate = 40;
    d.create(paths().def);
    Table floors(paths().la, schemas::Building_Layer());
    // Floor heights 3.9 and 3.6 differ from each other and from the 3.3 typed for the room, for
    // the same reason.
    floors.append(floors.newRow().set("Layer", int64_t{1}).set("Height", 3.9));
    floors.append(floors.newRow().set("Layer", int64_t{2}).set("Height", 3.6));

    // A room without rows keeps the name and the plan of the room shown before.
    auto empty = showRoom(paths(), "2003", room("6", "4", "30"), report);
    ASSERT_TRUE(empty);
    // Room 2003 lies on floor 2, hence 3.6. The default 24 replaces the 30 in the boxes passed in,
    // while the length 6 is carried over from them.
    EXPECT_EQ(empty->boxes.height, "3.6");
    EXPECT_EQ(empty->boxes.temperature, "24");
    EXPECT_EQ(empty->boxes.freshAir, "40");
    EXPECT_EQ(empty->boxes.length, "6");
    EXPECT_TRUE(empty->lines.empty());

    ASSERT_TRUE(saveRoom(paths().facec, "1001", inAreaMode("30"), report));
    // The number is read as an integer, so "01001" finds room 1001 and is shown without its
    // leading zero. The stored row wins over the other sources: 26 over the default 24, and 3.3
    // over the 3.9 of floor 1.
    auto shown = showRoom(paths(), "01001", room("6", "4"), report);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->number, "1001");
    EXPECT_EQ(shown->boxes.temperature, "26");
    EXPECT_EQ(shown->boxes.height, "3.3");
    EXPECT_TRUE(shown->boxes.areaMode);
    EXPECT_EQ(shown->boxes.area, "30");

    RecordingReporter r;
    // A blank inside the number makes it no integer. The call then reports the text as typed and
    // returns no room.
    EXPECT_FALSE(showRoom(paths(), "10 01", room("6", "4"), r));
    EXPECT_EQ(r.errors(), std::vector<std::string>{"'10 01' 不是有效的整数。"});
}

// Lines map to rows by rowid wherever the rows lie, and after deletes.
TEST_F(ProjectFixture, SurfaceListFollowsTheRowsThroughAppendsAndDeletes) {
    Table t(paths().facec, schemas::AC_Face());
    // The returned rowid is kept by the test and compared later with the rowid each list line
    // carries.
    auto add = [&](int64_t roomNo, int64_t kind, const char* direction) {
        return t.append(t.newRow().set("RoomNo", roomNo).set("FaceNo", kind).set("Direction", std::string(direction)));
    };
    const int64_t south = add(1001, 1, "南");
    add(1002, 1, "北");
    const int64_t window = add(1001, 2, "西");
    add(1002, 6, "静坐");
    const int64_t people = add(1001, 6, "静坐");

    auto shown = showRoom(paths(), "1001", {}, report);
    ASSERT_EQ(shown->lines.size(), 3u);
    // Walls and windows are listed by direction and kind. The people row shows its kind alone,
    // although its Direction column holds 静坐.
    EXPECT_EQ(shown->lines[0].text, "南外墙");
    EXPECT_EQ(shown->lines[1].text, "西外窗");
    EXPECT_EQ(shown->lines[2].text, "人员");
    EXPECT_EQ(shown->lines[1].rowid, window);

    deleteSurface(paths().facec, south);
    auto again = listRoomAgain(paths().facec, 1001, {});
    ASSERT_EQ(again.lines.size(), 2u);
    EXPECT_EQ(again.lines[0].rowid, window);
    EXPECT_EQ(again.lines[1].rowid, people);

    // The last row deleted and a row appended: SQLite may give the new row the
    // old rowid, and the rebuilt list names the row that now holds it.
    deleteSurface(paths().facec, people);
    const int64_t lamp = add(1001, 7, "");
    again = listRoomAgain(paths().facec, 1001, {});
    ASSERT_EQ(again.lines.size(), 2u);
    EXPECT_EQ(again.lines[1].rowid, lamp);
    // Reading the row back by rowid gives kind 7, which shows that the line leads to the new lamp
    // row and not to the deleted people row, even if both had the same rowid.
    EXPECT_EQ(surfaceRow(paths().facec, lamp)->integer("FaceNo"), 7);
}

TEST_F(ProjectFixture, ARoomHoldsFortySurfaceRows) {
    Table t(paths().facec, schemas::AC_Face());
    std::vector<Row> many;
    for (int i = 0; i < 40; ++i) many.push_back(t.newRow().set("RoomNo", int64_t{1001}).set("FaceNo", int64_t{9}));
    t.appendAll(many);
    auto shown = showRoom(paths(), "1001", {}, report);
    EXPECT_EQ(shown->lines.size(), 40u);
    // With std::nullopt as the row to write to, the panel is appended as a new row, so the list
    // grows from 40 to 41 lines.
    EXPECT_TRUE(savePanel(paths(), "1001", *panelOf(9), initialTexts(*panelOf(9)), std::nullopt, report));
    EXPECT_EQ(showRoom(paths(), "1001", {}, report)->lines.size(), 41u);
}

TEST_F(ProjectFixture, RoomListIsAscendingByNumber) {
    Table t(paths().facec, schemas::AC_Face());
    // The numbers go in unsorted and with 2001 twice. They must come out once each and in numeric
    // order; sorted as text, 10001 would stand before 1001.
    for (int64_t n : {10001, 2001, 1001, 2001, 1002})
        t.append(t.newRow().set("RoomNo", n).set("FaceNo", int64_t{0}));
    EXPECT_EQ(roomNumbers(paths().facec), (std::vector<int64_t>{1001, 1002, 2001, 10001}));
}

// Surfaces saved before their room's own row: the room is listed, marked,
// and the first surface saved for it warns once.
TEST_F(ProjectFixture, RoomsWithoutARoomRowAreListedMarkedAndWarnedOnce) {
    Table t(paths().facec, schemas::AC_Face());
    t.append(t.newRow().set("RoomNo", int64_t{1002}).set("FaceNo", int64_t{1}).set("Direction", std::string("南")));
    t.append(t.newRow().set("RoomNo", int64_t{1001}).set("FaceNo", int64_t{0}).set("RoomName", std::string("办公室")));
    // Room 1003 has its own row but an empty name, so it is listed by number alone. The mark
    // belongs to 1002, which has a wall row and no row of kind 0.
    t.append(t.newRow().set("RoomNo", int64_t{1003}).set("FaceNo", int64_t{0}).set("RoomName", std::string("")));
    std::vector<std::string> texts;
    for (const auto& room : roomList(paths().facec)) texts.push_back(roomListText(room));
    EXPECT_EQ(texts, (std::vector<std::string>{"1001 办公室", "1002（无房间数据）", "1003"}));

    std::set<int64_t> warned;
    RecordingReporter r;
    // The set carries the memory between calls: the first 1002 warns and is remembered, the second
    // stays silent, and 1001 has a room row and needs no warning.
    for (int64_t room : {1002, 1002, 1001}) warnWithoutRoomRow(paths().facec, room, warned, r);
    EXPECT_EQ(r.warnings(), std::vector<std::string>{"该房间尚未保存房间数据，计算时其传热面不计入。"});
}

// Counts the indexes on AC_Face whatever their name, so the answer turns false only when the last
// of them is gone. The connection is opened read-only, SQLiteCpp's default, and closes on return.
bool hasRoomIndex(const std::filesystem::path& facec) {
    SQLite::Database db(facec.string());
    SQLite::Statement q(db, "SELECT count(*) FROM sqlite_master WHERE type='index' AND tbl_name='AC_Face'");
    q.executeStep();
    return q.getColumn(0).getInt() > 0;
}

TEST_F(ProjectFixture, AnOlderSurfacesTableGetsItsRoomIndexOnOpen) {
    EXPECT_TRUE(hasRoomIndex(paths().facec));
    {
        // The default open mode could not drop an index, so read-write is asked for. The inner
        // scope closes this connection before the file is opened again below.
        SQLite::Database db(paths().facec.string(), SQLite::OPEN_READWRITE);
        db.exec("DROP INDEX \"AC_Face_RoomNo\"");
    }
    EXPECT_FALSE(hasRoomIndex(paths().facec));
    ASSERT_TRUE(openProject(context, context.projectFile, report));
    EXPECT_TRUE(hasRoomIndex(paths().facec));
}

// Only typing asks; 保存 writes the room row and the panel, a refused save
// keeps the user where they were, 取消 and 不保存 write nothing.
TEST_F(ProjectFixture, TypedWorkIsSavedDiscardedOrKeptByTheAnswer) {
    TypedInput input;
    input.room = "1001";
    input.shownRoom = room("6", "4");
    // What counts as typed is the difference between the shown and the typed texts. With both
    // equal there is nothing to settle, so no question is asked.
    input.typedRoom = input.shownRoom;
    RecordingReporter quiet;
    EXPECT_EQ(settleTypedInput(paths(), input, quiet), TypedOutcome::Unchanged);
    EXPECT_TRUE(quiet.questions().empty());

    input.typedRoom.width = "7.2";
    input.panel = panelOf(8);
    input.shownPanel = initialTexts(*input.panel);
    input.typedPanel = input.shownPanel;
    for (auto [field, text] : {std::pair{"Width", "500"}, {"Height", "8"}, {"K", "17"}}) input.typedPanel.set(field, text);
    struct Case {
        SaveChoice answer;
        TypedOutcome outcome;
        size_t rows;
    };
    // The order of the answers matters: Cancel and Discard run while the table is still empty and
    // must leave it so. The 2 rows after Save, one for the room and one for the panel, therefore
    // come from that answer alone.
    for (auto [answer, outcome, rowsAfter] : {Case{SaveChoice::Cancel, TypedOutcome::Kept, 0},
                                             Case{SaveChoice::Discard, TypedOutcome::Discarded, 0},
                                             Case{SaveChoice::Save, TypedOutcome::Saved, 2}}) {
        RecordingReporter r;
        r.saveAnswer = answer;
        EXPECT_EQ(settleTypedInput(paths(), input, r), outcome);
        EXPECT_EQ(r.questions(), std::vector<std::string>{"房间数据已修改，是否保存？"});
        EXPECT_EQ(rows(paths()).size(), rowsAfter);
    }
    auto all = rows(paths());
    EXPECT_EQ(all[0].integer("FaceNo"), 0);
    EXPECT_EQ(all[0].real("Width"), 7.2);
    EXPECT_EQ(all[1].integer("FaceNo"), 8);
    EXPECT_EQ(all[1].real("Width"), 500.0);

    // The room check refuses the empty temperature, so the outcome is Kept and the table stays at
    // 2 rows: the panel adds no row of its own when its room is refused.
    input.typedRoom.temperature = "";
    RecordingReporter refused;
    EXPECT_EQ(settleTypedInput(paths(), input, refused), TypedOutcome::Kept);
    EXPECT_EQ(refused.errors(), std::vector<std::string>{"室内设计温度不能为空数！"});
    EXPECT_EQ(rows(paths()).size(), 2u);
}

}  // namespace
}  // namespace qinglan::testing
