/*
 * Runs the whole cooling calculation on the fixture's temporary project and checks what it leaves
 * behind: messages, face and room files, and the shared result table. run() first writes the
 * collected surface rows to the project table, so rows must be added before it and pile up over
 * several runs of one test. The report and the chosen place also outlive a run, which is why some
 * cases clear them in between. Many cases plant or compute earlier results first, to show that a
 * stopped run leaves them as they were.
 */
#include <fstream>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include "engine_fixture.h"
#include "project/result_commit.h"
#include "store/check_sum.h"
#include "store/file_helpers.h"
#include "store/regular_file.h"
#include "support/short_busy_timeout.h"

using namespace qinglan;
using namespace qinglan::testing;
namespace fs = std::filesystem;

namespace {

// Gives an empty string for a file that cannot be opened, so a missing file compares like an empty
// one.
std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file with a marker that is no valid record; finding it unchanged after a run proves
// that the run never wrote there.
void earlierResults(const fs::path& fac) { std::ofstream(fac, std::ios::binary) << "earlier run"; }

}  // namespace

TEST_F(CoolingProject, ChecksStopTheRunInTheirOrderBeforeAnythingIsWritten) {
    struct Case {
        std::function<void(CoolingProject&)> change;
        std::string message;
    };
    // Some cases carry two faults to pin the order of the checks: a floor height of 0 together
    // with an empty city must give the building message, and an empty city with a safety factor of
    // 0 the city message.
    const Case cases[] = {
        {[](CoolingProject& p) { p.setSys([](SystemRecord& s) { s.FloorHeight = 0; s.City = ""; }); },
         "请首先输入建筑物基本参数！"},
        {[](CoolingProject& p) { p.setSys([](SystemRecord& s) { s.TotalArea = 0; }); }, "请首先输入建筑物基本参数！"},
        {[](CoolingProject& p) { p.setSys([](SystemRecord& s) { s.City = ""; s.SafetyFactor = 0; }); },
         "请首先输入城市名称！"},
        {[](CoolingProject& p) { p.setSys([](SystemRecord& s) { s.SafetyFactor = 0; }); }, "请输入安全系数！"},
        {[](CoolingProject& p) { p.setSys([](SystemRecord& s) { s.City = "天津"; }); },
         "没有该城市的气象参数,请添加！"},
        {[](CoolingProject& p) { p.climate(std::nullopt, 28, 30.6, 1013.25); }, "该城市的室外空调计算温度为0，请添加！"},
        {[](CoolingProject& p) { p.climate(35, std::nullopt, 30.6, 1013.25); }, "该城市的室外空调计算温度为0，请添加！"},
    };
    room(1001);
    surface(1001, 4).set("Width", 1.0).set("Height", 1.0).set("K", 1.0).set("K1", 30.0);
    const SystemRecord good = sys();
    for (const auto& c : cases) {
        // Each change is stored on disk, so both the system record and the climate row are put
        // back before the next case; otherwise an earlier fault would answer for a later one.
        good.write(context.paths.sys);
        climate(35, 28, 30.6, 1013.25);
        c.change(*this);
        earlierResults(context.paths.fac);
        report.entries.clear();
        EXPECT_FALSE(run()) << c.message;
        EXPECT_EQ(report.errors(), std::vector<std::string>{c.message});
        EXPECT_EQ(bytesOf(context.paths.fac), "earlier run") << c.message;
        EXPECT_EQ(report.busyDepth, 0) << "the please-wait window closes on every way out";
    }
}

TEST_F(CoolingProject, AStoredZeroWetBulbIsAValueNotAMissingOne) {
    // The field holds 0 here, whereas nullopt leaves it empty. Only the empty field stops the run,
    // although the message speaks of 0.
    climate(35, 0, 30.6, 1013.25);
    room(1001);
    surface(1001, 4).set("Width", 1.0).set("Height", 1.0).set("K", 1.0).set("K1", 30.0);
    EXPECT_TRUE(run());
    // The moist-air routines may still complain about such air; the run goes on.
    for (const auto& e : report.errors()) EXPECT_NE(e, "该城市的室外空调计算温度为0，请添加！");
}

