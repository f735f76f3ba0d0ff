#include <gtest/gtest.h>

#include "refdb/exchange/table_exchange.h"
#include "store/catalogue.h"
#include "store/recording_reporter.h"
#include "store/table.h"
#include "support/temp_dir.h"

using namespace qinglan;

TEST(TableExchange, ExportedTextsWithCommasAndQuotesImportAsTheyWere) {
    qinglan::testing::TempDataDir data;
    qinglan::testing::TempDir work;
    RecordingReporter report;
    const auto file = data / files::materials;
    {
        Table t(file, schemas::K_material());
        Row row = t.newRow();
        row.set("Name", std::string("砂,石 \"粗\"")).set("Ruo", 1600.0).set("K", 0.58).set("C", 1.01);
        t.append(row);
        row.set("Name", std::string("未知比热")).clear("C");
        t.append(row);
    }
    ASSERT_TRUE(exportTable(data.path(), ExchangeTable::Materials, work / "m.csv", report));
    ASSERT_TRUE(importTable(data.path(), ExchangeTable::Materials, work / "m.csv", true, report));
    auto rows = Table(file, schemas::K_material()).rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text("Name"), "砂,石 \"粗\"");
    EXPECT_EQ(rows[0].real("K"), 0.58);
    EXPECT_TRUE(rows[1].isEmpty("C"));

    EXPECT_FALSE(importTable(data.path(), ExchangeTable::Materials, work / "m.csv", false, report));
    EXPECT_EQ(report.errors(), std::vector<std::string>{"m.csv line 2: a material named 砂,石 \"粗\" is already in the table"});
    EXPECT_EQ(Table(file, schemas::K_material()).rows().size(), 2u);
}
