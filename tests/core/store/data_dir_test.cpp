/*
 * Exercises the installation of the data directory and the whole-file copy on real files in
 * temporary directories. Each installation test runs installDataDirectory, damages files on one
 * side or the other, runs it again and compares contents to see which files were replaced. What
 * happens depends on the kind of file and, once manifests exist, on the recorded state of the last
 * installation. The manifest test is one sequence in which each step starts from the files the
 * step before left behind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "store/catalogue.h"
#include "store/data_dir.h"
#include "store/file_helpers.h"
#include "store/shipped_manifest.h"
#include "store/store_error.h"
#include "support/temp_dir.h"

using namespace qinglan;
using qinglan::testing::TempDataDir;
using qinglan::testing::TempDir;

namespace {

// Appending one byte changes both the size and the content, so a check of either kind notices the
// edit.
void scribble(const std::filesystem::path& file) { std::ofstream(file, std::ios::binary | std::ios::app) << "x"; }

}  // namespace

TEST(DataDirectory, FirstStartCopiesEveryShippedFile) {
    TempDataDir shipped;
    TempDir target;
    // QTDB does not exist under the target yet, so the installation has to create it.
    installDataDirectory(shipped.path(), target.path() / "QTDB");
    // Help pages are left out, as are catalogue entries the shipped copy does not hold, since
    // there is nothing to compare them with.
    for (const auto& e : catalogue())
        if (e.kind != FileKind::HelpPages && std::filesystem::exists(shipped / e.path))
            EXPECT_TRUE(sameFileContent(shipped / e.path, target.path() / "QTDB" / e.path)) << e.path;
}

TEST(DataDirectory, LaterStartsRestoreTemplatesButKeepUserTables) {
    TempDataDir shipped;
    TempDir target;
    installDataDirectory(shipped.path(), target.path());
    // The three files get the same edit, so a different outcome below comes from what each file
    // is, not from how it was changed.
    scribble(target / files::templateSystem);
    scribble(target / files::climate);
    scribble(target / files::library);
    std::filesystem::remove(target / files::roomNames);

    installDataDirectory(shipped.path(), target.path());
    EXPECT_TRUE(sameFileContent(shipped / files::templateSystem, target / files::templateSystem))
        << "a template differing from the shipped one is replaced";
    EXPECT_FALSE(sameFileContent(shipped / files::climate, target / files::climate))
        << "a table the user edits is never replaced";
    EXPECT_FALSE(sameFileContent(shipped / files::library, target / files::library)) << "nor the envelope library";
    EXPECT_TRUE(std::filesystem::exists(target / files::roomNames)) << "a missing file is copied in";
}

TEST(DataDirectory, AShippedManifestSparesReadingFilesInstalledFromTheSameCopy) {
    namespace fs = std::filesystem;
    TempDataDir shipped;
    TempDir target;
    auto writeShippedManifest = [&] { writeManifest(manifestOf(shipped.path()), shipped / files::shippedManifest); };
    // Flips the lowest bit of the first byte, which changes the content but not the size. The
    // seekp is needed because the read moved the position to 1: without it the put would not land
    // on the byte just read.
    auto sameSizeEdit = [](const fs::path& file) {
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        char c = 0;
        f.read(&c, 1);
        f.seekp(0);
        f.put(static_cast<char>(c ^ 1));
    };
    writeShippedManifest();
    installDataDirectory(shipped.path(), target.path());
    // The steps below rest on this record of what was installed, so the test stops here if it was
    // not written.
    ASSERT_TRUE(fs::exists(target / files::installedManifest));

    sameSizeEdit(target / files::templateSystem);
    installDataDirectory(shipped.path(), target.path());
    EXPECT_FALSE(sameFileContent(shipped / files::templateSystem, target / files::templateSystem))
        << "a file of the installed size, installed from this shipped copy, is not read";

    scribble(target / files::templateSystem);
    installDataDirectory(shipped.path(), target.path());
    EXPECT_TRUE(sameFileContent(shipped / files::templateSystem, target / files::templateSystem))
        << "a size that differs from the installed one replaces the file";

    // The step before restored this file, so the flip makes it differ from the shipped copy again,
    // in content only.
    sameSizeEdit(target / files::templateSystem);
    scribble(shipped / files::templateDefaults);  // an upgrade changes another shipped file
    // The shipped manifest is rebuilt after the edit so that it describes the changed file.
    writeShippedManifest();
    installDataDirectory(shipped.path(), target.path());
    EXPECT_TRUE(sameFileContent(shipped / files::templateDefaults, target / files::templateDefaults))
        << "a shipped file that changed is installed";
    EXPECT_FALSE(sameFileContent(shipped / files::templateSystem, target / files::templateSystem))
        << "one whose shipped copy is as installed stays as the user left it";

    // The template still carries the flipped bit from two steps up, at the installed size, so only
    // a comparison of contents can find it now.
    std::ofstream(target / files::installedManifest, std::ios::binary) << "not a manifest\n";
    installDataDirectory(shipped.path(), target.path());
    EXPECT_TRUE(sameFileContent(shipped / files::templateSystem, target / files::templateSystem))
        << "without a readable record of the last installation every file is compared";
}

TEST(DataDirectory, QtdbDirNamesTheDirectory) {
    setenv("QTDB_DIR", "/some/where/QTDB", 1);
    EXPECT_EQ(dataDirectory(), std::filesystem::path("/some/where/QTDB"));
    // The variable is removed before the second check so that the fallback name is tested and
    // later tests do not inherit the path.
    unsetenv("QTDB_DIR");
    EXPECT_EQ(dataDirectory().filename(), "QTDB");
}

TEST(FileHelpers, CutAtFirstDot) {
    EXPECT_EQ(CutAtFirstDot("office.old.QTZ"), "office");
    EXPECT_EQ(CutAtFirstDot("office"), "office");
    EXPECT_EQ(CutAtFirstDot(".QTZ"), "");
}

TEST(FileHelpers, WholeFileCopyReplacesTheNameNeverWritingThroughALink) {
    namespace fs = std::filesystem;
    TempDir dir;
    auto write = [](const fs::path& file, const char* text) { std::ofstream(file, std::ios::binary) << text; };
    auto read = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    write(dir / "source", "new");
    write(dir / "elsewhere", "keep");
    // The source is made read-only to show that its permissions are not simply carried over: the
    // copies must stay writable by the owner.
    fs::permissions(dir / "source", fs::perms::owner_read);
    fs::create_symlink(dir / "elsewhere", dir / "link");
    // Longer than the new text, so a copy that wrote over the old bytes without cutting the file
    // would leave a tail.
    write(dir / "old", "old contents, longer");

    CopyWholeFile(dir / "source", dir / "link");
    CopyWholeFile(dir / "source", dir / "old");
    CopyWholeFile(dir / "source", dir / "fresh");

    EXPECT_FALSE(fs::is_symlink(dir / "link")) << "the link itself is replaced";
    EXPECT_EQ(read(dir / "elsewhere"), "keep");
    for (const char* name : {"link", "old", "fresh"}) {
        EXPECT_EQ(read(dir / name), "new") << name;
        EXPECT_NE(fs::status(dir / name).permissions() & fs::perms::owner_write, fs::perms::none) << name;
    }
    // The five are source, elsewhere, link, old and fresh.
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 5u) << "no temporary file is left behind";
    EXPECT_THROW(CopyWholeFile(dir / "missing", dir / "other"), StoreError);
}
