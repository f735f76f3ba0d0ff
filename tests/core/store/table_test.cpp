/*
 * Exercises the SQLite table store on real files in temporary directories: rows written through
 * Table must come back unchanged, failed transactions must leave no trace, and damaged content
 * must raise a StoreError that names the file. Content that Table would not write itself is
 * planted through a direct SQLite connection in an inner block, which closes it before the table
 * is read. The two ways of reading, whole rows and row views, are held to the same values and the
 * same messages. Opening never creates a file, so each test makes its file first.
 */
#include <functional>

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include "store/schema.h"
#include "store/store_error.h"
#include "store/table.h"
#include "support/temp_dir.h"

using namespace qinglan;
using qinglan::testing::TempDir;

namespace {

// Sets three fields and leaves the others empty; several tests rely on Width being empty in such a
// row.
Row room(int64_t no, const char* name) {
    Row r(schemas::AC_Face());
    r.set("RoomNo", no).set("FaceNo", int64_t{0}).set("RoomName", std::string(name));
    return r;
}

}  // namespace

TEST(Table, RowsComeBackInInsertionOrderWithEmptyFieldsAsZero) {
    TempDir dir;
    Table::create(dir / "facec.DB", schemas::AC_Face());
    Table t(dir / "facec.DB", schemas::AC_Face());
    EXPECT_FALSE(t.firstRow()) << "an empty table has no first row";
    // The numbers neither rise nor fall, so a table sorted by room number in either direction
    // would show.
    t.appendAll({room(2001, "乙"), room(1001, "甲"), room(40001, "丙")});
    auto rows = t.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].integer("RoomNo"), 2001);
    EXPECT_EQ(rows[2].integer("roomno"), 40001) << "field names match without regard to case";
    EXPECT_EQ(rows[1].text("RoomName"), "甲");
    // An unset field can still be told from a stored 0: isEmpty is true, while the typed readers
    // give 0 and an empty text.
    EXPECT_TRUE(rows[0].isEmpty("Width"));
    EXPECT_EQ(rows[0].real("Width"), 0);
    EXPECT_EQ(rows[0].text("Type1"), "");

    t.remove(rows[1].rowid);
    // 3001 lies between the remaining 2001 and 40001, so only insertion order puts it last.
    t.append(room(3001, "丁"));
    rows = t.rows();
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.back().integer("RoomNo"), 3001) << "an appended row is the last row";

    // The list was read again after the append, so this is room 2001. Rooms 40001 and 3001 remain,
    // in that order.
    t.remove(rows[0].rowid);
    ASSERT_TRUE(t.firstRow());
    EXPECT_EQ(t.firstRow()->integer("RoomNo"), 40001) << "the first row in table order, not the lowest number";
}

TEST(Table, AFailedTransactionLeavesTheTableAsItWas) {
    TempDir dir;
    Table::create(dir / "t.DB", schemas::AC_Face());
    Table t(dir / "t.DB", schemas::AC_Face());
    t.append(room(1001, "甲"));
    // The exception must undo both the clearing and the new row and still reach the caller: room
    // 1001 is back and room 1002 is gone.
    EXPECT_THROW(t.transaction([&](Table& inner) {
        inner.clear();
        inner.append(room(1002, "乙"));
        throw StoreError("stop");
    }),
                 StoreError);
    auto rows = t.rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].integer("RoomNo"), 1001);
}

TEST(Table, MissingFileOrTableIsAnErrorNamingTheFile) {
    TempDir dir;
    try {
        Table t(dir / "none.DB", schemas::wea());
        FAIL();
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find("none.DB"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "none.DB")) << "opening never creates a table file";
    Table::create(dir / "other.DB", schemas::RoomName());
    // Here the file exists but holds only the RoomName table, so opening it under another schema
    // must fail too.
    EXPECT_THROW(Table(dir / "other.DB", schemas::wea()), StoreError);
}

TEST(Table, TextThatLooksLikeSqlIsStoredAsText) {
    TempDir dir;
    Table::create(dir / "r.DB", schemas::RoomName());
    Table t(dir / "r.DB", schemas::RoomName());
    Row r = t.newRow();
    // Put into the statement as it stands, the single quote would end the SQL literal and the rest
    // would run as SQL.
    r.set("Building", std::string("x'); DROP TABLE RoomName; --")).set("RoomName", std::string("\"办公室\""));
    t.append(r);
    EXPECT_EQ(t.rows().at(0).text("Building"), "x'); DROP TABLE RoomName; --");
}

