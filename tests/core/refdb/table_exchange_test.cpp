/*
 * Sends tables through CSV files and checks both the stored rows and the exact error texts. One
 * test exports materials and imports them again; the other feeds in files with one bad cell each
 * and compares the target table before and after. Both work in temporary directories, and the rows
 * are read back through newly opened tables.
 */
#include <gtest/gtest.h>

#include "refdb/exchange/table_exchange.h"
#include <fstream>

#include "base/recording_reporter.h"
#include "store/catalogue.h"
#include "store/table.h"
#include "support/temp_dir.h"

using namespace qinglan;

TEST(TableExchange, ExportedTextsWithCommasAndQuotesImportAsTheyWere) {
    qinglan::testing::TempDataDir data;
    qinglan::testing::TempDir work;
    RecordingReporter report;
    const auto file = data / files::materials;
    {
        // The inner block ends the life of this table object before the export opens the same file
        // by its path.
        Table t(file, schemas::K_material());
        Row row = t.newRow();
        row.set("Name", std::string("砂,石 \"粗\"")).set("Ruo", 1600.0).set("K", 0.58).set("C", 1.01);
        t.append(row);
        // The same row object is used again: Ruo and K keep 1600 and 0.58, while Name is replaced
        // and C emptied.
        row.set("Name", std::string("未知比热")).clear("C");
        t.append(row);
    }
    ASSERT_TRUE(exportTable(data.path(), ExchangeTable::Materials, work / "m.csv", false, report));
    // With true as the last flag, names already in the table do not stop the import. The two
    // materials are in both file and table, and two rows remain afterwards.
    ASSERT_TRUE(importTable(data.path(), ExchangeTable::Materials, work / "m.csv", true, report));
    auto rows = Table(file, schemas::K_material()).rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text("Name"), "砂,石 \"粗\"");
    EXPECT_EQ(rows[0].real("K"), 0.58);
    // An empty cell has to come back as empty, not as zero.
    EXPECT_TRUE(rows[1].isEmpty("C"));

    EXPECT_FALSE(importTable(data.path(), ExchangeTable::Materials, work / "m.csv", false, report));
    EXPECT_EQ(report.errors(), std::vector<std::string>{"m.csv 第 2 行 Name 列：表中已有名为“砂,石 \"粗\"”的材料。"});
    EXPECT_EQ(Table(file, schemas::K_material()).rows().size(), 2u);
}

// A bad cell stops the import before anything is written, naming the file, the
// line and the column; an empty number of a material a layer uses is named too.
TEST(TableExchange, ABadCellNamesItsLineAndColumnAndWritesNothing) {
    qinglan::testing::TempDataDir data;
    qinglan::testing::TempDir work;
    {
        Table materials(data / files::materials, schemas::K_material());
        Row row = materials.newRow();
        // K is left unset on purpose, for the library case whose layer uses this material.
        row.set("Name", std::string("无导热")).set("Ruo", 1800.0).set("C", 1.05);
        materials.append(row);
        Table climate(data / files::climate, schemas::wea());
        climate.append(climate.newRow().set("Province", std::string("北京")).set("City", std::string("北京")));
    }
    struct Case {
        ExchangeTable table;
        const char* content;
        const char* file;  // the table the import must leave as it was
        const char* message;
    };
    const char* const libraryHeader = "TY,Name,K,Type,Width,Height,Area,Length,Hou_glass,Layers,Source\n";
    const Case cases[] = {
        {ExchangeTable::Library, "3,新墙,1.2,Ⅱ,,,,,,,\n3,坏墙,1.2x,Ⅱ,,,,,,,\n", files::library,
         "c.csv 第 3 行 K 列：'1.2x' 不是有效的数值。"},
        {ExchangeTable::Library, "3,新墙,,,,,,,,无导热:20,\n", files::library,
         "c.csv 第 2 行 Layers 列：材料“无导热”的 K 为空，无法计算该层。"},
        {ExchangeTable::Library, "三,新墙,1.2,Ⅱ,,,,,,,\n", files::library, "c.csv 第 2 行 TY 列：'三' 不是有效的整数。"},
        {ExchangeTable::Materials, "Name,Ruo,K,C,Source\n砖,1800,0.81,1.05,\n砂,一千六,0.58,1.01,\n", files::materials,
         "c.csv 第 3 行 Ruo 列：'一千六' 不是有效的数值。"},
        {ExchangeTable::InfiltrationFactors, "City,N,NE,E,SE,S,SW,W,NW\n北京,1,,1,1,1,1,1,1\n", files::infiltration,
         "c.csv 第 2 行 NE 列：不能为空。"},
    };
    for (const auto& c : cases) {
        // Only the library cases leave out their header; the others carry it in their content.
        const std::string content = c.table == ExchangeTable::Library ? libraryHeader + std::string(c.content) : c.content;
        // The temporary stream is flushed and closed at the end of this statement, before the
        // import reads the file. Binary mode keeps the line ends as written.
        std::ofstream(work / "c.csv", std::ios::binary) << content;
        const Schema& schema = *catalogueEntry(c.file).schema;
        const auto before = Table(data / c.file, schema).rows();
        // A new reporter for each case keeps the errors of earlier cases out of the comparison.
        RecordingReporter report;
        EXPECT_FALSE(importTable(data.path(), c.table, work / "c.csv", false, report)) << c.message;
        EXPECT_EQ(report.errors(), std::vector<std::string>{c.message});
        const auto after = Table(data / c.file, schema).rows();
        EXPECT_EQ(after.size(), before.size()) << c.message;
        // The size check above does not stop the test, so the shorter length bounds the loop and a
        // changed row count cannot lead to reading past the end.
        for (size_t i = 0; i < std::min(before.size(), after.size()); ++i)
            for (size_t f = 0; f < schema.fields.size(); ++f) EXPECT_EQ(after[i].value(f), before[i].value(f)) << c.message;
    }
}
