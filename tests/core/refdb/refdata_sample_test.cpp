// The sample project: it imports, and what it names is in the shipped
// reference tables, so a new user's first run computes it without typing.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "base/recording_reporter.h"
#include "cooling/engine/cooling_run.h"
#include "heating/heat_run.h"
#include "params/system_record.h"
#include "project/interchange.h"
#include "project/project_files.h"
#include "refdata_shipped.h"
#include "store/data_dir.h"
#include "support/temp_dir.h"

using namespace qinglan;
using qinglan::testing::shippedRows;
using qinglan::testing::TempDataDir;
using qinglan::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// Values of FaceNo in the surface rows. The library's TY column numbers the same things
// differently: window 1, external wall 3, internal wall 4, roof 5, so the two must not be compared
// directly.
enum Kind { roomRow = 0, externalWall = 1, window = 2, roof = 3, internalWall = 4, people = 6, lighting = 7, equipment = 8 };

// Reads a sample as raw bytes. A file that cannot be opened gives an empty text, which nlohmann's
// parser rejects with an exception.
std::string sampleText(const char* file = "office.json") {
    std::ifstream in(fs::path(QINGLAN_TEST_SOURCE_DIR) / "samples" / file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string describe(const Row& row) {
    return "room " + std::to_string(row.integer("RoomNo")) + " kind " + std::to_string(row.integer("FaceNo"));
}

}  // namespace

// Imports the sample into a temporary project and opens it, then keeps its system record and the
// rows of three tables in memory. The tests compare these copies with each other and with the
// shipped tables.
class SampleProject : public ::testing::Test {
protected:
    TempDataDir data;
    TempDir work;
    RecordingReporter report;
    ProjectContext context;
    SystemRecord system;
    std::vector<Row> surfaces, floors, library;

    // SetUp rather than a constructor, because a fatal ASSERT needs a function returning void;
    // when one fails here, gtest skips the test body. The tables are read after openProject,
    // through the paths in context.
    void SetUp() override {
        context.dataDir = data.path();
        ASSERT_TRUE(importProject(context, work / "office.QTZ", sampleText(), report).ok())
            << (report.errors().empty() ? "" : report.errors().front());
        ASSERT_TRUE(openProject(context, work / "office.QTZ", report).ok());
        system = SystemRecord::read(context.paths.sys);
        surfaces = Table(context.paths.facec, schemas::AC_Face()).rows();
        floors = Table(context.paths.la, schemas::Building_Layer()).rows();
        library = Table(context.paths.prg, schemas::Lib_Project()).rows();
    }

    // Gives a pointer into library, valid as long as that vector is left unchanged, or nullptr
    // when no entry has both the kind and the name.
    const Row* libraryEntry(int64_t kind, const std::string& name) const {
        for (const auto& entry : library)
            if (entry.integer("TY") == kind && entry.text("Name") == name) return &entry;
        return nullptr;
    }
};

TEST_F(SampleProject, ItsCityAndBuildingTypeAreInTheShippedTables) {
    EXPECT_EQ(system.City, "北京");
    EXPECT_EQ(system.Province, "北京");
    EXPECT_EQ(system.FloorCount, 3);
    EXPECT_NE(system.TotalArea, 0);
    EXPECT_NE(system.FloorHeight, 0);
    EXPECT_NE(system.SafetyFactor, 0);
    // City and province must match in the same row; finding each in a different row is not enough.
    bool city = false;
    for (const auto& row : shippedRows(files::climate))
        city = city || (row.text("City") == system.City && row.text("Province") == system.Province);
    EXPECT_TRUE(city);
    std::set<std::string> names;
    for (const auto& row : shippedRows(files::roomNames))
        if (row.text("Building") == system.BuildingType) names.insert(row.text("RoomName"));
    // Stops here if the building type is unknown, as otherwise each room name would be reported as
    // missing for the same single cause.
    ASSERT_FALSE(names.empty()) << system.BuildingType << " is not a building type of the room names";
    for (const auto& row : surfaces)
        if (row.integer("FaceNo") == roomRow) EXPECT_EQ(names.count(row.text("RoomName")), 1u) << row.text("RoomName");
}

TEST_F(SampleProject, ItsLibraryEntriesAreShippedOnes) {
    auto shipped = shippedRows(files::library);
    // An empty library would let the loop below pass without comparing anything.
    ASSERT_FALSE(library.empty());
    for (const auto& entry : library) {
        bool found = false;
        for (const auto& row : shipped) {
            bool same = true;
            // Values are compared by column index, so the project's library and the shipped one
            // must have their fields in the same order. One differing column is enough to rule a
            // row out.
            for (size_t i = 0; i < row.schema().fields.size(); ++i) same = same && row.value(i) == entry.value(i);
            found = found || same;
        }
        EXPECT_TRUE(found) << entry.text("Name");
    }
}

TEST_F(SampleProject, EverySurfaceTakesItsValuesFromTheLibrary) {
    for (const auto& row : surfaces) {
        auto kind = row.integer("FaceNo");
        // The nested choice turns FaceNo into TY: external wall 1 into 3, roof 3 into 5, and
        // internal wall stays 4. K and type must match within one entry, but for internal walls
        // only K is compared. Exact equality of K is intended, as the surface should carry the
        // library's value unchanged.
        if (kind == externalWall || kind == roof || kind == internalWall) {
            bool listed = false;
            for (const auto& entry : library)
                listed = listed || (entry.integer("TY") == (kind == externalWall ? 3 : kind == roof ? 5 : 4) &&
                                    entry.real("K") == row.real("K") &&
                                    (kind == internalWall || entry.text("Type") == row.text("Type1")));
            EXPECT_TRUE(listed) << describe(row) << " K " << row.real("K") << " " << row.text("Type1");
        }
        if (kind == window) {
            // A window names its library entry in Type4. From that entry K2 holds the K value, K3
            // the length and Type1 the construction.
            const Row* entry = libraryEntry(1, row.text("Type4"));
            ASSERT_NE(entry, nullptr) << describe(row) << " " << row.text("Type4");
            EXPECT_EQ(row.real("K2"), entry->real("K")) << describe(row);
            EXPECT_EQ(row.real("K3"), entry->real("Length")) << describe(row);
            EXPECT_EQ(row.text("Type1"), entry->text("Type")) << describe(row);
            // The library keeps millimetres and the surface rows metres: 1500 there must be 1.5
            // here.
            EXPECT_DOUBLE_EQ(row.real("Width"), entry->real("Width") / 1000) << describe(row);
            EXPECT_DOUBLE_EQ(row.real("Height"), entry->real("Height") / 1000) << describe(row);
        }
    }
}

TEST_F(SampleProject, EveryRoomHasOneRoomRowOnAFloorOfTheBuilding) {
    std::map<int64_t, int> roomRows;
    std::set<int64_t> surfaceRooms;
    for (const auto& row : surfaces) {
        if (row.integer("FaceNo") == roomRow) ++roomRows[row.integer("RoomNo")];
        else surfaceRooms.insert(row.integer("RoomNo"));
    }
    // Reading a missing key of roomRows creates it with 0, so a room that has surfaces but no room
    // row fails, just as one with two room rows does.
    for (auto room : surfaceRooms) EXPECT_EQ(roomRows[room], 1) << room;
    ASSERT_EQ(floors.size(), 3u);
    std::map<int64_t, double> heights;
    for (const auto& floor : floors) heights[floor.integer("Layer")] = floor.real("Height");
    for (const auto& row : surfaces) {
        // Integer division drops the last three digits of the room number: room 2003 is on floor
        // 2.
        auto floor = row.integer("RoomNo") / 1000;
        EXPECT_TRUE(floor >= 1 && floor <= 3) << describe(row);
        // The room height must equal its floor's exactly. A floor absent from the table would read
        // as 0 and fail.
        if (row.integer("FaceNo") == roomRow) EXPECT_EQ(row.real("Height"), heights[floor]) << describe(row);
        if (row.integer("FaceNo") == roof) EXPECT_EQ(floor, 3) << "a roof below the top floor";
    }
}

TEST_F(SampleProject, ItShowsEveryKindOfLoadAnOfficeBuildingHas) {
    std::set<std::string> roomNames, windowDirections;
    std::map<int64_t, int> kinds;
    std::set<int64_t> rooms;
    bool serverEquipment = false;
    // Room names are collected in a pass of their own, so that an equipment row is matched even if
    // it comes before the row of its room.
    std::map<int64_t, std::string> nameOf;
    for (const auto& row : surfaces)
        if (row.integer("FaceNo") == roomRow) nameOf[row.integer("RoomNo")] = row.text("RoomName");
    for (const auto& row : surfaces) {
        ++kinds[row.integer("FaceNo")];
        if (row.integer("FaceNo") == roomRow) roomNames.insert(row.text("RoomName"));
        if (row.integer("FaceNo") == window) windowDirections.insert(row.text("Direction"));
        if (row.integer("FaceNo") == equipment && nameOf[row.integer("RoomNo")] == "计算机房") serverEquipment = true;
    }
    for (const char* name : {"办公室", "会议室", "走廊", "卫生间", "计算机房"}) EXPECT_EQ(roomNames.count(name), 1u) << name;
    EXPECT_GE(kinds[roomRow], 10);
    EXPECT_GE(windowDirections.size(), 3u);
    // A kind that did not occur reads as 0 from the map and fails with its number.
    for (int kind : {externalWall, window, roof, internalWall, people, lighting, equipment})
        EXPECT_GT(kinds[kind], 0) << "no row of kind " << kind;
    EXPECT_TRUE(serverEquipment);
}

TEST(SampleProjectRuns, TheThreeCalculationsRunAndTheHeatRunsWarnOnceAboutTheDefaultFactors) {
    TempDir data, work;
    // Full calculations need the reference data, so the shipped directory is installed here
    // instead of using the fixture's TempDataDir.
    installDataDirectory(QINGLAN_TEST_SHIPPED_DIR, data.path());
    ProjectContext context;
    context.dataDir = data.path();
    RecordingReporter report;
    ASSERT_TRUE(importProject(context, work / "office.QTZ", sampleText(), report).ok());
    ASSERT_TRUE(openProject(context, work / "office.QTZ", report).ok());

    PlaceChoice place;
    auto cooling = runCoolingCalculation(context, CoolingRunOptions{}, place, report);
    EXPECT_TRUE(cooling.has_value());
    // The reporter is the one used for import and opening, so a warning from those steps fails
    // here as well. The text after << is evaluated only on failure, when entries has at least one
    // element, so back() is not called on an empty list.
    EXPECT_TRUE(report.errors().empty() && report.warnings().empty()) << "cooling: " << report.entries.back().text;
    EXPECT_TRUE(place.rememberedPlace.empty()) << "北京 has its own place correction";

    for (auto kind : {HeatRunKind::SpaceHeating, HeatRunKind::AcHeating}) {
        // A new reporter for each run, so that the count of one warning applies to space heating
        // and AC heating separately.
        RecordingReporter heat;
        EXPECT_TRUE(runHeatLoad(context, kind, HeatRunOptions{}, heat).has_value());
        EXPECT_TRUE(heat.errors().empty()) << heat.errors().front();
        EXPECT_EQ(heat.warnings().size(), 1u) << "the warning about n = 1.0 in all eight orientations";
    }
}

// The winter sample differs from the summer one only in the room conditions
// (and the defaults for new rooms), so both seasons compute the same building.
TEST(SampleProjectWinter, IsTheSameBuildingWithWinterRoomConditions) {
    auto summer = nlohmann::json::parse(sampleText());
    auto winter = nlohmann::json::parse(sampleText("office-winter.json"));
    EXPECT_EQ(winter["defaults"]["DesignTemp"], 20);
    EXPECT_EQ(winter["defaults"]["DesignRH"], 40);
    // Goes over pointers because erase has to change the two documents themselves; a list of the
    // objects would hold copies.
    for (auto* sample : {&summer, &winter})
        for (const char* field : {"DesignTemp", "DesignRH"}) (*sample)["defaults"].erase(field);
    // Rows are paired by index below, so the lengths have to agree first.
    ASSERT_EQ(summer["surfaces"].size(), winter["surfaces"].size());
    for (size_t i = 0; i < winter["surfaces"].size(); ++i) {
        auto& row = winter["surfaces"][i];
        if (row["FaceNo"] != roomRow) continue;
        // In room rows K1 holds the temperature and K2 the relative humidity. Both are checked in
        // the winter sample and then erased from both samples, so the comparison ignores them.
        const double t = row["K1"];
        EXPECT_TRUE(t >= 18 && t <= 20) << "room " << row["RoomNo"] << " at " << t << " °C";
        EXPECT_EQ(row["K2"], 40) << "room " << row["RoomNo"];
        for (auto* r : {&row, &summer["surfaces"][i]})
            for (const char* field : {"K1", "K2"}) r->erase(field);
    }
    // With the room conditions and the two defaults removed, whatever still differs fails here,
    // including a pair of rows whose FaceNo do not agree.
    EXPECT_EQ(summer, winter);
}
