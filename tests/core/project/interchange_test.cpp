/*
 * Checks the JSON interchange format in both directions: importProject turns a document into a
 * project file with its sibling files, and exportProject turns an opened project back into text.
 * Most tests import a document, open the result in a separate context and read the siblings
 * directly; the refusal tests instead look at the message and, for small documents, at the work
 * directory. Every test gets its own temporary data and work directories from the fixture. The
 * last test builds a file large enough to be read in parts and holds it to the messages of a whole
 * read.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/recording_reporter.h"
#include "params/system_record.h"
#include "project/interchange.h"
#include "project/project_files.h"
#include "store/file_helpers.h"
#include "store/table.h"
#include "systems/air_system.h"
#include "support/temp_dir.h"

using namespace qinglan;
using qinglan::testing::TempDataDir;
using qinglan::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// Leaves gaps on purpose that the first test relies on: system has no GroundType and heating no
// Dir_S, so both must come from the template, while the third surface gives RoomName as null,
// which must arrive as an empty field.
const char* sample = R"({
  "system": {"Province": "北京", "City": "北京", "BuildingName": "办公楼", "TotalArea": 1200, "FloorHeight": 3.6,
             "FloorCount": 3, "SafetyFactor": 1.1, "Orientation": "南"},
  "defaults": {"WallK": 0.6, "Labour": "静坐"},
  "floors": [{"Layer": 1, "Height": 4.2}, {"Layer": 2, "Height": 3.6}],
  "surfaces": [
    {"RoomNo": 1001, "FaceNo": 0, "RoomName": "办公室", "Width": 6, "Height": 3.6, "K": 8, "K1": 26, "K2": 60, "K3": 30},
    {"RoomNo": 1001, "FaceNo": 1, "Width": 6, "Height": 3.6, "K": 0.6, "Direction": "南", "Type1": "Ⅱ"},
    {"RoomNo": 40001, "FaceNo": 0, "RoomName": null, "K4": 12.5}
  ],
  "heating": {"X_Wind": 5, "Building_F": "1200"},
  "library": [{"TY": 3, "Name": "240砖墙", "K": 1.95, "Type": "Ⅲ"}],
  "systems": [{"SysName": "办公", "SysType": 2, "Rooms": "1001-1010", "RoomList": "1001", "Mode": 2,
               "DeltaT": 6, "LeavingRH": 95, "MinACH": 4, "FreshAir": 0.2, "FanRise": 1}]
})";

struct InterchangeFixture : ::testing::Test {
    TempDataDir data;
    TempDir work;
    ProjectContext context;
    RecordingReporter report;
    InterchangeFixture() { context.dataDir = data.path(); }

    // Opens in a copy of the context, so that two projects can be held side by side. A failed open
    // is recorded with EXPECT, because a fatal assertion cannot be used in a function that returns
    // a value.
    ProjectContext opened(const fs::path& file) {
        ProjectContext c = context;
        EXPECT_TRUE(openProject(c, file, report).ok());
        return c;
    }
};

}  // namespace

TEST_F(InterchangeFixture, ImportFillsTheSiblingsAndExportImportReproducesThem) {
    // The streamed text is evaluated only when the assertion fails, so errors() may be empty on
    // success.
    ASSERT_TRUE(importProject(context, work / "a.QTZ", sample, report).ok()) << report.errors().at(0);
    auto a = opened(work / "a.QTZ");
    auto sys = SystemRecord::read(a.paths.sys);
    EXPECT_EQ(sys.City, "北京");
    EXPECT_EQ(sys.Orientation, "南");
    EXPECT_EQ(sys.GroundType, 3) << "an absent record field keeps the template value";
    auto rows = Table(a.paths.facec, schemas::AC_Face()).rows();
    ASSERT_EQ(rows.size(), 3u);
    // Surfaces keep the order of the document, so the third one is at index 2.
    EXPECT_EQ(rows[2].integer("RoomNo"), 40001);
    EXPECT_TRUE(rows[2].isEmpty("RoomName"));
    EXPECT_EQ(Table(a.paths.add, schemas::AddDate()).rows().at(0).real("Dir_S"), -15) << "template value kept";
    const auto systems = readAirSystems(a.paths.airSystems);
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(systems[0].name, "办公");
    // SysType 2 and Mode 2 in the document are the numbers behind FanCoil and DewPoint.
    EXPECT_EQ(systems[0].type, SystemType::FanCoil);
    EXPECT_EQ(systems[0].mode, SupplyMode::DewPoint);
    // RoomList is text in the document and a list of room numbers once read.
    EXPECT_EQ(systems[0].roomList, std::vector<int64_t>{1001});
    EXPECT_EQ(systems[0].leavingRH, 95);
    EXPECT_EQ(systems[0].freshAirFraction, 0.2);
    EXPECT_EQ(systems[0].fanRise, 1);

    // The round trip goes from a's export to b, so a value lost by either direction shows up as a
    // difference between the two projects.
    std::string exported = exportProject(a);
    ASSERT_TRUE(importProject(context, work / "b.QTZ", exported, report).ok());
    auto b = opened(work / "b.QTZ");
    // The four record files are compared by content. The tables are compared through a second
    // export, which has to equal the first text exactly.
    for (const char* suffix : {"sys.dat", "def.dat", "fac.dat", "rom.dat"})
        EXPECT_TRUE(sameFileContent(a.paths.bySuffix(suffix), b.paths.bySuffix(suffix))) << suffix;
    EXPECT_EQ(exportProject(b), exported) << "tables row for row";
}

TEST_F(InterchangeFixture, AProjectMadeBeforeAirSystemsOpensWithNoneAndExportsNone) {
    ASSERT_TRUE(importProject(context, work / "a.QTZ", R"({"surfaces": []})", report).ok());
    auto a = opened(work / "a.QTZ");
    EXPECT_TRUE(readAirSystems(a.paths.airSystems).empty()) << "the template table is empty";
    // Removing the file gives the state of a project without an air systems table. Opening,
    // reading and exporting must then all treat the missing file as an empty list.
    fs::remove(a.paths.airSystems);
    auto older = opened(work / "a.QTZ");
    EXPECT_TRUE(readAirSystems(older.paths.airSystems).empty());
    EXPECT_EQ(nlohmann::json::parse(exportProject(older))["systems"], nlohmann::json::array());
    // saveProjectAs moves the context it is given to the new file, as the check on copy.paths
    // below relies on, so a copy is passed.
    ProjectContext copy = older;
    ASSERT_TRUE(saveProjectAs(copy, work / "b.QTZ", report).ok());
    EXPECT_TRUE(fs::exists(copy.paths.airSystems)) << "Save As gives the copy the empty table";
}

TEST_F(InterchangeFixture, RefusalsNameTheKeyOrFieldAndLeaveNothingBehind) {
    struct Case { const char* doc; const char* named; };
    // Where a document holds two faults, the expected name fixes which is reported. An unknown key
    // wins over a bad value even when the surfaces come first in the text, and a wrong type in
    // surfaces[1] wins over the bad room number 5 in surfaces[0].
    for (auto [doc, named] : {
             Case{R"({"surfaces": [], "extra": 1})", "extra"},
             Case{R"({"system": {}})", "surfaces"},
             Case{R"({"surfaces": [{"roomno": 1001}]})", "roomno"},
             Case{R"({"surfaces": [{"RoomNo": 1001.5}]})", "surfaces[0].RoomNo"},
             Case{R"({"surfaces": [{"Width": "3"}]})", "surfaces[0].Width"},
             Case{R"({"surfaces": [{"RoomName": "😀"}]})", "surfaces[0].RoomName"},
             Case{R"({"surfaces": [], "system": {"Town": "x"}})", "Town"},
             Case{R"({"surfaces": [], "system": {"GroundType": 2.5}})", "system.GroundType"},
             Case{R"({"surfaces": [], "systems": [{"SysType": "风机盘管"}]})", "systems[0].SysType"},
             Case{R"({"surfaces": [{"RoomNo": 1001, "Width": 3}, {"RoomNo": 1001, "Height": 1e400}]})", "Height"},
             // Surfaces are converted while the file is read; the messages still come as from a whole-file read.
             Case{R"({"surfaces": [{"Width": 3}, {"Width": "3"}]})", "surfaces[1].Width"},
             Case{R"({"surfaces": [{"Width": "3"}], "system": {"Town": "x"}})", "Town"},
             Case{R"({"surfaces": [{"Width": "3"}], "extra": 1})", "extra"},
             Case{R"({"surfaces": [{"Width": 3}, {"RoomNo": 5}]})", "surfaces[1].RoomNo 的房间号5"},
             Case{R"({"surfaces": [{"RoomNo": 5}, {"Width": "3"}]})", "surfaces[1].Width"},
             Case{R"({"surfaces": [{"RoomNo": 5}], "system": {"Town": "x"}})", "Town"},
             Case{R"({"surfaces": [{"Width": "3"}], )", "有效的JSON"},
             Case{R"({"surfaces": {"Width": 3}})", "surfaces 应为数组"},
         }) {
        RecordingReporter r;
        EXPECT_FALSE(importProject(context, work / "x.QTZ", doc, r).ok()) << doc;
        // Exactly one message for each document, also for those with two faults.
        ASSERT_EQ(r.errors().size(), 1u) << doc;
        EXPECT_NE(r.errors()[0].find(named), std::string::npos) << r.errors()[0];
        // The fixture creates nothing in work, so an empty directory means that the refused import
        // left neither the project file nor a sibling.
        EXPECT_TRUE(fs::is_empty(work.path())) << "nothing half-filled after " << doc;
    }
}

TEST_F(InterchangeFixture, LongRecordTextIsCutWithAWarningAndWholeNumbersFillReals) {
    // 1001.0 is accepted for the integer RoomNo because it is whole, whereas 1001.5 is refused
    // above. In the other direction the integers 3 and 100 fill real fields.
    const char* doc = R"({"surfaces": [{"RoomNo": 1001.0, "Width": 3}],
                          "system": {"City": "乌鲁木齐乌鲁木齐乌鲁木齐", "TotalArea": 100}})";
    ASSERT_TRUE(importProject(context, work / "a.QTZ", doc, report).ok());
    EXPECT_EQ(report.warnings().size(), 1u);
    auto a = opened(work / "a.QTZ");
    // The twelve characters typed come back as the first ten. The cut falls between characters,
    // and it accounts for the single warning.
    EXPECT_EQ(SystemRecord::read(a.paths.sys).City, "乌鲁木齐乌鲁木齐乌鲁");
    EXPECT_EQ(Table(a.paths.facec, schemas::AC_Face()).rows().at(0).real("Width"), 3);
}

// A file big enough to be read in parts side by side gives the project a
// whole-file read gives, and every fault the message a whole-file read gives:
// a fault in any part has the file read again whole.
TEST_F(InterchangeFixture, ABigFileReadInPartsGivesTheRowsAndMessagesOfAWholeRead) {
    const size_t rows = 70000;
    // Builds the document with one surface per line and puts fault in place of the row at faultAt.
    // Passing rows as the index matches no row and gives a file without a fault.
    auto bigFile = [&](size_t faultAt, const std::string& fault) {
        std::string text = "{\n  \"surfaces\": [\n";
        for (size_t i = 0; i < rows; ++i) {
            // Both values follow from the index, so a row that is lost or out of place can be
            // noticed: row 23333 gets RoomNo 1001 + 33 = 1034 and Width 23333 - 18000 = 5333.
            const std::string row = fmt::format(R"({{"RoomNo": {}, "FaceNo": 1, "Width": {}, "Direction": "南"}})",
                                                1001 + i % 50, i % 9000);
            text += "    " + (i == faultAt ? fault : row) + (i + 1 < rows ? ",\n" : "\n");
        }
        return text + "  ],\n  \"system\": {\"City\": \"北京\"}\n}\n";
    };
    // Guards the premise of the test. A row takes about 70 bytes, so 70000 rows make about 4.9
    // million, above the 4194304 required here; with fewer or shorter rows the checks below could
    // pass without a read in parts.
    ASSERT_GT(bigFile(rows, "").size(), size_t{4} << 20) << "big enough to be read in parts";

    RecordingReporter r;
    ASSERT_TRUE(importProject(context, work / "big.QTZ", bigFile(rows, ""), r).ok()) << (r.errors().empty() ? "" : r.errors()[0]);
    const auto stored = Table(opened(work / "big.QTZ").paths.facec, schemas::AC_Face()).rows();
    ASSERT_EQ(stored.size(), rows);
    // Samples the start, a third, the middle and the end, so that parts joined in the wrong order
    // would show.
    for (size_t i : {size_t{0}, rows / 3, rows / 2, rows - 1}) {
        EXPECT_EQ(stored[i].integer("RoomNo"), static_cast<int64_t>(1001 + i % 50)) << i;
        EXPECT_EQ(stored[i].real("Width"), static_cast<double>(i % 9000)) << i;
    }

    struct Case {
        size_t at;
        std::string fault;
        std::string named;
    };
    // The whole-file message names the line and column in the file as given.
    const std::string trailingComma = R"({"RoomNo": 1001, "Width": 3,})";
    // The expected text is taken from parsing the same document whole, so its position counts from
    // the start of the file and not from the start of a part.
    std::string jsonMessage;
    try {
        (void)nlohmann::json::parse(bigFile(rows - 2, trailingComma));
    } catch (const nlohmann::json::parse_error& e) {
        jsonMessage = e.what();
    }
    // An empty string is found in any message, so without this check the trailing comma case would
    // pass whatever was reported.
    ASSERT_FALSE(jsonMessage.empty());
    // The faults sit at rows 69999, 35000, 69998 and 52500, and the index in a message must count
    // from the start of the whole array.
    for (const auto& [at, fault, named] : {
             Case{rows - 1, R"({"RoomNo": 1001, "Width": "3"})", fmt::format("surfaces[{}].Width", rows - 1)},
             Case{rows / 2, R"({"RoomNo": 5})", fmt::format("surfaces[{}].RoomNo 的房间号5", rows / 2)},
             Case{rows - 2, trailingComma, jsonMessage},
             Case{rows * 3 / 4, R"({"RoomNo": 1001, "Width": 1e400})", "Width 的数值太大"},
         }) {
        RecordingReporter refused;
        EXPECT_FALSE(importProject(context, work / "bad.QTZ", bigFile(at, fault), refused).ok()) << named;
        ASSERT_EQ(refused.errors().size(), 1u) << named;
        EXPECT_NE(refused.errors()[0].find(named), std::string::npos) << refused.errors()[0];
    }
    std::string repeated = bigFile(rows, "");
    // The last closing brace is that of the outer object, so the second system key lands at the
    // top level behind an intact surfaces array.
    repeated.insert(repeated.rfind('}'), ", \"system\": {}");
    RecordingReporter twice;
    EXPECT_FALSE(importProject(context, work / "twice.QTZ", repeated, twice).ok());
    ASSERT_EQ(twice.errors().size(), 1u);
    EXPECT_NE(twice.errors()[0].find("键 system 出现了不止一次"), std::string::npos) << twice.errors()[0];
}
