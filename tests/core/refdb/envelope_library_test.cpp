/*
 * Tests the library of walls, roofs and windows, both the shared one and the copy a project keeps,
 * by saving typed texts and reading names, K values and rows back. Entries are told apart by kind
 * and name, while an edit is tied to the rowid that loadLibraryEntry returned; a rowid of 0 saves
 * a new entry. Refused input must report one message and store nothing. Entries go from the shared
 * table into a project table by takeIntoProject, after which the two are independent.
 */
#include <gtest/gtest.h>

#include "base/recording_reporter.h"
#include "refdb/library/envelope_library.h"
#include "refdb/library/project_library.h"
#include "support/temp_dir.h"

using namespace qinglan;

namespace {

// Sets just the three texts a wall or roof needs; the window texts keep their default values.
LibraryEntryTexts wall(const std::string& name, const std::string& K, const std::string& type) {
    LibraryEntryTexts t;
    t.Name = name;
    t.K = K;
    t.Type = type;
    return t;
}

// shared is opened from data.path(), so data must be declared before it.
struct LibraryTest : ::testing::Test {
    qinglan::testing::TempDataDir data;
    RecordingReporter report;
    LibraryTable shared = sharedLibrary(data.path());

    // Adds a new entry, as rowid 0 says. A failed ASSERT leaves only this helper, so the calling
    // test would still run on.
    void saveWall(LibraryKind kind, const std::string& name, const std::string& K, const std::string& type = "Ⅱ") {
        ASSERT_TRUE(saveLibraryEntry(shared, kind, wall(name, K, type), 0, report)) << name;
    }
    // Filled by position, so the order must match the members of LibraryEntryTexts. The 2.7 fits
    // 1500 by 1800 and stays the same for other sizes, which the save accepts as typed.
    LibraryEntryTexts window(const std::string& type, const std::string& width, const std::string& height,
                             const std::string& name = "") {
        return {name, "3", type, width, height, "2.7", "9.9", "5"};
    }
};

}  // namespace

TEST_F(LibraryTest, WallChecksRunInTheirOrderAndStoreNothing) {
    struct Case {
        LibraryEntryTexts typed;
        std::string message;
    };
    // The second case lacks both name and type and gets the message about empty data, so that
    // check comes before the one for the name. With the type filled in, the third case reaches the
    // name message. "1,5" has all its texts and fails only when converted.
    for (const auto& [typed, message] : {
             Case{wall("砖墙", "", "Ⅱ"), "输入数据不能为空！"},
             Case{wall("", "1.5", ""), "输入数据不能为空！"},
             Case{wall("", "1.5", "Ⅱ"), "请输入屋面名称！"},
             Case{wall("砖墙", "1,5", "Ⅱ"), "'1,5' 不是有效的数值。"},
         }) {
        report.entries.clear();
        EXPECT_FALSE(saveLibraryEntry(shared, LibraryKind::Roof, typed, 0, report));
        EXPECT_EQ(report.errors(), std::vector<std::string>{message});
    }
    EXPECT_TRUE(libraryNames(shared, LibraryKind::Roof).empty());
}

TEST_F(LibraryTest, NewRowsAreAppendedAndEachKindListsItsOwn) {
    // One name may be used by two kinds. The lookup of a type by K is limited to a kind as well:
    // 0.8 belongs to the roof, so asking for it among external walls gives nothing.
    saveWall(LibraryKind::ExternalWall, "240砖墙", "1.96", "Ⅲ");
    saveWall(LibraryKind::Roof, "240砖墙", "0.8");
    saveWall(LibraryKind::ExternalWall, "370砖墙", "1.49");
    EXPECT_EQ(libraryNames(shared, LibraryKind::ExternalWall), (std::vector<std::string>{"240砖墙", "370砖墙"}));
    EXPECT_EQ(libraryKValues(shared, LibraryKind::ExternalWall), (std::vector<std::string>{"1.96", "1.49"}));
    EXPECT_EQ(libraryNames(shared, LibraryKind::Roof), std::vector<std::string>{"240砖墙"});
    EXPECT_EQ(libraryTypeOfK(shared, LibraryKind::ExternalWall, "1.96"), "Ⅲ");
    EXPECT_EQ(libraryTypeOfK(shared, LibraryKind::ExternalWall, "0.8"), std::nullopt);
}

