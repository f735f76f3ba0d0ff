// The digest each run stores of the data it read: results are older than the
// data only when that data's contents changed, whatever happened to the files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include "base/recording_reporter.h"
#include "params/system_record.h"
#include "project/project_files.h"
#include "project/run_digest.h"
#include "store/schema.h"
#include "store/table.h"
#include "support/temp_dir.h"
#include "surfaces/surface_rows.h"
#include "base/content_digest.h"

using namespace qinglan;
using qinglan::testing::TempDataDir;
using qinglan::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// Each test starts from a new project p with a single surface row to edit. Its Width is left
// unset, which the test on empty fields relies on.
struct DigestFixture : ::testing::Test {
    TempDataDir data;
    TempDir work;
    ProjectContext context;
    RecordingReporter report;

    DigestFixture() {
        context.dataDir = data.path();
        // The ASSERT macros return from the function and cannot be used in a constructor; the
        // exception makes googletest fail the test instead.
        if (!newProject(context, work / "p.QTZ", report).ok()) throw std::runtime_error("no project");
        Table surfaces(context.paths.facec, schemas::AC_Face());
        surfaces.append(surfaces.newRow().set("RoomNo", int64_t{1001}).set("FaceNo", int64_t{0}).set("RoomName",
                                                                                                      std::string("办公室")));
    }

    // Stands in for running the three calculations: the digests are stored directly and no results
    // are computed.
    void storeAll() {
        for (auto kind : {CalculationKind::Cooling, CalculationKind::AcHeat, CalculationKind::SpaceHeating})
            storeRunDigest(context.paths, kind);
    }
    bool stale(CalculationKind kind) const { return resultsOlderThanData(context.paths, kind); }
    // Reads the record back before writing it, so that City is the only field that changes.
    void setCity(const std::string& city) {
        auto sys = SystemRecord::read(context.paths.sys);
        sys.City = city;
        sys.write(context.paths.sys);
    }
};

}  // namespace

TEST_F(DigestFixture, ResultsWithoutADigestAreNeverMarked) {
    // The data changes, but there is no stored digest to compare it with, and the answer must then
    // be "not older" rather than "older".
    setCity("上海");
    EXPECT_FALSE(stale(CalculationKind::Cooling));
    EXPECT_FALSE(storedRunDigest(context.paths, CalculationKind::Cooling));
}

TEST_F(DigestFixture, AChangedSystemRecordMarksEveryRunAndUndoingItClearsTheMark) {
    // Written before the digests are stored, so that there is a known value to return to at the
    // end.
    setCity("北京");
    storeAll();
    for (auto kind : {CalculationKind::Cooling, CalculationKind::AcHeat, CalculationKind::SpaceHeating})
        EXPECT_FALSE(stale(kind));
    setCity("上海");
    for (auto kind : {CalculationKind::Cooling, CalculationKind::AcHeat, CalculationKind::SpaceHeating})
        EXPECT_TRUE(stale(kind));
    setCity("北京");  // the same bytes again: the file's time moved, its contents did not
    EXPECT_FALSE(stale(CalculationKind::Cooling));
}

TEST_F(DigestFixture, EachRunIsMarkedOnlyByTheTablesItReads) {
    storeAll();
    Table floors(context.paths.la, schemas::Building_Layer());
    floors.append(floors.newRow().set("Layer", int64_t{1}).set("Height", 3.6));
    EXPECT_FALSE(stale(CalculationKind::Cooling));  // the cooling run reads no floor table
    EXPECT_TRUE(stale(CalculationKind::AcHeat));
    EXPECT_TRUE(stale(CalculationKind::SpaceHeating));

    // Digests are stored per kind of calculation: renewing one must not clear the mark of another
    // that reads the same table.
    storeRunDigest(context.paths, CalculationKind::AcHeat);
    EXPECT_FALSE(stale(CalculationKind::AcHeat));
    EXPECT_TRUE(stale(CalculationKind::SpaceHeating));  // its own run has not been redone
}

TEST_F(DigestFixture, AnEmptyFieldAndZeroDiffer) {
    storeAll();
    Table surfaces(context.paths.facec, schemas::AC_Face());
    Row room = surfaces.rows().front();
    // Makes sure the field starts out empty; otherwise writing 0.0 might change nothing and the
    // test would prove nothing.
    ASSERT_TRUE(room.isEmpty("Width"));
    surfaces.update(room.set("Width", 0.0));
    EXPECT_TRUE(stale(CalculationKind::Cooling));
}

TEST_F(DigestFixture, AnIndexAddedToATableLeavesTheResultsCurrent) {
    storeAll();
    auto before = fs::file_size(context.paths.facec);
    {
        // The inner block closes the connection before the size is taken and the digests are
        // compared. The index adds to the file but not to the rows, and only the rows may count.
        SQLite::Database db(context.paths.facec.string(), SQLite::OPEN_READWRITE);
        db.exec("CREATE INDEX by_room ON AC_Face(RoomNo)");
    }
    ASSERT_NE(fs::file_size(context.paths.facec), before);  // the file did change
    EXPECT_FALSE(stale(CalculationKind::Cooling));
    EXPECT_FALSE(stale(CalculationKind::SpaceHeating));
}

