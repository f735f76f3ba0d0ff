/*
 * Checks that replacing an existing project is all or nothing, even when it was interrupted. The
 * replacement works through a journal folder beside the project, with a manifest in "files",
 * incoming files in "new", displaced ones in "old" and a "complete" marker. The tests build such
 * journals by hand in various states, then call openProject, which rolls back, finishes or
 * refuses. Snapshots of the whole folder before and after show whether anything moved.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "base/recording_reporter.h"
#include "params/system_record.h"
#include "project/interchange.h"
#include "project/project_files.h"
#include "project/project_replacement.h"
#include "support/temp_dir.h"

using namespace qinglan;
using qinglan::testing::TempDataDir;
using qinglan::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// Maps relative paths to contents, so comparing two maps compares whole trees, journal included.
// Folders have no entry of their own, and a link to a regular file is read through to its target.
std::map<std::string, std::string> folderContents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), folder).string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// The old project is marked with the city 上海 while the replacements carry 北京, so the city alone
// tells which project is standing.
struct ReplacementFixture : ::testing::Test {
    TempDataDir data;
    TempDir work;
    ProjectContext context;
    RecordingReporter report;
    fs::path project;

    ReplacementFixture() {
        context.dataDir = data.path();
        project = work / "p.QTZ";
        EXPECT_TRUE(newProject(context, project, report).ok());
        auto sys = SystemRecord::read(context.paths.sys);
        sys.City = "上海";
        sys.write(context.paths.sys);
    }

    // Starts from a fresh context, so the result depends on what is on disk and not on anything
    // the fixture remembers. Opening is also what settles a leftover journal.
    std::string cityAfterOpen() {
        ProjectContext opened;
        opened.dataDir = data.path();
        EXPECT_TRUE(openProject(opened, project, report).ok());
        return SystemRecord::read(opened.paths.sys).City;
    }
};

}  // namespace

// Whatever stands in the way of one file, nothing of the old project is replaced.
TEST_F(ReplacementFixture, ATargetThatIsAFolderOrALinkStopsBeforeAnythingIsReplaced) {
    TempDir outside;
    std::ofstream(outside / "x") << "mine";
    // One sibling becomes a folder and the other a link to a file outside the project; neither can
    // be replaced as a regular file.
    for (const std::string blocked : {"pLA.DB", "pfac.dat"}) {
        fs::remove(work / blocked);
        if (blocked == "pLA.DB") fs::create_directory(work / blocked);
        else fs::create_symlink(outside / "x", work / blocked);
        const auto before = folderContents(work.path());

        report.entries.clear();
        EXPECT_FALSE(importProject(context, project, R"({"system": {"City": "北京"}, "surfaces": []})", report).ok());
        EXPECT_FALSE(newProject(context, project, report, true).ok());
        // Import and new each report once, with the same text, which is why the expected vector
        // repeats it twice.
        EXPECT_EQ(report.errors(), std::vector<std::string>(2, (work / blocked).string() +
                                                              " 不是普通文件，无法替换，工程未作任何改动。"));
        EXPECT_EQ(folderContents(work.path()), before);
        // A write that followed the link would have changed this file outside the project.
        EXPECT_EQ(folderContents(outside.path()).at("x"), "mine");
        EXPECT_FALSE(fs::exists(work / "p.QTZ.replacing"));
        // For the link this removes the link itself and not its target. The project is then
        // rebuilt and marked again for the next round.
        fs::remove_all(work / blocked);
        ASSERT_TRUE(newProject(context, project, report, true).ok());
        auto sys = SystemRecord::read(context.paths.sys);
        sys.City = "上海";
        sys.write(context.paths.sys);
    }
}

TEST_F(ReplacementFixture, ImportOverAnExistingProjectReplacesEveryFileAndLeavesNoJournal) {
    ASSERT_TRUE(importProject(context, project, R"({"system": {"City": "北京"}, "surfaces": []})", report).ok());
    EXPECT_EQ(cityAfterOpen(), "北京");
    EXPECT_FALSE(fs::exists(work / "p.QTZ.replacing"));
}

// A replacement cut after each of its steps: the manifest, every old file set
// aside, every new file moved in, the marker. Until the marker the next open
// restores the old project whole; with it the new one stands.
TEST_F(ReplacementFixture, ALeftOverReplacementIsRolledBackUnlessMarkedComplete) {
    const fs::path journal = work / "p.QTZ.replacing";
    // The incoming files come from a real import under the same name, p.QTZ, in another folder, so
    // their names match those of the old project.
    TempDir built;
    ProjectContext fresh;
    fresh.dataDir = data.path();
    ASSERT_TRUE(importProject(fresh, built / "p.QTZ", R"({"system": {"City": "北京"}, "surfaces": []})", report).ok());
    // Directory order is unspecified, so the names are kept in one vector that serves both the
    // manifest and the numbered steps.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(built.path())) names.push_back(e.path().filename().string());
    names.push_back("pdigest.txt");  // a new file with no old namesake
    std::ofstream(built / "pdigest.txt") << "x";
    const auto oldFiles = folderContents(work.path());

    // N files are set aside, N are moved in and the marker is one more step. With three names that
    // makes 7, and a cut of 4 means that all three old files were handled and the first new one
    // moved in.
    const size_t steps = 2 * names.size() + 1;
    for (size_t cut = 0; cut <= steps; ++cut) {
        fs::remove_all(journal);
        // Puts the old project back after the previous round. pdigest.txt is the one name it does
        // not contain, so it is removed separately.
        for (const auto& [name, bytes] : oldFiles) std::ofstream(work / name, std::ios::binary) << bytes;
        fs::remove(work / "pdigest.txt");
        fs::create_directories(journal / "old");
        fs::copy(built.path(), journal / "new");
        std::ofstream manifest(journal / "files", std::ios::binary);
        // An entry is a flag, the name and a terminating NUL. The flag is 1 when an old file of
        // that name existed and 0 when there was none, which tells a rollback whether to restore a
        // file or just delete the new one.
        for (const auto& n : names) manifest << (n == "pdigest.txt" ? '0' : '1') << n << '\0';
        // Closed here so that the manifest is fully on disk before openProject reads it.
        manifest.close();
        size_t step = 0;
        // The counter advances for pdigest.txt too, though there is nothing to set aside, so both
        // loops count the same number of steps.
        for (const auto& n : names)
            if (step++ < cut && n != "pdigest.txt") fs::rename(work / n, journal / "old" / n);
        for (const auto& n : names)
            if (step++ < cut) fs::rename(journal / "new" / n, work / n);
        // After the two loops step equals 2N, so the marker is written only when cut is 2N + 1,
        // the last round.
        if (step < cut) std::ofstream(journal / "complete").close();

        report.entries.clear();
        EXPECT_EQ(cityAfterOpen(), cut == steps ? "北京" : "上海") << "cut after step " << cut;
        // With no old namesake to put back, a rollback has to delete this file; after completion
        // it stays.
        EXPECT_EQ(fs::exists(work / "pdigest.txt"), cut == steps) << "cut after step " << cut;
        if (cut < steps) EXPECT_EQ(folderContents(work.path()), oldFiles) << "cut after step " << cut;
        EXPECT_FALSE(fs::exists(journal));
        ASSERT_EQ(report.warnings().size(), 1u);
    }
}

// A journal is a folder anyone can put beside a project (one received as an
// archive): an entry that is not one of this project's own file names moves
// and deletes nothing, marked complete or not, and the journal stays to be looked at.
TEST_F(ReplacementFixture, AJournalNamingAnythingButThisProjectsFilesChangesNothing) {
    TempDir elsewhere;
    std::ofstream(elsewhere / "victim.txt") << "mine";
    const fs::path journal = work / "p.QTZ.replacing";
    // A path relative to the project folder that climbs out of it to the file elsewhere.
    const std::string victim = fs::relative(elsewhere / "victim.txt", work.path()).string();
    // planted puts a file into "old", as if there were something to restore; complete adds the
    // marker.
    struct Case { std::string entry; bool planted; bool complete; };
    // The entries cover paths leading out of the folder, relative and absolute, a name with the
    // right base but no known suffix, a subfolder, the parent folder, an unknown flag letter and
    // another project's file.
    for (const auto& c : {Case{"0" + victim, false, false}, Case{"1" + victim, true, false},
                          Case{"0" + (elsewhere / "victim.txt").string(), false, false},
                          Case{"0pextra.dat", false, false}, Case{"1sub/psys.dat", true, false},
                          Case{"0..", false, true}, Case{"x" + std::string("psys.dat"), false, false},
                          Case{"0q.QTZ", false, false}}) {
        fs::remove_all(journal);
        fs::create_directories(journal / "new");
        fs::create_directories(journal / "old");
        if (c.planted) std::ofstream(journal / "old" / "planted") << "theirs";
        // A valid entry comes first, so one bad entry has to void the whole manifest and not just
        // itself.
        std::ofstream(journal / "files", std::ios::binary) << "1psys.dat" << '\0' << c.entry << '\0';
        if (c.complete) std::ofstream(journal / "complete").close();
        const auto before = folderContents(work.path());

        report.entries.clear();
        ProjectContext opened;
        opened.dataDir = data.path();
        EXPECT_FALSE(openProject(opened, project, report).ok()) << c.entry;
        EXPECT_EQ(report.errors(), std::vector<std::string>{journal.string() +
                                                            " 中的替换记录无效，未作任何改动，请检查该文件夹。"})
            << c.entry;
        // The journal lies inside this folder, so the comparison also proves that it was left
        // untouched.
        EXPECT_EQ(folderContents(work.path()), before) << c.entry;
        EXPECT_EQ(folderContents(elsewhere.path()), (std::map<std::string, std::string>{{"victim.txt", "mine"}}))
            << c.entry;
        // An import must refuse as well while the journal stands, rather than clear it away to
        // make room for its own.
        EXPECT_FALSE(importProject(context, project, R"({"surfaces": []})", report).ok()) << c.entry;
        EXPECT_EQ(folderContents(work.path()), before) << c.entry;
    }
}

TEST_F(ReplacementFixture, AStagingFolderLeftBeforeAnyMoveIsRemovedWithAWarning) {
    // There is no manifest, so no old file had been moved yet and the half-written copy can simply
    // be dropped.
    fs::create_directories(work / "p.QTZ.replacing/new");
    std::ofstream(work / "p.QTZ.replacing/new/psys.dat") << "half";
    EXPECT_EQ(cityAfterOpen(), "上海");
    EXPECT_FALSE(fs::exists(work / "p.QTZ.replacing"));
    EXPECT_EQ(report.warnings(), std::vector<std::string>{"已删除上次中断时留下的临时文件夹 " +
                                                          (work / "p.QTZ.replacing").string() + "。"});
}

TEST_F(ReplacementFixture, OpeningAProjectWithASiblingThatIsALinkIsAnErrorNamingIt) {
    TempDir outside;
    fs::remove(work / "pfac.dat");
    // The target was never created, so the link dangles. It must still be reported as a link and
    // not pass for a missing sibling.
    fs::create_symlink(outside / "x", work / "pfac.dat");
    ProjectContext opened;
    EXPECT_FALSE(openProject(opened, project, report).ok());
    EXPECT_EQ(report.errors(), std::vector<std::string>{(work / "pfac.dat").string() +
                                                        " 是符号链接；为了安全，不通过符号链接读写工程文件。"});
    EXPECT_FALSE(opened.isOpen());
}