TEST_F(CoolingProject, HourlyOutdoorAirAboveSaturationStopsTheRunWithTwoMessages) {
    // With 0.1 °C between dry and wet bulb the design air is almost saturated, so a cooler hour is
    // enough to take it past saturation.
    climate(35, 34.9, 30.6, 1013.25);
    room(1001);
    earlierResults(context.paths.fac);
    EXPECT_TRUE(run(false));  // without hourly fresh air the night hours are never computed
    // The run above succeeded and replaced the marker, so it is planted again for the one that
    // must fail.
    earlierResults(context.paths.fac);
    report.entries.clear();
    // The room row alone is enough to fail: the hourly outdoor air is worked out even when no
    // surface asks for fresh air.
    EXPECT_FALSE(run(true));
    EXPECT_EQ(report.errors(), (std::vector<std::string>{"输入数据不合理，请检查含湿量！",
                                                         "计算新风负荷出错，请检查室外空气干球和湿球温度！"}));
    EXPECT_EQ(bytesOf(context.paths.fac), "earlier run");
}

TEST_F(CoolingProject, AProjectWithoutSurfacesLeavesEmptyResults) {
    // A leftover row in the shared result table, which the run has to remove although it has no
    // rows of its own to put there.
    Table(context.data(files::coolingResults), schemas::ACLoading()).append(Row(schemas::ACLoading()));
    room(1001);  // a room row alone has no record
    auto results = run();
    ASSERT_TRUE(results);
    // file_size() throws for a missing file, so this also requires that the empty files exist.
    EXPECT_EQ(fs::file_size(context.paths.fac), 0u);
    EXPECT_EQ(fs::file_size(context.paths.rom), 0u);
    EXPECT_TRUE(resultRows().empty());
    EXPECT_EQ(summaryTexts(results->summary).loadPerArea, "0");
}

TEST_F(CoolingProject, InterleavedRoomsAndRoomsAboveFloor32AreWrittenOnceEachInOrder) {
    room(1001);
    // 33001 is above 32767, so a room number kept in a signed 16-bit field would not come back
    // intact.
    room(33001);
    surface(33001, 4).set("Width", 1.0).set("Height", 1.0).set("K", 1.0).set("K1", 27.0);
    surface(1001, 4).set("Width", 1.0).set("Height", 1.0).set("K", 1.0).set("K1", 30.0);
    surface(33001, 4).set("Width", 1.0).set("Height", 1.0).set("K", 1.0).set("K1", 28.0);
    // Start and stop hour are both included, so 14 to 14 means a load of 200 W in that single
    // hour.
    surface(1001, 9).set("Width", 200.0).set("K", 14.0).set("K1", 14.0);
    ASSERT_TRUE(run());
    auto rooms = readRoomRecords(context.paths.rom);
    ASSERT_EQ(rooms.size(), 2u);
    // Rooms follow the first appearance of their surfaces, not the order of the room rows, where
    // 1001 comes first.
    EXPECT_EQ(rooms[0].RoomNo, 33001);
    // The two walls of 33001 add up although a row of another room lies between them: (27 - 26) +
    // (28 - 26) = 3.
    EXPECT_NEAR(rooms[0].Total[0], 3, 1e-12);
    EXPECT_EQ(rooms[1].RoomNo, 1001);
    EXPECT_EQ(rooms[1].PeakHour, 14);
    // The wall gives 30 - 26 = 4 W at every hour, and hour 14 adds the 200 W.
    EXPECT_NEAR(rooms[1].Peak, 204, 1e-12);
    auto rows = resultRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].integer("RoomNo"), 33001);
    EXPECT_EQ(rows[1].real("LoadMaxTime"), 14);
}

TEST_F(CoolingProject, SurfacesOfARoomWithoutRoomRowAreSkippedWithOneWarningNamingTheRooms) {
    room(1001);
    surface(1002, 4).set("Width", 1.0).set("Height", 1.0).set("K", 1.0).set("K1", 30.0);
    surface(1001, 4).set("Width", 1.0).set("Height", 1.0).set("K", 1.0).set("K1", 30.0);
    surface(1003, 9).set("Width", 100.0).set("K", 1.0).set("K1", 24.0);
    // A second surface of 1002, so that the warning has to name each room once, in order of first
    // appearance.
    surface(1002, 9).set("Width", 100.0).set("K", 1.0).set("K1", 24.0);
    ASSERT_TRUE(run());
    EXPECT_EQ(faces().size(), 1u);
    EXPECT_EQ(report.warnings(), std::vector<std::string>{"没有房间数据，下列房间的传热面未计算：1002、1003"});
}

