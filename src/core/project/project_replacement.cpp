#include "project/project_replacement.h"

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "project/project_files.h"
#include "project/project_paths.h"
#include "store/file_helpers.h"
#include "store/store_error.h"

namespace qinglan {

namespace fs = std::filesystem;

namespace {

// The journal of a project file: new/ the staged files, old/ the files set
// aside, `files` the names being replaced (written before the first move) and
// `complete` the marker written once every new file is in place.
fs::path journalOf(const fs::path& projectFile) {
    fs::path journal = projectFile;
    journal += ".replacing";
    return journal;
}

struct Entry {
    std::string name;
    bool existed = false;  // a file of that name was there before the replacement
};

// One entry per line: "1 name" or "0 name", separated by NUL so that any file name fits.
void writeManifest(const fs::path& journal, const std::vector<Entry>& entries) {
    const fs::path temporary = journal / "files.tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        for (const auto& e : entries) out << (e.existed ? '1' : '0') << e.name << '\0';
        if (!out.flush()) throw StoreError(fmt::format("写文件 {} 失败", temporary.string()));
    }
    syncFile(temporary);
    fs::rename(temporary, journal / "files");
    syncFolder(journal);
}

// The names a replacement of this project file may move: the file itself and
// its project files. The journal comes from a folder anyone may have put
// together (a project received as an archive): a name outside this set, a
// path or "..", must never make recovery move or delete a file.
std::set<std::string> replaceableNames(const fs::path& projectFile) {
    const std::string name = projectFile.filename().string();
    std::set<std::string> names = {name};
    std::vector<std::string> bases = {CutAtFirstDot(name)};
    // A project file renamed after it was made names its siblings by its line.
    std::error_code ec;
    if (fs::is_regular_file(fs::symlink_status(projectFile, ec)))
        if (auto line = readProjectLine(projectFile)) bases.push_back(*line);
    for (const auto& base : bases)
        for (const auto& suffix : projectFileSuffixes()) names.insert(base + suffix);
    return names;
}

std::string invalidJournal(const fs::path& journal) {
    return fmt::format("{} 中的替换记录无效，未作任何改动，请检查该文件夹。", journal.string());
}

// Throws StoreError, with nothing touched, when an entry is not a project file's name.
std::vector<Entry> readManifest(const fs::path& projectFile, const fs::path& journal) {
    std::ifstream in(journal / "files", std::ios::binary);
    if (!in) throw StoreError(invalidJournal(journal));
    const auto allowed = replaceableNames(projectFile);
    std::vector<Entry> entries;
    std::string item;
    while (std::getline(in, item, '\0')) {
        if (item.size() < 2 || (item[0] != '0' && item[0] != '1') || !allowed.count(item.substr(1)))
            throw StoreError(invalidJournal(journal));
        entries.push_back({item.substr(1), item[0] == '1'});
    }
    return entries;
}

bool present(const fs::path& p) { return fs::exists(fs::symlink_status(p)); }

// Puts the old files back and removes the new ones that had no old namesake.
// Safe to repeat after being interrupted itself.
void rollBack(const fs::path& projectFile, const fs::path& journal, const std::vector<Entry>& entries) {
    const fs::path folder = projectFile.parent_path();
    for (const auto& e : entries) {
        const fs::path target = folder / e.name;
        if (e.existed) {
            if (present(journal / "old" / e.name)) fs::rename(journal / "old" / e.name, target);
        } else if (!present(journal / "new" / e.name)) {
            fs::remove(target);
        }
    }
    fs::remove_all(journal);
}

// Only a regular file, or nothing, may be replaced: a folder or a link standing
// where a project file goes stops the replacement before anything moves.
void checkReplaceable(const fs::path& target) {
    const auto status = fs::symlink_status(target);
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw StoreError(fmt::format("{} 不是普通文件，无法替换，工程未作任何改动。", target.string()));
}

}  // namespace