TEST(Table, RowViewsReadEveryFieldAsRowsDo) {
    TempDir dir;
    Table::create(dir / "v.DB", schemas::AC_Face());
    Table t(dir / "v.DB", schemas::AC_Face());
    Row odd(schemas::AC_Face());
    odd.set("RoomNo", int64_t{1001}).set("Width", 2.5).set("RoomName", std::string("办公室"));
    t.append(odd);
    Row empty(schemas::AC_Face());
    t.append(empty);
    {
        // A file written by another program may hold a value of the wrong type in a field.
        SQLite::Database db((dir / "v.DB").string(), SQLite::OPEN_READWRITE);
        // SQLite does not force a cell to its column's declared type, so 1001.7 can stand in a
        // whole-number field. The test fixes no value for such cells; it only requires that both
        // readers agree on them.
        db.exec("INSERT INTO AC_Face (RoomNo, FaceNo, RoomName, Width) VALUES (1001.7, '2', 12, '3.5')");
    }

    auto rows = t.rows();
    const Schema& s = schemas::AC_Face();
    size_t at = 0;
    t.forEachRowView([&](const RowView& view) {
        // Views and rows are paired by position, so both readers must go through the table in the
        // same order; the rowid check confirms each pair.
        const Row& row = rows.at(at++);
        EXPECT_EQ(view.rowid(), row.rowid);
        for (size_t i = 0; i < s.fields.size(); ++i) {
            const auto& name = s.fields[i].name;
            EXPECT_EQ(view.isEmpty(i), row.isEmpty(name)) << name;
            EXPECT_EQ(view.integer(i), row.integer(name)) << name;
            EXPECT_EQ(view.real(i), row.real(name)) << name;
            if (s.fields[i].type == FieldType::Text) EXPECT_EQ(std::string(view.storedText(i)), row.text(name)) << name;
        }
    });
    // Without this count the test would pass if no view were ever handed over.
    EXPECT_EQ(at, rows.size());
}

TEST(Table, FieldUpdatesAndRemovalsGoByRowidAndConvertToTheFieldType) {
    TempDir dir;
    Table::create(dir / "u.DB", schemas::AC_Face());
    Table t(dir / "u.DB", schemas::AC_Face());
    t.appendAll({room(1001, "甲"), room(1002, "乙"), room(1003, "丙")});
    auto rows = t.rows();
    t.updateField("Width", {{rows[0].rowid, int64_t{4}}, {rows[2].rowid, 2.5}});
    // A monostate value empties the field.
    t.updateField("RoomName", {{rows[1].rowid, std::monostate{}}});
    // The rowids were read before the updates and still name the same rows, since an update keeps
    // the rowid. Afterwards rows[0] is room 1002 and rows[1] is room 1003.
    t.removeAll({rows[0].rowid});
    rows = t.rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].isEmpty("RoomName"));
    EXPECT_TRUE(rows[0].isEmpty("Width"));
    EXPECT_EQ(rows[1].value("Width"), Value{2.5});
}

TEST(Table, OneTransactionCoversAnAttachedTableFile) {
    TempDir dir;
    Table::create(dir / "facec.DB", schemas::AC_Face());
    Table::create(dir / "LA.DB", schemas::Building_Layer());
    Table surfaces(dir / "facec.DB", schemas::AC_Face());
    surfaces.append(room(1001, "甲"));
    // The attached table takes part in the transactions of `surfaces`, so changes to the two files
    // are kept or undone together.
    Table floors = surfaces.attach(dir / "LA.DB", schemas::Building_Layer());
    floors.append(Row(schemas::Building_Layer()).set("Layer", int64_t{1}).set("Height", 3.0));

    EXPECT_THROW(surfaces.transaction([&](Table& t) {
        t.clear();
        floors.updateField("Height", {{floors.rows().at(0).rowid, 3.6}});
        throw StoreError("stop");
    }),
                 StoreError);
    // Both files are opened afresh, so what is compared is the stored state and not anything held
    // by the two open tables.
    EXPECT_EQ(Table(dir / "facec.DB", schemas::AC_Face()).rows().size(), 1u);
    EXPECT_EQ(Table(dir / "LA.DB", schemas::Building_Layer()).rows().at(0).real("Height"), 3.0);

    // The same update without an exception is kept, which shows that the height of 3.0 above came
    // from the rollback.
    surfaces.transaction([&](Table&) { floors.updateField("Height", {{floors.rows().at(0).rowid, 3.6}}); });
    EXPECT_EQ(Table(dir / "LA.DB", schemas::Building_Layer()).rows().at(0).real("Height"), 3.6);
    EXPECT_THROW(surfaces.attach(dir / "none.DB", schemas::Building_Layer()), StoreError);
}