TEST_F(CoolingProject, TwoRunsGiveIdenticalFiles) {
    room(1001);
    room(1002, 24, 50);
    surface(1001, 1).set("Width", 10.0).set("Height", 3.0).set("K", 1.0).set("Direction", std::string("西"))
        .set("Type1", std::string("Ⅱ"));
    surface(1001, 2).set("Width", 1.5).set("Height", 1.2).set("K", 6.0).set("K1", 2.0)
        .set("Direction", std::string("西")).set("Type1", std::string("双层塑钢窗"))
        .set("Type2", std::string("白布帘")).set("Type3", std::string("有外遮阳"));
    surface(1002, 6).set("Width", 4.0).set("Height", 8.0).set("K", 18.0).set("K1", 0.9)
        .set("Direction", std::string("轻劳动"));
    surface(1002, 3).set("Width", 5.0).set("Height", 4.0).set("K", 0.8).set("Type1", std::string("Ⅴ"));
    // Boards of non-zero size bring the shading calculation of the window with outer shading into
    // the comparison.
    setSys([](SystemRecord& s) { s.ShadeL = 0.5; s.ShadeF = 0.1; s.ShadeM = 0.3; s.ShadeG = 0.1; });
    ASSERT_TRUE(run(true));
    const std::string fac = bytesOf(context.paths.fac), rom = bytesOf(context.paths.rom);
    // One record of 464 bytes for each of the four surfaces; the room rows have none.
    ASSERT_EQ(fac.size(), 4 * 464u);
    ASSERT_TRUE(run(true));
    // Comparing bytes instead of decoded records also catches padding or unset fields written with
    // whatever the memory held.
    EXPECT_EQ(bytesOf(context.paths.fac), fac);
    EXPECT_EQ(bytesOf(context.paths.rom), rom);
}

TEST_F(CoolingProject, ThePlaceIsAskedOnceWhileTheDialogStaysOpen) {
    cityWithoutPlaceCorrections();
    room(1001);
    surface(1001, 3).set("Width", 8.0).set("Height", 6.0).set("K", 1.0).set("Type1", std::string("Ⅲ"));
    // Two roofs and two runs need the place four times in all, yet a single question is allowed,
    // as the answer lives in the fixture's place and not in the run.
    surface(1001, 3).set("Width", 8.0).set("Height", 6.0).set("K", 1.0).set("Type1", std::string("Ⅲ"));
    auto choices = [&] {
        size_t n = 0;
        for (const auto& e : report.entries) n += e.kind == RecordingReporter::Entry::Choice;
        return n;
    };
    ASSERT_TRUE(run());
    ASSERT_TRUE(run());
    EXPECT_EQ(choices(), 1u);
    place.clear();  // the dialog shown again
    ASSERT_TRUE(run());
    EXPECT_EQ(choices(), 2u);
}

TEST_F(CoolingProject, TheResultTableKeepsTheLastRunWhenRomDatCannotBeWritten) {
    room(1001);
    surface(1001, 4).set("Width", 1.0).set("Height", 1.0).set("K", 1.0).set("K1", 30.0);
    ASSERT_TRUE(run());
    ASSERT_EQ(resultRows().size(), 1u);
    fs::remove(context.paths.rom);
    // A directory in the file's place cannot be replaced by a file whatever the user's rights, so
    // the failure does not depend on permissions. The old file has to go first, or the directory
    // could not be created.
    fs::create_directory(context.paths.rom);
    room(1002);
    surface(1002, 4).set("Width", 1.0).set("Height", 1.0).set("K", 1.0).set("K1", 30.0);
    EXPECT_FALSE(run());
    EXPECT_EQ(report.errors().size(), 1u);
    // A finished second run would have left two rows, one per room; a single row means the table
    // still holds the first run.
    EXPECT_EQ(resultRows().size(), 1u);
    EXPECT_EQ(report.busyDepth, 0);
}