TEST_F(DigestFixture, SaveAsKeepsTheCopysResultsCurrentAndNewForgetsAnOldProjectsDigests) {
    storeAll();
    ASSERT_TRUE(saveProjectAs(context, work / "q.QTZ", report).ok());
    // Checked first because a missing digest also counts as "not older"; the two expectations
    // below mean something only if the digests came along with the copy.
    EXPECT_TRUE(fs::exists(work / "qdigest.txt"));
    EXPECT_FALSE(stale(CalculationKind::Cooling));
    EXPECT_FALSE(stale(CalculationKind::AcHeat));

    // Replaces the project just saved. Digests left behind would compare the fresh templates with
    // a run of the former project.
    ASSERT_TRUE(newProject(context, work / "q.QTZ", report, true).ok());
    EXPECT_FALSE(fs::exists(work / "qdigest.txt"));
    EXPECT_FALSE(storedRunDigest(context.paths, CalculationKind::Cooling));
}

TEST_F(DigestFixture, ASameSizeEditWithTheFileTimePutBackStillMarksTheResults) {
    storeAll();
    // stat gives both times as timespec values, the form utimensat takes to put them back
    // unchanged.
    struct stat before {};
    ASSERT_EQ(::stat(context.paths.facec.c_str(), &before), 0);
    Table surfaces(context.paths.facec, schemas::AC_Face());
    Row room = surfaces.rows().front();
    // Both names are three characters of three bytes each in UTF-8, nine bytes in all.
    surfaces.update(room.set("RoomName", std::string("会议室")));  // as many bytes as 办公室
    // utimensat expects the access time first, then the modification time. It has to follow the
    // update, which moves the modification time itself.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, context.paths.facec.c_str(), times, 0), 0);
    ASSERT_EQ(fs::file_size(context.paths.facec), static_cast<uintmax_t>(before.st_size));
    EXPECT_TRUE(stale(CalculationKind::Cooling));
}

// A hand edit of the heating table that corrects the signs of two orientation
// corrections changes only the high bits of two numbers.
TEST_F(DigestFixture, TwoSignsFlippedInTheHeatingTableMarkTheHeatResults) {
    Table heating(context.paths.add, schemas::AddDate());
    heating.append(heating.newRow().set("Dir_E", -5.0).set("Dir_SE", -10.0));
    storeAll();
    // 5.0 and -5.0 differ only in the top bit of the double. In a digest that merely adds 64-bit
    // words, each flip shifts the sum by 2^63, and two of them make 2^64, which wraps to 0 and
    // hides the edit.
    heating.update(heating.rows().back().set("Dir_E", 5.0).set("Dir_SE", 10.0));
    EXPECT_TRUE(stale(CalculationKind::SpaceHeating));
    EXPECT_TRUE(stale(CalculationKind::AcHeat));
    EXPECT_FALSE(stale(CalculationKind::Cooling));
}

TEST_F(DigestFixture, TheChangedInputsAreNamed) {
    // The change is a keyword that the loop below turns into edits; "system+surfaces" triggers two
    // of them. The names in changed are compared in order, so the system record has to come before
    // the surfaces.
    struct Case {
        const char* change;
        CalculationKind kind;
        std::vector<std::string> changed;
    };
    const std::vector<Case> cases = {
        {"system", CalculationKind::Cooling, {"系统参数"}},
        {"surfaces", CalculationKind::Cooling, {"传热面数据"}},
        {"floors", CalculationKind::Cooling, {}},
        {"floors", CalculationKind::SpaceHeating, {"楼层层高"}},
        {"heating", CalculationKind::AcHeat, {"采暖计算参数"}},
        {"system+surfaces", CalculationKind::AcHeat, {"系统参数", "传热面数据"}},
    };
    // Gives each edit a value not used before. The surfaces case makes it 1 and writes Width 2.0;
    // by the last case it is 5 and Width becomes 6.0, so no edit repeats what is already stored.
    int next = 0;
    for (const Case& c : cases) {
        // The edits pile up in one project. Storing the digests again makes each case start from
        // the current state, so only its own change is reported.
        storeAll();
        const std::string change = c.change;
        // Switches between two cities so that the record really changes: the first case turns the
        // empty city into 上海, the last one turns that into 北京.
        if (change.find("system") != std::string::npos) setCity(SystemRecord::read(context.paths.sys).City == "上海" ? "北京" : "上海");
        if (change.find("surfaces") != std::string::npos) {
            Table surfaces(context.paths.facec, schemas::AC_Face());
            surfaces.update(surfaces.rows().front().set("Width", 1.0 + ++next));
        }
        if (change == "floors") {
            Table floors(context.paths.la, schemas::Building_Layer());
            floors.append(floors.newRow().set("Layer", int64_t{++next}).set("Height", 3.6));
        }
        if (change == "heating") {
            Table heating(context.paths.add, schemas::AddDate());
            heating.append(heating.newRow().set("T_sj", 1.0 + ++next));
        }
        EXPECT_EQ(inputsChangedSinceRun(context.paths, c.kind), c.changed) << c.change;
    }
}

TEST_F(DigestFixture, TheDigestTakenWhileReadingTheSurfacesIsTheOneReadAgain) {
    // A second row with text, a real and an integer, so that the comparison covers several kinds
    // of value and more than one row.
    Table surfaces(context.paths.facec, schemas::AC_Face());
    surfaces.append(surfaces.newRow().set("RoomNo", int64_t{1001}).set("FaceNo", int64_t{1}).set("Width", 3.5)
                        .set("Direction", std::string("东")).set("K4", int64_t{2}));
    ContentDigest read;
    // Feeds the digest while the rows are read, whereas currentDigest reads the data again by
    // itself. If the two differed, a run that stored the first would look out of date at once.
    readSurfaceRows(context.paths.facec, read);
    const RunDigest again = currentDigest(context.paths, CalculationKind::Cooling);
    // Must hold before again[1] is used. The cooling run has two inputs, and the surfaces are the
    // second.
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1].input, "surfaces");
    EXPECT_EQ(read.hex(), again[1].contents);
}
