/*
 * Runs newProject, openProject and saveProjectAs on real files in temporary folders and checks
 * both the ProjectContext they fill and what lies on disk. A project file holds one line, the base
 * name; the data files beside it are that name plus a suffix, so most tests turn on how the base
 * name is found. The RecordingReporter collects errors and questions, and its answer field stands
 * for the user's reply.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "base/recording_reporter.h"
#include "params/system_record.h"
#include "project/project_files.h"
#include "store/catalogue.h"
#include "store/file_helpers.h"
#include "support/temp_dir.h"

using namespace qinglan;
using qinglan::testing::TempDataDir;
using qinglan::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// googletest builds the fixture anew for each test, so a test may delete a template or leave a
// project open without touching the others.
struct ProjectFixture : ::testing::Test {
    TempDataDir data;
    TempDir work;
    ProjectContext context;
    RecordingReporter report;
    ProjectFixture() { context.dataDir = data.path(); }

    // Binary mode leaves the line ending as stored, so a comparison sees the exact bytes. A file
    // that cannot be opened reads as an empty string.
    std::string fileText(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace

TEST_F(ProjectFixture, NewInAFolderWithADotUsesTheNameBeforeTheFirstDot) {
    fs::create_directories(work / "my.jobs");
    ASSERT_TRUE(newProject(context, work / "my.jobs/office.old.QTZ", report).ok());
    EXPECT_EQ(fileText(work / "my.jobs/office.old.QTZ"), "office\r\n");
    for (const auto& s : siblings()) {
        // The dot in the folder name must not cut the path: the suffix sys.dat has to give
        // my.jobs/officesys.dat.
        fs::path sibling = work.path() / "my.jobs" / (std::string("office") + s.suffix);
        EXPECT_TRUE(sameFileContent(data / s.templateFile, sibling)) << sibling;
    }
    EXPECT_EQ(context.paths.sys, work.path() / "my.jobs/officesys.dat");
    EXPECT_EQ(windowTitle(context), "青岚空调负荷计算QTZ3.00-[office.old.QTZ]");
    EXPECT_TRUE(report.entries.empty());
}

TEST_F(ProjectFixture, NewOverAnExistingProjectAsksOnceAndNoKeepsEverything) {
    ASSERT_TRUE(newProject(context, work / "a.QTZ", report).ok());
    auto sys = SystemRecord::read(context.paths.sys);
    sys.City = "上海";
    sys.write(context.paths.sys);
    ProjectContext before = context;

    report.answer = false;
    EXPECT_FALSE(newProject(context, work / "a.QTZ", report).ok());
    // The reporter has recorded since the test began, so this also shows that the first creation
    // asked nothing.
    EXPECT_EQ(report.questions(), std::vector<std::string>{"该文件已经存在，确实要覆盖该文件码?"});
    EXPECT_EQ(SystemRecord::read(context.paths.sys).City, "上海");

    report.answer = true;
    EXPECT_TRUE(newProject(context, work / "a.QTZ", report).ok());
    EXPECT_EQ(SystemRecord::read(context.paths.sys).City, "") << "Yes replaces the siblings with fresh templates";
}

TEST_F(ProjectFixture, AFailingNewLeavesTheCurrentProjectAndNoHalfFiles) {
    ASSERT_TRUE(newProject(context, work / "a.QTZ", report).ok());
    ProjectContext before = context;
    // With one template gone, the set of files for b cannot be completed.
    fs::remove(data / files::templateHeat);
    EXPECT_FALSE(newProject(context, work / "b.QTZ", report).ok());
    EXPECT_EQ(report.errors().size(), 1u);
    EXPECT_EQ(context.paths.base, before.paths.base);
    EXPECT_EQ(context.projectFile, before.projectFile);
    // The files of project a start with "a", so a leftover of b shows up here, and so does a
    // temporary file under another name.
    for (const auto& f : fs::directory_iterator(work.path()))
        EXPECT_EQ(f.path().filename().string().rfind("a", 0), 0u) << "left behind: " << f.path();
}

TEST_F(ProjectFixture, OpenJoinsTheFolderWithTheStoredLine) {
    ASSERT_TRUE(newProject(context, work / "office.QTZ", report).ok());
    // Only the project file is renamed. The data files are still called office…, so they are found
    // only by the stored line.
    fs::rename(work / "office.QTZ", work / "renamed.v2.QTZ");
    ProjectContext other;
    ASSERT_TRUE(openProject(other, work / "renamed.v2.QTZ", report).ok());
    EXPECT_EQ(other.paths.sys, work / "officesys.dat");
    EXPECT_EQ(windowTitle(other), "青岚空调负荷计算QTZ3.00-[renamed.v2.QTZ]");

    // An empty file gives an empty base name, which leaves the bare suffix. No def.dat exists
    // here, so opening does not require the data files.
    std::ofstream(work / "empty.QTZ", std::ios::binary).close();
    ASSERT_TRUE(openProject(other, work / "empty.QTZ", report).ok());
    EXPECT_EQ(other.paths.def, work / "def.dat");

    // A line ended by \n alone is read like one ended by \r\n.
    std::ofstream(work / "unix.QTZ", std::ios::binary) << "office\n";
    ASSERT_TRUE(openProject(other, work / "unix.QTZ", report).ok());
    EXPECT_EQ(other.paths.fac, work / "officefac.dat");
}

TEST_F(ProjectFixture, OpenRefusesALineThatNamesAnotherFolder) {
    // The backslash is refused too, although on POSIX systems it is an ordinary character in a
    // file name.
    for (const char* line : {"../other", "sub/office", "a\\b", ".."}) {
        std::ofstream(work / "evil.QTZ", std::ios::binary | std::ios::trunc) << line << "\r\n";
        ProjectContext other;
        EXPECT_FALSE(openProject(other, work / "evil.QTZ", report).ok()) << line;
        EXPECT_FALSE(other.isOpen());
    }
    EXPECT_EQ(report.errors().size(), 4u);
}

TEST_F(ProjectFixture, SaveAsCopiesTheCurrentFilesAndMovesOn) {
    ASSERT_TRUE(newProject(context, work / "a.QTZ", report).ok());
    // From here the context points at b, so the city set below goes into bsys.dat and a keeps its
    // empty one.
    ASSERT_TRUE(saveProjectAs(context, work / "b.QTZ", report).ok());
    auto sys = SystemRecord::read(context.paths.sys);
    sys.City = "广州";
    sys.write(context.paths.sys);
    ASSERT_TRUE(saveProjectAs(context, work / "c.QTZ", report).ok());
    EXPECT_EQ(SystemRecord::read(work / "csys.dat").City, "广州") << "c is a copy of b, not of a";
    EXPECT_EQ(SystemRecord::read(work / "asys.dat").City, "");
    EXPECT_EQ(context.paths.sys, work / "csys.dat");
}

// "计算于" in the overview is the result file's time: a copy keeps it.
TEST_F(ProjectFixture, SaveAsKeepsTheTimesOfTheFilesItCopies) {
    ASSERT_TRUE(newProject(context, work / "a.QTZ", report).ok());
    // 400 days back, so that a copy stamped with the current time cannot match by chance.
    const auto written = fs::last_write_time(context.paths.rom) - std::chrono::hours(24 * 400);
    fs::last_write_time(context.paths.rom, written);
    ASSERT_TRUE(saveProjectAs(context, work / "b.QTZ", report).ok());
    EXPECT_EQ(fs::last_write_time(work / "brom.dat"), written);
}

TEST_F(ProjectFixture, SaveAsOntoTheSameBasePathIsRefusedAndKeepsTheData) {
    ASSERT_TRUE(newProject(context, work / "office.QTZ", report).ok());
    auto sys = SystemRecord::read(context.paths.sys);
    sys.City = "广州";
    sys.write(context.paths.sys);
    // office.v2.QTZ and office.QTZ both cut to the base name office, so each data file would be
    // copied onto itself.
    EXPECT_FALSE(saveProjectAs(context, work / "office.v2.QTZ", report).ok());
    EXPECT_EQ(report.errors().size(), 1u);
    EXPECT_EQ(SystemRecord::read(context.paths.sys).City, "广州") << "a copy onto itself would have emptied it";
    EXPECT_EQ(context.projectFile, work / "office.QTZ");
}

TEST_F(ProjectFixture, LongPathsAreKeptWhole) {
    fs::path deep = work.path();
    // Each pass adds 28 characters, separator included; six passes give 168, well over the 90
    // checked below.
    for (int i = 0; i < 6; ++i) deep /= "a-rather-long-folder-name-" + std::to_string(i);
    fs::create_directories(deep);
    ASSERT_TRUE(newProject(context, deep / "office.QTZ", report).ok());
    EXPECT_TRUE(fs::exists(context.paths.sys));
    EXPECT_GT(context.paths.sys.string().size(), 90u);
}