// Another program holding the shared result table: the run stops before fac.dat,
// rom.dat or the table change, and says why.
TEST_F(CoolingProject, AResultTableInUseStopsTheRunBeforeAnyResultFileIsReplaced) {
    room(1001);
    surface(1001, 4).set("Width", 1.0).set("Height", 1.0).set("K", 1.0).set("K1", 30.0);
    ASSERT_TRUE(run());
    const auto facBefore = faces();
    const auto romBefore = readRoomRecords(context.paths.rom);
    // The second room would change both files and the table, so their equality below shows that
    // nothing was replaced.
    room(1002);
    surface(1002, 4).set("Width", 2.0).set("Height", 1.0).set("K", 1.0).set("K1", 30.0);

    const auto table = context.data(files::coolingResults);
    SQLite::Database other(table.string(), SQLite::OPEN_READWRITE);
    const ShortBusyTimeout shortWait;
    // Takes the lock at once, without a change of its own, and keeps it until the rollback, so the
    // run meets it at its first attempt to write the table.
    other.exec("BEGIN EXCLUSIVE");
    EXPECT_FALSE(run());
    // Released before the checks, because resultRows() reads the same table.
    other.exec("ROLLBACK");
    EXPECT_EQ(report.errors(),
              std::vector<std::string>{"表文件 " + table.string() + " 正被其他程序使用，请关闭该程序后再试。"});
    EXPECT_EQ(faces(), facBefore);
    EXPECT_EQ(readRoomRecords(context.paths.rom), romBefore);
    EXPECT_EQ(resultRows().size(), 1u);
}

TEST_F(CoolingProject, AResultFileThatIsALinkIsRefusedAndWhatItPointsToIsKept) {
    room(1001);
    surface(1001, 4).set("Width", 1.0).set("Height", 1.0).set("K", 1.0).set("K1", 30.0);
    TempDir outside;
    std::ofstream(outside / "mine") << "mine";
    // A link cannot be created over an existing file, so any present one is removed first.
    fs::remove(context.paths.fac);
    fs::create_symlink(outside / "mine", context.paths.fac);
    EXPECT_FALSE(run());
    EXPECT_EQ(report.errors(), std::vector<std::string>{context.paths.fac.string() +
                                                        " 是符号链接；为了安全，不通过符号链接读写工程文件。"});
    // Reads the target directly. Opening the link for writing would have emptied or overwritten
    // this file even if the run then failed.
    std::ifstream in(outside / "mine");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "mine");
}

TEST_F(CoolingProject, ACodeOutsideItsChoicesIsDamageNamingTheFileAndTheFieldAndNothingIsComputed) {
    room(1001);
    surface(1001, 1).set("Width", 4.0).set("Height", 3.0).set("K", 1.5).set("Direction", std::string("西"))
        .set("Type1", std::string("Ⅱ"));
    ASSERT_TRUE(run());
    // Real results of a valid run, to be compared after each damaged one.
    const auto before = faces();
    struct Case {
        void (*change)(SystemRecord&);
        std::string field;
    };
    for (const auto& c : {Case{[](SystemRecord& s) { s.FloorType = 99; }, "FloorType 的数值 99 超出合理范围（1～5）"},
                          Case{[](SystemRecord& s) { s.FurnitureType = 0; }, "FurnitureType 的数值 0 超出合理范围（1～4）"},
                          Case{[](SystemRecord& s) { s.ClarityGrade = 7; }, "ClarityGrade 的数值 7 超出合理范围（1～6）"},
                          Case{[](SystemRecord& s) { s.WallColour = -1; }, "WallColour 的数值 -1 超出合理范围（1～2）"}}) {
        // The valid copy is written back at the end of each round, so a case never carries the
        // damage of the one before.
        SystemRecord valid = SystemRecord::read(context.paths.sys);
        SystemRecord damaged = valid;
        c.change(damaged);
        damaged.write(context.paths.sys);
        // A fresh report per case; with the old messages kept, the count of exactly one error
        // below would fail from the second case on.
        report = {};
        EXPECT_FALSE(run()) << c.field;
        ASSERT_EQ(report.errors().size(), 1u) << c.field;
        EXPECT_NE(report.errors()[0].find(context.paths.sys.string()), std::string::npos) << report.errors()[0];
        EXPECT_NE(report.errors()[0].find(c.field), std::string::npos) << report.errors()[0];
        EXPECT_EQ(faces(), before) << c.field;
        valid.write(context.paths.sys);
    }
}

TEST_F(CoolingProject, ANegativeWidthOrHeightIsComputedAsTypedWithAWarningNamingTheRow) {
    room(1001);
    surface(1001, 4).set("Width", -2.0).set("Height", 1.5).set("K", 1.0).set("K1", 30.0);
    // The negative size draws a warning and not an error: the run finishes, and the row lowers the
    // room's load.
    ASSERT_TRUE(run());
    EXPECT_EQ(report.warnings(),
              std::vector<std::string>{"下列传热面的宽度或高度为负数，已按输入的数值计算：1001 内墙（-2×1.5）"});
    // q = A K (t_n - t_r) = (-2 × 1.5) × 1 × (30 - 26)
    EXPECT_DOUBLE_EQ(faces().at(0).Load[0], -12);
}

