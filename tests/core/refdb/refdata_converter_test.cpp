// The build step that converts the reference CSV files: a bad value stops it
// naming the line, and no table is half-written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include <fmt/format.h>

#include "store/catalogue.h"
#include "store/file_helpers.h"
#include "store/table.h"
#include "support/temp_dir.h"

using namespace qinglan;
using qinglan::testing::TempDataDir;
using qinglan::testing::TempDir;
namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// CSV files copied from the reference data and an empty data directory.
struct Conversion {
    TempDir csv;
    TempDataDir data;
    std::string messages;

    Conversion() {
        for (const char* name : {"climate.csv", "n_wind.csv", "materials.csv", "envelopes.csv", "roomnames.csv"})
            CopyWholeFile(fs::path(QINGLAN_TEST_SOURCE_DIR) / "data/refdata" / name, csv / name);
    }

    void replaceIn(const char* name, const std::string& from, const std::string& to) {
        std::string text = readText(csv / name);
        auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        writeText(csv / name, text.replace(at, from.size(), to));
    }

    void appendLine(const char* name, const std::string& line) { writeText(csv / name, readText(csv / name) + line + "\n"); }

    int convert() {
        fs::path err = csv / "stderr.txt";
        auto command = fmt::format("\"{}/qinglan-refdata\" \"{}\" \"{}\" 2>\"{}\"", QINGLAN_TEST_BIN_DIR,
                                   csv.path().string(), data.path().string(), err.string());
        int status = std::system(command.c_str());
        messages = readText(err);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<Row> rows(const char* file) { return Table(data / file, *catalogueEntry(file).schema).rows(); }
};

// A line added to a file when `from` is empty, else `from` replaced by `to`.
struct Fault {
    const char* file;
    const char* from;
    const char* to;
    const char* message;
};

// Converts with the fault made, expects the conversion to stop with no table
// written, and gives its messages.
std::string refusal(const Fault& fault) {
    Conversion conversion;
    if (*fault.from) conversion.replaceIn(fault.file, fault.from, fault.to);
    else conversion.appendLine(fault.file, fault.to);
    EXPECT_EQ(conversion.convert(), 1) << fault.message;
    for (const char* table : {files::climate, files::infiltration, files::materials, files::library, files::roomNames})
        EXPECT_TRUE(conversion.rows(table).empty()) << table << " written despite " << fault.message;
    return conversion.messages;
}

}  // namespace

TEST(ReferenceConverter, ABadValueStopsNamingItsLineAndWritesNoTable) {
    const Fault faults[] = {
        {"materials.csv", "钢筋混凝土,2500,", "钢筋混凝土,25OO,", "materials.csv 第 2 行 Ruo 列：'25OO' 不是有效的数值。"},
        {"envelopes.csv", "单钢1500X1500,6.4,", "单钢1500X1500,6.5,", "K 列：6.5 与该窗型的值 6.4 不符。"},
        {"envelopes.csv", "单钢1500X1500,6.4,单层钢窗,1500,1500,2.25,9,", "单钢1500X1500,6.4,单层钢窗,1500,1500,2.25,8.1,",
         "Length 列：8.1 与该窗型的值 9 不符。"},
        {"envelopes.csv", "370砖墙 内外抹灰,1.49,Ⅱ", "370砖墙 内外抹灰,1.49,Ⅲ", "Type 列：类型 Ⅲ 与构造层算得的类型 Ⅱ 不符。"},
        {"envelopes.csv", "240砖墙 内外抹灰,1.96,", "240砖墙 内外抹灰,1.90,", "K 列：1.9 与构造层算得的传热系数 1.956 不符。"},
        {"envelopes.csv", "水泥砂浆:20;重砂浆砌筑粘土砖砌体:490", "水泥:20;重砂浆砌筑粘土砖砌体:490",
         "Layers 列：材料“水泥”不在材料表中。"},
        {"n_wind.csv", "", "台北,1,1,1,1,1,1,1,1,", "n_wind.csv 第 2 行 City 列：城市 台北 不在气象参数表中。"},
        {"climate.csv", "北京,北京,39.48,", "北京,北京,39.48,1,", "climate.csv 第 2 行：有 26 个字段，表头有 25 个。"},
    };
    for (const auto& fault : faults) {
        std::string messages = refusal(fault);
        EXPECT_NE(messages.find(fault.message), std::string::npos) << messages;
    }
}

TEST(ReferenceConverter, EmptyCellsStayEmptyAndListedFactorsAreTaken) {
    Conversion conversion;
    conversion.appendLine("n_wind.csv", "哈尔滨,0.3,0.5,0.6,0.8,1,0.9,0.7,0.4,test");
    ASSERT_EQ(conversion.convert(), 0) << conversion.messages;
    for (const auto& row : conversion.rows(files::climate)) {
        EXPECT_TRUE(row.isEmpty("Txm")) << "an unknown value is empty, never 0";
        if (row.text("City") == "咸阳") EXPECT_TRUE(row.isEmpty("Twx"));
    }
    for (const auto& row : conversion.rows(files::infiltration)) {
        double north = row.text("City") == "哈尔滨" ? 0.3 : 1.0;
        EXPECT_DOUBLE_EQ(row.real("N"), north) << row.text("City");
    }
}

// Cells that are empty where a number is needed, or hold text where a number
// belongs: the message names the file, the line and the column, never a
// library exception text.
TEST(ReferenceConverter, ABadCellNamesItsLineAndColumn) {
    const Fault faults[] = {
        {"n_wind.csv", "", "北京,1,1,1,,1,1,1,1,", "n_wind.csv 第 2 行 SE 列：不能为空。"},
        {"climate.csv", "北京,北京,39.48,116.28,", "北京,北京,39.48,东经,", "climate.csv 第 2 行 Dj 列：'东经' 不是有效的数值。"},
        {"materials.csv", "水泥砂浆,1800,0.93,", "水泥砂浆,1800,O.93,", "materials.csv 第 28 行 K 列：'O.93' 不是有效的数值。"},
        // 水泥砂浆 is on line 28 of the materials; the first wall listing it is on line 2.
        {"materials.csv", "水泥砂浆,1800,0.93,", "水泥砂浆,1800,,",
         "envelopes.csv 第 2 行 Layers 列：材料“水泥砂浆”的 K 为空，无法计算该层（见 materials.csv 第 28 行）。"},
        {"materials.csv", "水泥砂浆,1800,0.93,1.05", "水泥砂浆,,0.93,1.05",
         "envelopes.csv 第 2 行 Layers 列：材料“水泥砂浆”的 Ruo 为空，无法计算该层（见 materials.csv 第 28 行）。"},
    };
    for (const auto& fault : faults) EXPECT_EQ(refusal(fault), fmt::format("qinglan-refdata: {}\n", fault.message));
}
