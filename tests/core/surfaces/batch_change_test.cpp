/*
 * Runs changeSurfaces on a temporary project and reads the surface table back to see what was
 * written. A request combines a row range, an overwrite or replace mode and a list of fields with
 * their new and old texts. The table of cases compares one whole column plus the reported errors,
 * so rows that must stay untouched are checked along with the changed ones. The later tests cover
 * values derived for windows, texts that may be emptied, and the rollback when the store fails
 * part-way.
 */
#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "store/store_error.h"
#include "surfaces/editing/batch_change.h"

using namespace qinglan;
using qinglan::testing::EditingFixture;
using qinglan::testing::EditingProject;

namespace {

using Texts = std::vector<std::string>;

// One request and the column it should leave behind. Both expected lists are complete: `expected`
// has an entry for each of the ten rows in table order, and an empty `errors` means that nothing
// may be reported.
struct ChangeCase {
    const char* what;
    const char* kind;
    // Range, replace flag, then {field, new text, old text}. The old text matters only in replace
    // mode, so overwrite cases leave it empty.
    ChangeRequest request;
    const char* field;  // the field whose column is compared
    Texts expected;
    Texts errors;
};

// Default range texts select the whole table: with them the wall cases reach rooms 1001, 2001 and
// 1003.
const RangeTexts all{};

}  // namespace

TEST_F(EditingFixture, BatchChangesWriteTheTickedFieldsOfOneKindInTheRange) {
    // Type1 and K are shared by several kinds. Only b, e and j are walls; d and i are windows, and
    // their values must survive a wall change. These two columns also serve as the expected result
    // where nothing may be written.
    const Texts walls = {"a=", "b=Ⅱ", "c=", "d=双层塑钢窗", "e=Ⅲ", "f=", "g=", "h=", "i=双层塑钢窗", "j=Ⅱ"};
    const Texts k = {"a=", "b=1.2", "c=", "d=3", "e=1.2", "f=", "g=", "h=", "i=3", "j=1.2"};
    // In the case with Type1 Ⅳ and an empty K, the first field is acceptable and the second is
    // not. Comparing Type1 shows that the request is refused as a whole, not field by field.
    const std::vector<ChangeCase> cases = {
        {"walls, all, overwrite U-value: every wall, no window", "wall", {all, false, {{"K", "0.8", ""}}}, "K",
         {"a=", "b=0.8", "c=", "d=3", "e=0.8", "f=", "g=", "h=", "i=3", "j=0.8"}, {}},
        {"walls, floors 2..3, replace type Ⅲ by Ⅳ", "wall",
         {{RangeMode::Floors, "2", "3"}, true, {{"Type1", "Ⅳ", "Ⅲ"}}}, "Type1",
         {"a=", "b=Ⅱ", "c=", "d=双层塑钢窗", "e=Ⅳ", "f=", "g=", "h=", "i=双层塑钢窗", "j=Ⅱ"}, {}},
        {"replace matches the stored text only", "wall",
         {{RangeMode::Floors, "1", "3"}, true, {{"Type1", "Ⅳ", "Ⅱ"}}}, "Type1",
         {"a=", "b=Ⅳ", "c=", "d=双层塑钢窗", "e=Ⅲ", "f=", "g=", "h=", "i=双层塑钢窗", "j=Ⅳ"}, {}},
        {"replace with 1.20 where rows hold 1.2: nothing matches", "wall", {all, true, {{"K", "0.8", "1.20"}}}, "K", k,
         {}},
        {"room parameters, rooms 1001..1005: the room rows only", "room",
         {{RangeMode::Rooms, "1001", "1005"}, false, {{"K1", "24", ""}}}, "K1",
         {"a=24", "b=", "c=26", "d=2", "e=", "f=", "g=", "h=24", "i=2", "j="}, {}},
        {"no field ticked", "wall", {all, false, {}}, "K", k, {}},
        {"reversed room range", "wall", {{RangeMode::Rooms, "2001", "1001"}, false, {{"K", "0.8", ""}}}, "K", k, {}},
        {"floors with an empty box", "wall", {{RangeMode::Floors, "2", ""}, false, {{"K", "0.8", ""}}}, "K", k,
         {"请输入楼层范围！"}},
        {"rooms with an empty box", "wall", {{RangeMode::Rooms, "", "1001"}, false, {{"K", "0.8", ""}}}, "K", k,
         {"请输入房间范围！"}},
        {"an empty U-value would zero every wall", "wall", {all, false, {{"Type1", "Ⅳ", ""}, {"K", "", ""}}}, "Type1",
         walls, {"输入数据不能为负数或空数！"}},
        {"a U-value of 0", "wall", {all, false, {{"K", "0", ""}}}, "K", k, {"输入数据不能为负数或空数！"}},
        {"a U-value that is not a number", "wall", {all, false, {{"K", "0,8", ""}}}, "K", k, {"'0,8' 不是有效的数值。"}},
        {"a type outside the list", "wall", {all, false, {{"Type1", "Ⅶ", ""}}}, "Type1", walls,
         {"“Ⅶ”不是可选的外墙类型！"}},
        {"a trailing blank is not stored", "wall", {all, false, {{"Type1", "Ⅳ ", ""}}}, "Type1",
         {"a=", "b=Ⅳ", "c=", "d=双层塑钢窗", "e=Ⅳ", "f=", "g=", "h=", "i=双层塑钢窗", "j=Ⅳ"}, {}},
        {"a design temperature may be any number", "room", {all, false, {{"K1", "-5", ""}}}, "K1",
         {"a=-5", "b=", "c=-5", "d=2", "e=", "f=", "g=", "h=-5", "i=2", "j="}, {}},
        {"people: the labour intensity", "people", {all, false, {{"Direction", "重劳动", ""}}}, "Direction",
         {"a=", "b=南", "c=", "d=南", "e=北", "f=", "g=重劳动", "h=", "i=东南", "j=南偏东"}, {}},
    };
    for (const auto& c : cases) {
        // A new project for each case keeps one case's writes and messages out of the next.
        EditingProject fresh;
        changeSurfaces(fresh.paths().facec, fresh.paths().prg, *findChangeKind(c.kind), c.request, fresh.report);
        EXPECT_EQ(fresh.field(c.field), c.expected) << c.what;
        EXPECT_EQ(fresh.report.errors(), c.errors) << c.what;
        // A refused request must also leave room numbers, tags and row order as they were, which
        // the single compared column would not show.
        if (!c.errors.empty()) {
            EXPECT_EQ(fresh.rooms(), qinglan::testing::fixtureRooms()) << c.what;
        }
    }
}