// A project computed by a build before the four-lane check sum has its run
// record summed serially: its results stay whole; a sum that is neither is not.
TEST_F(CoolingProject, ResultsRecordedWithTheSerialCheckSumStayWhole) {
    room(1001);
    surface(1001, 4).set("Width", 2.0).set("Height", 1.5).set("K", 1.0).set("K1", 30.0);
    ASSERT_TRUE(run());
    const auto record = readCoolingRunRecord(context.paths);
    ASSERT_TRUE(record);
    // Rebuilds the run record in its text form, a line with the run's id and then one with suffix,
    // size and sum per file. The id, the sizes and the result files stay as they were, so the sums
    // alone decide the outcome.
    auto rewrite = [&](auto sumOf) {
        std::string text = "run " + record->id + "\n";
        for (const auto& f : record->files) {
            // The suffix is appended to the base path as text; joining it as a path component
            // would look inside a directory instead.
            const std::string bytes = readRegularFile(context.paths.base.string() + f.suffix);
            text += fmt::format("{} {} {}\n", f.suffix, bytes.size(), sumOf(bytes));
        }
        std::ofstream(coolingRunFile(context.paths), std::ios::binary | std::ios::trunc) << text;
    };
    auto serial = [](const std::string& bytes) {
        SerialCheckSum sum;
        sum.add(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        return sum.value();
    };
    rewrite(serial);
    EXPECT_EQ(coolingResultsState(context.paths, resultRows(), 1), CoolingResultsState::Own);
    EXPECT_TRUE(faceResultsOfRun(context.paths));
    // One more than the serial sum stands for damage: the sizes still match, so only the
    // comparison of the sums can notice it.
    rewrite([&](const std::string& bytes) { return serial(bytes) + 1; });
    EXPECT_EQ(coolingResultsState(context.paths, resultRows(), 1), CoolingResultsState::Incomplete);
    EXPECT_FALSE(faceResultsOfRun(context.paths));
}

// A big project's rows are computed ahead by other threads in chunks; what a
// row asks (here the place, for every roof of a city without corrections) is
// left to the run, which asks once. Every record comes in table order with its
// own load: roof (40 + 1.5) × 0.94 − 26 per m², internal wall 1 × 1 × 1 × (K1 − 26).
TEST_F(CoolingProject, RowsComputedAheadComeInTableOrderAndTheRunAsksOnce) {
    cityWithoutPlaceCorrections();
    // Gives 2400 surfaces, with a roof and a wall alternating, so that neighbouring records differ
    // in kind.
    constexpr int rooms = 1200;
    for (int i = 0; i < rooms; ++i) {
        room(1001 + i);
        surface(1001 + i, 3).set("Width", 1.0).set("Height", 1.0).set("K", 1.0).set("Type1", std::string("Ⅲ"));
        // Wall loads run through 0 to 6 W, so a load that slipped to the next room would show even
        // under the right room number.
        surface(1001 + i, 4).set("Width", 1.0).set("Height", 1.0).set("K", 1.0).set("K1", 26.0 + i % 7);
    }
    ASSERT_TRUE(run());
    size_t choices = 0;
    for (const auto& e : report.entries) choices += e.kind == RecordingReporter::Entry::Choice;
    // All 1200 roofs need the place; a question from each thread or each row would raise the
    // count.
    EXPECT_EQ(choices, 1u);
    const auto f = faces();
    ASSERT_EQ(f.size(), 2u * rooms);
    for (int i = 0; i < rooms; ++i) {
        const FaceRecord& roof = f[2 * i];
        const FaceRecord& wall = f[2 * i + 1];
        ASSERT_EQ(roof.RoomNo, 1001 + i);
        ASSERT_EQ(roof.FaceNo, 3);
        // (40 + 1.5) × 0.94 - 26 = 13.01. Every place of the fixture stores 15, so the result does
        // not depend on which one was answered, and the flat roof table lets one hour stand for
        // all.
        ASSERT_NEAR(roof.Load[13], 13.01, 1e-9) << i;
        ASSERT_EQ(wall.RoomNo, 1001 + i);
        ASSERT_EQ(wall.FaceNo, 4);
        ASSERT_NEAR(wall.Load[5], i % 7, 1e-12) << i;
    }
}