TEST(Table, ANumberCellHoldingTextReadsBlankAsZeroAndOtherTextAsAnError) {
    TempDir dir;
    const auto file = dir / "t.DB";
    Table::create(file, schemas::AC_Face());
    {
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        // SQLite keeps text that is not a number as text even in a numeric column, so the blanks
        // and the 3,5 reach the reader unchanged.
        db.exec("INSERT INTO AC_Face (RoomNo, Width, RoomName) VALUES ('', ' ', '12房')");
        db.exec("INSERT INTO AC_Face (RoomNo, Width) VALUES (1001, '3,5')");
    }
    Table t(file, schemas::AC_Face());
    // Reading all rows succeeds with the bad cell among them; the error comes only when that cell
    // is asked for as a number.
    const auto rows = t.rows();
    EXPECT_EQ(rows.at(0).integer("RoomNo"), 0);
    EXPECT_EQ(rows.at(0).real("Width"), 0);
    // Text fields are lenient where number fields are strict: 12房 gives 12, but 3,5 in Width must
    // not pass as 3.
    EXPECT_EQ(rows.at(0).integer("RoomName"), 12) << "a text field still reads as the number it starts with";
    const std::string message = "表文件 " + file.string() + " 的 Width 列中的“3,5”不是数值";
    try {
        rows.at(1).real("Width");
        ADD_FAILURE() << "no error for 3,5";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.what(), message);
    }
    const Schema& s = schemas::AC_Face();
    size_t at = 0;
    t.forEachRowView([&](const RowView& view) {
        // The first view is the row of blanks and returns early; the second must raise the error.
        // It is caught inside the callback, so the walk goes on and the count reaches 2.
        if (at++ == 0) {
            EXPECT_EQ(view.integer(s.at("RoomNo")), 0);
            EXPECT_EQ(view.real(s.at("Width")), 0);
            return;
        }
        try {
            view.real(s.at("Width"));
            ADD_FAILURE() << "no error for 3,5 in a row view";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.what(), message);
        }
    });
    EXPECT_EQ(at, 2u);
}

TEST(Table, AnOlderTableGainsTheFieldsItLacksAndKeepsItsRows) {
    TempDir dir;
    const auto file = dir / "Lib_K_wall.db";
    {
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Written by hand because Table::create would make every field of the schema; this table
        // lacks Material.
        db.exec("CREATE TABLE Lib_K_wall (sys INTEGER, Name TEXT, A1 REAL, A2 REAL, Wall_K REAL, "
                "N INTEGER, K REAL, Hou REAL, K_X REAL, R_a REAL)");
        db.exec("INSERT INTO Lib_K_wall (sys, Name, Wall_K) VALUES (0, '砖墙', 1.49)");
    }
    // Opening is enough to add the missing field, so the temporary table is dropped at once.
    Table(file, schemas::Lib_K_wall());
    Table(file, schemas::Lib_K_wall());  // a second open changes nothing
    auto rows = Table(file, schemas::Lib_K_wall()).rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text("Name"), "砖墙");
    EXPECT_DOUBLE_EQ(rows[0].real("Wall_K"), 1.49);
    EXPECT_TRUE(rows[0].isEmpty("Material"));
}

// A renamed column must not read as its own name in every row: SQLite takes a
// double-quoted name that matches no column for a text value unless told not to.
TEST(Table, AColumnMissingFromTheStoredTableIsAnErrorNamingFileAndField) {
    TempDir dir;
    const auto file = dir / "facec.DB";
    Table::create(file, schemas::AC_Face());
    {
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        db.exec("ALTER TABLE AC_Face RENAME COLUMN RoomNo TO RoomNumber");
    }
    try {
        // Unlike the wall library above, a surface table without its room number is refused on
        // opening and not given a new, empty field.
        Table t(file, schemas::AC_Face());
        FAIL() << "opened";
    } catch (const StoreError& e) {
        EXPECT_EQ(std::string(e.what()), "表 " + file.string() + " 缺少字段 RoomNo");
    }
}