void recoverProjectReplacement(const fs::path& projectFile, Reporter& report) {
    const fs::path journal = journalOf(projectFile);
    const auto status = fs::symlink_status(journal);
    if (!fs::exists(status)) return;
    if (!fs::is_directory(status))
        throw StoreError(fmt::format("{} 不是文件夹，无法检查上次未完成的工程替换。", journal.string()));
    try {
        if (present(journal / "complete")) {
            // Finishing deletes only inside the journal; a manifest already
            // deleted by the command that was finishing it is no fault.
            if (present(journal / "files")) readManifest(projectFile, journal);
            fs::remove_all(journal);
            report.warning(fmt::format("上次中断的工程替换已完成：{} 是新的版本。", projectFile.string()));
        } else if (present(journal / "files")) {
            rollBack(projectFile, journal, readManifest(projectFile, journal));
            report.warning(fmt::format("上次中断的工程替换已撤销：{} 恢复为原来的版本。", projectFile.string()));
        } else {
            fs::remove_all(journal);
            report.warning(fmt::format("已删除上次中断时留下的临时文件夹 {}。", journal.string()));
        }
    } catch (const fs::filesystem_error& e) {
        throw StoreError(fmt::format("无法完成上次中断的工程替换 {}：{}", journal.string(), e.code().message()));
    }
}

ProjectReplacement::ProjectReplacement(const fs::path& projectFile, Reporter& report)
    : projectFile_(projectFile), folder_(projectFile.parent_path()), journal_(journalOf(projectFile)), staging_(journal_ / "new") {
    recoverProjectReplacement(projectFile, report);
    std::error_code ec;
    fs::create_directories(staging_, ec);
    if (ec) throw StoreError(fmt::format("无法创建目录 {}：{}", staging_.string(), ec.message()));
}

ProjectReplacement::~ProjectReplacement() {
    // A manifest means files were moved and rolling back failed: the journal
    // stays for the next command to finish.
    if (committed_ || present(journal_ / "files")) return;
    std::error_code ignored;
    fs::remove_all(journal_, ignored);
}

void ProjectReplacement::commit() {
    std::vector<Entry> entries;
    for (const auto& file : fs::directory_iterator(staging_)) {
        const fs::path target = folder_ / file.path().filename();
        checkReplaceable(target);
        entries.push_back({file.path().filename().string(), present(target)});
    }
    // Each step is on the disk before the step that depends on it: a power cut
    // then leaves what a kill leaves, one whole version after recovery.
    for (const auto& e : entries) syncFile(staging_ / e.name);
    syncFolder(staging_);
    try {
        writeManifest(journal_, entries);
        fs::create_directory(journal_ / "old");
        for (const auto& e : entries)
            if (e.existed) fs::rename(folder_ / e.name, journal_ / "old" / e.name);
        for (const auto& e : entries) fs::rename(staging_ / e.name, folder_ / e.name);
        for (const auto& f : {folder_, journal_ / "old", staging_}) syncFolder(f);
        {
            std::ofstream marker(journal_ / "complete", std::ios::binary);
            if (!marker.flush())
                throw fs::filesystem_error("write", journal_ / "complete", std::make_error_code(std::errc::io_error));
        }
        syncFile(journal_ / "complete");
        syncFolder(journal_);
    } catch (const fs::filesystem_error& e) {
        try {
            rollBack(projectFile_, journal_, entries);
        } catch (const fs::filesystem_error&) {
            throw StoreError(fmt::format("无法替换工程文件 {}：{}；原来的文件留在 {}，下次打开工程时恢复。",
                                         e.path1().string(), e.code().message(), journal_.string()));
        }
        throw StoreError(fmt::format("无法替换工程文件 {}：{}，工程未作任何改动。", e.path1().string(),
                                     e.code().message()));
    } catch (const StoreError& e) {
        try {
            rollBack(projectFile_, journal_, entries);
        } catch (const fs::filesystem_error&) {
            throw StoreError(fmt::format("{}；原来的文件留在 {}，下次打开工程时恢复。", e.what(), journal_.string()));
        }
        throw StoreError(fmt::format("{}，工程未作任何改动。", e.what()));
    }
    committed_ = true;
    std::error_code ignored;
    fs::remove_all(journal_, ignored);
}

}  // namespace qinglan
