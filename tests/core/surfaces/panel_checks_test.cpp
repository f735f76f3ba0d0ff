// The save checks of the kind panels: messages in their order, and what reaches the table.
#include <gtest/gtest.h>

#include "core/params/project_fixture.h"
#include "store/table.h"
#include "surfaces/input/panel_input.h"

namespace qinglan::testing {
namespace {

// A save of every kind that passes every check.
PanelTexts validTexts(int64_t faceNo) {
    // Fields not listed below keep the panel's initial texts, so those must themselves pass the
    // checks. Kind 9 is saved with its initial texts alone.
    PanelTexts t = initialTexts(*panelOf(faceNo));
    // The same field means different things from kind to kind: Height is a length for a wall but
    // the switch-on hour for kind 7, with K as the switch-off hour. at() throws for a kind that
    // has no entry here.
    const std::map<int64_t, std::map<std::string, std::string>> valid = {
        {1, {{"Width", "4"}, {"Height", "3"}, {"K", "1"}}},
        {2, {{"Width", "1.5"}, {"Height", "1.2"}}},
        {3, {{"Width", "4"}, {"Height", "6"}, {"K", "0.8"}}},
        {4, {{"Width", "6"}, {"Height", "3"}, {"K", "1.5"}, {"K1", "30"}}},
        {5, {{"Width", "1"}, {"Height", "1"}, {"K", "6"}, {"K1", "2"}}},
        {6, {{"Width", "4"}, {"Height", "8"}, {"K", "18"}, {"K1", "0.9"}}},
        {7, {{"Width", "200"}, {"Height", "8"}, {"K", "18"}}},
        {8, {{"Width", "500"}}},
        {9, {}},
        {10, {{"K", "20"}, {"Height", "1"}, {"Width", "0.5"}}},
    };
    for (const auto& [field, text] : valid.at(faceNo)) t.set(field, text);
    return t;
}

// `typed` is laid over the valid texts, so each case shows the effect of just the fields it names.
struct Case {
    int64_t faceNo;
    std::map<std::string, std::string> typed;
    // When ticked, the area in K4 replaces the dimensions: a wall with K4 20 is saved even with
    // Width and Height empty.
    bool areaTicked;
    std::vector<std::string> messages;  // errors and warnings, in order
    // Not the same as having no messages: warnings are reported and the row is still saved.
    bool saved;
};

// Refuses the save. The batch change words its own message slightly differently, so the two texts
// are not interchangeable.
const std::string dimension = "输入数据不能为负数或为空数！";
// Only a warning: a wall with K 2.5 gets this message and is saved.
const std::string uValue = "传热系数可能太大或太小！";

TEST_F(ProjectFixture, PanelSaveChecksGiveTheirMessagesInOrder) {
    // Several cases fix the order of the checks. With Width "x" and Height empty, only the empty
    // field is reported, so emptiness is tested before the number is parsed. With K 2.5 and a
    // ticked but empty area, the warning comes first and the refusal second. Kind 5 with K1 0.5
    // likewise gives the warning for less than 1, then the refusal for neither 1 nor 2. For kind 9
    // the hours may be empty, but a Width of 0 is refused.
    const std::vector<Case> cases = {
        {1, {}, false, {}, true},
        {1, {{"K", "2.5"}}, false, {uValue}, true},
        {1, {{"K", "0"}}, false, {dimension}, false},
        {1, {{"Width", ""}}, false, {dimension}, false},
        {1, {{"Height", "-3"}}, false, {dimension}, false},
        {1, {{"Width", "abc"}}, false, {"'abc' 不是有效的数值。"}, false},
        {1, {{"Direction", "东东"}}, false, {"请从列表中选择朝向！"}, false},
        {1, {{"Type1", "Ⅶ"}}, false, {"请从列表中选择外墙类型！"}, false},
        {1, {{"K4", ""}}, true, {"请输入外墙面积！"}, false},
        {1, {{"K4", ""}, {"K", "2.5"}}, true, {uValue, "请输入外墙面积！"}, false},
        {1, {{"K4", "-20"}}, true, {dimension}, false},
        {1, {{"K4", "20"}, {"Width", ""}, {"Height", ""}}, true, {}, true},
        {2, {}, false, {}, true},
        {2, {{"Width", "x"}, {"Height", ""}}, false, {dimension}, false},
        {2, {{"Width", "x"}}, false, {"'x' 不是有效的数值。"}, false},
        {2, {{"K1", "0.5"}}, false, {"窗户个数不能小于1！"}, true},
        {2, {{"K", "-3"}}, false, {dimension}, false},
        {2, {{"Type1", "中空窗"}}, false, {"请从列表中选择窗户类型！"}, false},
        {2, {{"Type2", "百叶"}}, false, {"请从列表中选择内遮阳！"}, false},
        {2, {{"Type4", "窗😀"}}, false, {"规格中有不能用GB2312编码保存的字符，请改写！"}, false},
        {3, {{"K", "0.2"}}, false, {uValue}, true},
        {3, {{"K4", ""}}, true, {"请输入屋面面积！"}, false},
        {4, {{"K", "4.5"}}, false, {uValue}, true},
        {4, {{"K", "0.4"}}, false, {uValue}, true},
        {4, {{"K1", ""}}, false, {dimension}, false},
        {5, {{"K", "2"}}, false, {"玻璃厚度可能太大或太小！"}, true},
        {5, {{"K1", "3"}}, false, {"天窗玻璃层数只能是1或2！"}, false},
        {5, {{"K1", "0.5"}}, false, {"玻璃层数不能小于1！", "天窗玻璃层数只能是1或2！"}, false},
        {6, {{"Height", "0"}}, false, {dimension}, false},
        {6, {{"K", "7"}}, false, {"下班时间不能小于上班时间(24小时制)！"}, true},
        {6, {{"K1", "1.2"}}, false, {"群集系数不能大于1！"}, true},
        {6, {{"Direction", "跑步"}}, false, {"请从列表中选择劳动强度！"}, false},
        {7, {{"Height", "18"}, {"K", "8"}}, false, {"开灯时间不能大于关灯时间！"}, true},
        {7, {{"Direction", "LED"}}, false, {"请从列表中选择灯具类型！"}, false},
        {8, {{"Height", "18"}, {"K", "8"}}, false, {"开机时间不能大于关机时间！"}, true},
        {8, {{"Width", ""}}, false, {dimension}, false},
        {9, {{"Width", "0"}}, false, {dimension}, false},
        {9, {{"K", ""}, {"K1", ""}}, false, {}, true},
        {9, {{"K", "8点"}}, false, {"'8点' 不是有效的数值。"}, false},
        {10, {{"K", ""}}, false, {dimension}, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        PanelTexts texts = validTexts(c.faceNo);
        for (const auto& [field, text] : c.typed) texts.set(field, text);
        texts.areaTicked = c.areaTicked;
        // A new reporter per case keeps the message lists apart, while the project is shared and
        // its rows accumulate.
        RecordingReporter r;
        // Counted afresh for each case, because earlier cases have already added rows to the same
        // table.
        const size_t before = Table(paths().facec, schemas::AC_Face()).rows().size();
        auto rowid = savePanel(paths(), "1001", *panelOf(c.faceNo), texts, std::nullopt, r);
        std::vector<std::string> messages;
        // Reads all entries rather than errors() alone, so the order between warnings and errors
        // is compared too.
        for (const auto& e : r.entries) messages.push_back(e.text);
        EXPECT_EQ(messages, c.messages) << "case " << i;
        EXPECT_EQ(rowid.has_value(), c.saved) << "case " << i;
        EXPECT_EQ(Table(paths().facec, schemas::AC_Face()).rows().size(), before + (c.saved ? 1 : 0)) << "case " << i;
    }
}

TEST_F(ProjectFixture, EverySaveRefusesARoomTheEnginesCannotPlace) {
    struct NumberCase {
        const char* typed;
        const char* message;
    };
    // 101000 lies on floor 101000 / 1000 = 101, one past the limit. The other texts passed with
    // these numbers are valid, so the room number is the only thing that can be refused.
    for (auto [typed, message] : {NumberCase{"999", "房间编号不能小于1000！"},
                                  NumberCase{"101000", "房间号101000的楼层号超出1至100的范围！"},
                                  NumberCase{"10.5", "'10.5' 不是有效的整数。"}}) {
        RecordingReporter r;
        EXPECT_FALSE(savePanel(paths(), typed, *panelOf(9), validTexts(9), std::nullopt, r));
        EXPECT_EQ(r.errors(), std::vector<std::string>{message}) << typed;
        // The room save gets its own reporter, so that each path has to give exactly one message,
        // and the same one.
        RecordingReporter room;
        EXPECT_FALSE(saveRoom(paths().facec, typed, {"办公室", "6", "4", "3", "26", "50", "30", "", false}, room));
        EXPECT_EQ(room.errors(), std::vector<std::string>{message}) << typed;
    }
    // Six refused saves, three through each path, must not have left a single row.
    EXPECT_TRUE(Table(paths().facec, schemas::AC_Face()).rows().empty());
}

TEST_F(ProjectFixture, SavedRowsHoldTheKindsFieldsWithoutTrailingBlanks) {
    PanelTexts wall = validTexts(1);
    // The blank must be dropped before the text is looked up in the list of types, or this save
    // would be refused as an unlisted type.
    wall.set("Type1", "Ⅳ ");
    wall.set("Direction", "南");
    // Blanks around the room number are accepted; the row below holds 1001.
    auto rowid = savePanel(paths(), " 1001 ", *panelOf(1), wall, std::nullopt, report);
    ASSERT_TRUE(rowid);
    auto row = Table(paths().facec, schemas::AC_Face()).row(*rowid);
    EXPECT_EQ(row->integer("RoomNo"), 1001);
    EXPECT_EQ(row->integer("FaceNo"), 1);
    EXPECT_EQ(row->text("Type1"), "Ⅳ");
    EXPECT_EQ(row->real("K4"), 0.0);
    // A field that a wall does not use stays empty instead of being stored as 0.
    EXPECT_TRUE(row->isEmpty("K1"));

    // A window whose name the library does not hold: K2 by its type, K3 = (1.5 + 1.2) × 3.
    PanelTexts window = validTexts(2);
    window.set("Type1", "单层铝合金窗");
    window.set("Type4", "不在库中");
    rowid = savePanel(paths(), "1001", *panelOf(2), window, std::nullopt, report);
    row = Table(paths().facec, schemas::AC_Face()).row(*rowid);
    // 6.4 is the value for the chosen Type1. An unknown library name is no obstacle to saving and
    // falls back to the type.
    EXPECT_DOUBLE_EQ(row->real("K2"), 6.4);
    EXPECT_DOUBLE_EQ(row->real("K3"), 8.1);
    EXPECT_TRUE(row->isEmpty("K4"));

    // A library window gives its own K and joint length whatever the type.
    Table library(paths().prg, schemas::Lib_Project());
    // Width and Height are in millimetres here but in metres on the panel. K and Length supply the
    // saved K2 and K3, and Hou_glass supplies the panel's K.
    library.append(library.newRow().set("TY", int64_t{1}).set("Name", std::string("塑钢1500")).set("K", 2.8)
                       .set("Length", 5.4).set("Width", 1500.0).set("Height", 1800.0).set("Hou_glass", 5.0)
                       .set("Type", std::string("双层塑钢窗")));
    window.set("Type4", "塑钢1500");
    rowid = savePanel(paths(), "1001", *panelOf(2), window, std::nullopt, report);
    row = Table(paths().facec, schemas::AC_Face()).row(*rowid);
    // Type1 is still the type that gave 6.4 above, so 2.8 can only come from the library row.
    EXPECT_DOUBLE_EQ(row->real("K2"), 2.8);
    EXPECT_DOUBLE_EQ(row->real("K3"), 5.4);
    // None of the three saves may give even a warning, including the one with the unknown window
    // name.
    EXPECT_TRUE(report.entries.empty());

    // Choosing that window: 1500 × 1800 mm is 1.5 × 1.8 m.
    PanelTexts chosen;
    // `chosen` starts without texts, so the values read below come from the library row.
    EXPECT_TRUE(takeLibraryWindow(projectLibrary(paths().prg), "塑钢1500", chosen));
    EXPECT_EQ(chosen.get("Width"), "1.5");
    EXPECT_EQ(chosen.get("Height"), "1.8");
    EXPECT_EQ(chosen.get("K"), "5");
    EXPECT_EQ(chosen.get("Type1"), "双层塑钢窗");
    EXPECT_FALSE(takeLibraryWindow(projectLibrary(paths().prg), "没有", chosen));
}

TEST_F(ProjectFixture, AnEditRewritesItsRowAndRowFillsThePanelBack) {
    PanelTexts other = validTexts(9);
    auto first = savePanel(paths(), "1001", *panelOf(9), other, std::nullopt, report);
    // Two rows with identical content, so only the rowid tells the edited one from its neighbour.
    auto second = savePanel(paths(), "1001", *panelOf(9), other, std::nullopt, report);
    auto row = surfaceRow(paths().facec, *first);
    PanelTexts shown = panelFromRow(*panelOf(9), *row);
    // Stored numbers come back in their short form, 8 and not 8.0, so that an unchanged panel can
    // be saved again.
    EXPECT_EQ(shown.get("K"), "8");
    EXPECT_EQ(shown.get("K1"), "18");
    shown.set("Width", "250");
    // Passing a rowid instead of nullopt rewrites that row and returns the same id; the row count
    // of 2 below confirms that nothing was appended.
    EXPECT_EQ(savePanel(paths(), "1001", *panelOf(9), shown, first, report), first);
    auto rows = Table(paths().facec, schemas::AC_Face()).rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].real("Width"), 250.0);
    // The second row keeps the initial Width of 1 and its own rowid, so the edit touched its
    // target alone.
    EXPECT_EQ(rows[1].real("Width"), 1.0);
    EXPECT_EQ(rows[1].rowid, *second);
}

}  // namespace
}  // namespace qinglan::testing