// Both windows, d and i, are in range, but d has an empty Type4 while i names a window held in the
// library. The library's values therefore stay with i even though its Type1 is in the request.
TEST_F(EditingFixture, AWindowOfANewTypeOrSizeGetsItsDerivedValuesUnlessItIsALibraryWindow) {
    const ChangeKind& window = *findChangeKind("window");
    // d is no library window: K2 of 双层钢窗 3.0, K3 = (1.5 + 1.2) × 3; i is 甲型窗 of the library.
    changeSurfaces(paths().facec, paths().prg, window, {all, false, {{"Type1", "双层钢窗", ""}}}, report);
    EXPECT_EQ(field("K2"), (Texts{"a=", "b=", "c=", "d=3", "e=", "f=", "g=", "h=", "i=2.8", "j="}));
    // Compared with a tolerance because 1.5, 1.2 and their sum go through binary floating point.
    EXPECT_NEAR(real("d", "K3"), 8.1, 1e-12);
    EXPECT_EQ(field("K3")[8], "i=5.4");

    // A width written in replace mode only where it matched; K3 follows the new width.
    changeSurfaces(paths().facec, paths().prg, window, {all, true, {{"Width", "2", "1.5"}, {"Height", "9", "7"}}},
                   report);
    // Each field is matched on its own: Width 1.5 becomes 2 although Height, 1.2, does not match
    // 7. K3 is then (2 + 1.2) × 3 = 9.6.
    EXPECT_EQ(field("Width")[3], "d=2");
    EXPECT_EQ(field("Height")[3], "d=1.2");
    EXPECT_NEAR(real("d", "K3"), 9.6, 1e-12);
    EXPECT_TRUE(report.errors().empty());
}

TEST_F(EditingFixture, LampTypeMayBeEmptiedOtherListedTextsMayNot) {
    // The fixture has no row with FaceNo 7, so one is appended. Being last, it is what back()
    // returns below.
    Table t(paths().facec, schemas::AC_Face());
    Row lamp = t.newRow();
    lamp.set("RoomNo", int64_t{1001}).set("FaceNo", int64_t{7}).set("RoomName", std::string("k"))
        .set("Direction", std::string("白炽灯"));
    t.append(lamp);
    changeSurfaces(paths().facec, paths().prg, *findChangeKind("light"), {all, false, {{"Direction", "", ""}}}, report);
    EXPECT_EQ(field("Direction").back(), "k=");
    changeSurfaces(paths().facec, paths().prg, *findChangeKind("people"), {all, false, {{"Direction", "", ""}}},
                   report);
    // The reporter is shared by both calls, so this single message also proves that emptying the
    // lamp type reported nothing.
    EXPECT_EQ(report.errors(), Texts{"“”不是可选的人员劳动强度！"});
}

TEST_F(EditingFixture, AFailedBatchChangeLeavesTheTableAsItWas) {
    // The change reaches b of room 1001 before e of room 2001, where the trigger aborts. A partial
    // write therefore exists at the moment of failure and has to be undone.
    injectFailure(paths().facec, "BEFORE UPDATE ON AC_Face WHEN NEW.RoomNo = 2001");
    const Texts before = field("K");
    EXPECT_THROW(changeSurfaces(paths().facec, paths().prg, *findChangeKind("wall"), {all, false, {{"K", "0.8", ""}}},
                                report),
                 StoreError);
    EXPECT_EQ(field("K"), before) << "the wall of 1001, written before the failure, is back";
}