TEST_F(LibraryTest, ANameTheKindHasIsRefusedButAnEditMayKeepItsOwnName) {
    saveWall(LibraryKind::ExternalWall, "240砖墙", "1.96");
    saveWall(LibraryKind::ExternalWall, "370砖墙", "1.49");
    EXPECT_FALSE(saveLibraryEntry(shared, LibraryKind::ExternalWall, wall("370砖墙", "1", "Ⅱ"), 0, report));
    EXPECT_EQ(report.errors(), std::vector<std::string>{"已有名称为“370砖墙”的外墙，请输入其它名称！"});

    auto loaded = loadLibraryEntry(shared, LibraryKind::ExternalWall, "240砖墙", report);
    ASSERT_TRUE(loaded);
    // A valid rowid does not lift the name check: the first wall may not take the name of the
    // second. Keeping its own name passes, and the K values then read 2, 1.49, which shows the
    // first row was changed in place and not appended.
    EXPECT_FALSE(saveLibraryEntry(shared, LibraryKind::ExternalWall, wall("370砖墙", "1", "Ⅱ"), loaded->rowid, report));
    EXPECT_TRUE(saveLibraryEntry(shared, LibraryKind::ExternalWall, wall("240砖墙", "2", "Ⅳ"), loaded->rowid, report));
    EXPECT_EQ(libraryKValues(shared, LibraryKind::ExternalWall), (std::vector<std::string>{"2", "1.49"}));
}

TEST_F(LibraryTest, EditChangesTheRowItLoadedWhateverIsSelectedLater) {
    saveWall(LibraryKind::InternalWall, "隔墙", "2.1", "Ⅳ");
    saveWall(LibraryKind::InternalWall, "分户墙", "1.8");
    EXPECT_FALSE(loadLibraryEntry(shared, LibraryKind::InternalWall, "", report));
    EXPECT_EQ(report.errors(), std::vector<std::string>{"请选择内墙类型！"});

    auto loaded = loadLibraryEntry(shared, LibraryKind::InternalWall, "隔墙", report);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->texts.Name, "隔墙");
    EXPECT_EQ(loaded->texts.K, "2.1");
    EXPECT_EQ(loaded->texts.Type, "Ⅳ");
    // The name changes in the same save, so the row can only be found by the rowid from the load.
    // The new name takes the old one's place at the front of the list.
    EXPECT_TRUE(saveLibraryEntry(shared, LibraryKind::InternalWall, wall("轻质隔墙", "2.5", "Ⅵ"), loaded->rowid, report));
    EXPECT_EQ(libraryNames(shared, LibraryKind::InternalWall), (std::vector<std::string>{"轻质隔墙", "分户墙"}));
}

TEST_F(LibraryTest, WindowNameFollowsTheConstructionOrIsTyped) {
    struct Case {
        LibraryEntryTexts typed;
        std::string stored;
    };
    // For the three known constructions the name is a short prefix plus width, X and height, and a
    // typed name such as 随便 is dropped. The sizes go in as typed, so "1500.0" is not shortened.
    // 断桥铝窗 has no prefix of its own and keeps the typed name.
    for (const auto& [typed, stored] : {
             Case{window("双层钢窗", "1500", "1800", "随便"), "双钢1500X1800"},
             Case{window("单层木窗", "1200", "1300"), "单木1200X1300"},
             Case{window("单层塑钢窗", "900", "1500.0"), "单塑900X1500.0"},
             Case{window("断桥铝窗", "1500", "1800", "断桥1518"), "断桥1518"},
         })
        EXPECT_TRUE(saveLibraryEntry(shared, LibraryKind::Window, typed, 0, report)) << stored;
    EXPECT_EQ(libraryNames(shared, LibraryKind::Window),
              (std::vector<std::string>{"双钢1500X1800", "单木1200X1300", "单塑900X1500.0", "断桥1518"}));
    auto w = findLibraryWindow(shared, "双钢1500X1800");
    ASSERT_TRUE(w);
    // Sizes are stored in millimetres and handed out in metres: 1500 becomes 1.5.
    EXPECT_DOUBLE_EQ(w->widthMetres(), 1.5);
    EXPECT_DOUBLE_EQ(w->heightMetres(), 1.8);
    EXPECT_EQ(w->type, "双层钢窗");
    EXPECT_DOUBLE_EQ(w->glassThickness, 5);
}

TEST_F(LibraryTest, WindowChecks) {
    struct Case {
        LibraryEntryTexts typed;
        std::string message;
    };
    // A single space must count as an empty box, just as no text does.
    auto noArea = window("双层钢窗", "1500", "1800");
    noArea.Area = " ";
    auto badLength = window("双层钢窗", "1500", "1800");
    badLength.Length = "x";
    // The second case has a name but no construction, and is refused for the empty box. The third
    // has a construction without a prefix and no typed name, so no name can be formed. badLength
    // is complete and fails at conversion.
    for (const auto& [typed, message] : {
             Case{noArea, "输入数据不能为空！"},
             Case{window("", "1500", "1800", "名"), "输入数据不能为空！"},
             Case{window("断桥铝窗", "1500", "1800"), "请输入外窗名称！"},
             Case{badLength, "'x' 不是有效的数值。"},
         }) {
        report.entries.clear();
        EXPECT_FALSE(saveLibraryEntry(shared, LibraryKind::Window, typed, 0, report));
        EXPECT_EQ(report.errors(), std::vector<std::string>{message});
    }
    EXPECT_TRUE(libraryNames(shared, LibraryKind::Window).empty());
}