// Reals no engine can use, as only a damaged table holds them: an infinity, or
// a real too large for the integer field it stands in. Both readers refuse them.
TEST(Table, AStoredRealThatIsInfiniteOrTooLargeForItsIntegerIsAnErrorNamingTheColumn) {
    // `stored` is the number as SQL writes it and `shown` the same number as the error message
    // prints it.
    struct Case {
        const char* column;
        const char* stored;
        const char* shown;
    };
    // 1e999 is beyond the range of a double, about 1.8e308, and becomes an infinity. -5.8e109 is
    // finite but far below the smallest 64-bit integer, about -9.2e18, so it is invalid only
    // because RoomNo is an integer field.
    for (const Case& c : {Case{"K", "1e999", "inf"}, Case{"K", "-1e999", "-inf"},
                          Case{"RoomNo", "-5.8e109", "-5.8e+109"}}) {
        const char *column = c.column, *stored = c.stored, *shown = c.shown;
        TempDir dir;
        const auto file = dir / "facec.DB";
        Table::create(file, schemas::AC_Face());
        {
            SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
            db.exec("INSERT INTO AC_Face (RoomNo, FaceNo) VALUES (1001, 1)");
            // The number goes in without quotes so that SQLite stores a real and not a text.
            db.exec(fmt::format("UPDATE AC_Face SET {} = {}", column, stored));
        }
        const std::string message = fmt::format("表文件 {} 的 {} 列中的数值 {} 无效", file.string(), column, shown);
        Table t(file, schemas::AC_Face());
        const auto rows = t.rows();
        try {
            (void)rows.at(0).real(column);
            ADD_FAILURE() << column << " " << stored << " read as a row";
        } catch (const StoreError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
        try {
            // The error raised in the callback must pass out through forEachRowView to the catch
            // below.
            t.forEachRowView([&](const RowView& view) { (void)view.real(schemas::AC_Face().at(column)); });
            ADD_FAILURE() << column << " " << stored << " read as a view";
        } catch (const StoreError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

// A BLOB, which no program of ours stores, is damage wherever it sits: read as
// empty it would quietly lose a number (a wall's K read as 0).
TEST(Table, ABlobInAnyCellIsAnErrorNamingFileAndColumn) {
    // One real, one integer and one text field, since a blob is refused whatever the field's type.
    for (const char* column : {"K", "RoomNo", "Direction"}) {
        TempDir dir;
        const auto file = dir / "facec.DB";
        Table::create(file, schemas::AC_Face());
        {
            SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
            db.exec("INSERT INTO AC_Face (RoomNo, FaceNo, K) VALUES (1001, 1, 1.5)");
            // SQLite never converts a blob to the column's type, so the two bytes stay as they
            // are.
            db.exec(fmt::format("UPDATE AC_Face SET {} = x'0102'", column));
        }
        const std::string message =
            fmt::format("表文件 {} 的 {} 列中有二进制数据，不是数值或文字，文件已损坏", file.string(), column);
        Table t(file, schemas::AC_Face());
        // Runs one way of reading and requires the same message from each; `how` names the reader
        // in a failure.
        const auto expectRefused = [&](const std::function<void()>& read, const char* how) {
            try {
                read();
                ADD_FAILURE() << column << " read " << how;
            } catch (const StoreError& e) {
                EXPECT_EQ(std::string(e.what()), message) << how;
            }
        };
        // A blob already stops the reading of the rows, before any cell is asked for, whereas an
        // unusable number is refused only when its cell is read.
        expectRefused([&] { (void)t.rows(); }, "as rows");
        expectRefused([&] { (void)t.distinctValues(column); }, "as distinct values");
        expectRefused([&] {
            // Even the question whether the cell is empty must fail, or the damage could pass for
            // an empty field.
            t.forEachRowView([&](const RowView& view) { (void)view.isEmpty(schemas::AC_Face().at(column)); });
        }, "as a view");
        expectRefused([&] {
            t.forEachRowView([&](const RowView& view) { (void)view.cell(schemas::AC_Face().at(column)); });
        }, "as a view's cell");
    }
}