TEST_F(LibraryTest, AreaFromWidthAndHeightInMillimetres) {
    // 1500 mm by 1800 mm is 1.5 × 1.8 = 2.7 m², written without trailing zeros. A missing or
    // unreadable side gives nullopt and no message, as the function takes no reporter.
    EXPECT_EQ(windowAreaText("1500", "1800"), "2.7");
    EXPECT_EQ(windowAreaText("1200", "1300"), "1.56");
    EXPECT_EQ(windowAreaText("1500", ""), std::nullopt);
    EXPECT_EQ(windowAreaText("abc", "1800"), std::nullopt);
}

TEST_F(LibraryTest, DeleteAsksAndNoKeepsTheRow) {
    saveWall(LibraryKind::ExternalWall, "240砖墙", "1.96");
    EXPECT_FALSE(deleteLibraryEntry(shared, LibraryKind::ExternalWall, "", report));
    EXPECT_EQ(report.errors(), std::vector<std::string>{"请选择外墙类型！"});
    // Declining returns false and keeps the row. The list of questions then holds one entry, so
    // the call with the empty name above stopped before asking.
    report.answer = false;
    EXPECT_FALSE(deleteLibraryEntry(shared, LibraryKind::ExternalWall, "240砖墙", report));
    EXPECT_EQ(report.questions(), std::vector<std::string>{"确实要删除该项吗？"});
    EXPECT_EQ(libraryNames(shared, LibraryKind::ExternalWall).size(), 1u);
    report.answer = true;
    EXPECT_TRUE(deleteLibraryEntry(shared, LibraryKind::ExternalWall, "240砖墙", report));
    EXPECT_TRUE(libraryNames(shared, LibraryKind::ExternalWall).empty());
}

TEST_F(LibraryTest, ProjectLibraryTakesCopiesOnceAndRemovesWithoutAsking) {
    qinglan::testing::TempDir work;
    // The project table lives in a directory of its own and is created with its schema before
    // projectLibrary opens it.
    Table::create(work / "PRG.DB", schemas::Lib_Project());
    LibraryTable project = projectLibrary(work / "PRG.DB");
    // The wall gets the very name the window will generate, so copying and removing must go by
    // kind as well as by name to pass.
    saveWall(LibraryKind::ExternalWall, "双钢1500X1800", "1.49");
    ASSERT_TRUE(saveLibraryEntry(shared, LibraryKind::Window, window("双层钢窗", "1500", "1800"), 0, report));

    EXPECT_FALSE(takeIntoProject(shared, project, LibraryKind::Window, "", report));
    EXPECT_EQ(report.errors(), std::vector<std::string>{"请选择外窗类型！"});
    report.entries.clear();
    // Taking an entry the project already has counts as success, yet the names listed below show a
    // single row and the reporter stays empty.
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_TRUE(takeIntoProject(shared, project, LibraryKind::Window, "双钢1500X1800", report));
    EXPECT_TRUE(takeIntoProject(shared, project, LibraryKind::ExternalWall, "双钢1500X1800", report));
    EXPECT_TRUE(report.entries.empty());
    EXPECT_EQ(libraryNames(project, LibraryKind::Window), std::vector<std::string>{"双钢1500X1800"});
    EXPECT_EQ(libraryNames(project, LibraryKind::ExternalWall), std::vector<std::string>{"双钢1500X1800"});

    auto copied = firstLibraryRow(project, LibraryKind::Window, "双钢1500X1800");
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->real("Length"), 9.9);
    EXPECT_EQ(copied->real("Hou_glass"), 5);
    // A wall has no width, and the copy must keep that field empty and not turn it into 0.
    EXPECT_TRUE(firstLibraryRow(project, LibraryKind::ExternalWall, "双钢1500X1800")->isEmpty("Width"));

    // A copy, not a reference: the shared row changing leaves the project's K.
    auto loaded = loadLibraryEntry(shared, LibraryKind::ExternalWall, "双钢1500X1800", report);
    ASSERT_TRUE(saveLibraryEntry(shared, LibraryKind::ExternalWall, wall("双钢1500X1800", "0.5", "Ⅱ"), loaded->rowid, report));
    EXPECT_EQ(libraryKValues(project, LibraryKind::ExternalWall), std::vector<std::string>{"1.49"});

    // Only the window may go; the wall of the same name stays, and unlike deleteLibraryEntry this
    // call asks no question.
    EXPECT_TRUE(removeFromProject(project, LibraryKind::Window, "双钢1500X1800", report));
    EXPECT_TRUE(libraryNames(project, LibraryKind::Window).empty());
    EXPECT_EQ(libraryNames(project, LibraryKind::ExternalWall).size(), 1u);
    EXPECT_TRUE(report.questions().empty());
}
