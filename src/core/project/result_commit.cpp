/*
 * Commits the result files of a cooling run and its rows in the shared ACLoading as one step. The
 * new files wait under staging names; commitCoolingResults writes a pending record of their sizes
 * and sums, then exchanges them with the old files inside the table's transaction, and last gives
 * the record its final name. If that is interrupted, recoverCoolingCommit looks for the record's
 * run id in ACLoading and finishes or undoes the exchange. Later readers compare files and rows
 * with the final record to learn whether they still belong to one run.
 */
#include "project/result_commit.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "store/catalogue.h"
#include "store/check_sum.h"
#include "store/file_helpers.h"
#include "store/staged_file.h"
#include "store/store_error.h"

namespace qinglan {

namespace fs = std::filesystem;

namespace {

template <class Sum>
uint64_t fileSum(const fs::path& file, uint64_t& size) {
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link, so no file
    // elsewhere is summed in its place.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) throw StoreError(fmt::format("无法读取文件 {}：{}", file.string(), std::strerror(errno)));
    Sum sum;
    std::vector<unsigned char> buffer(1 << 16);
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // close may overwrite errno, so the cause of the failed read is kept first.
            const int error = errno;
            ::close(fd);
            throw StoreError(fmt::format("无法读取文件 {}：{}", file.string(), std::strerror(error)));
        }
        if (n == 0) break;
        sum.add(buffer.data(), static_cast<size_t>(n));
    }
    ::close(fd);
    // The size is the count of bytes summed, not a separate stat, so both values describe the same
    // reading.
    size = sum.size();
    return sum.value();
}

fs::path pendingRunFile(const ProjectPaths& paths) { return fs::path(coolingRunFile(paths).string() + ".next"); }

std::string newRunId() {
    std::random_device random;
    const uint64_t high = (uint64_t{random()} << 32) ^ random();
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    // Always 24 hex digits, 16 of random bits mixed with the clock and 8 of the process id.
    // Without blanks, the id reads back as one word in parseRecord.
    return fmt::format("{:016x}{:08x}", high ^ static_cast<uint64_t>(now), static_cast<uint32_t>(::getpid()));
}

fs::path fileOf(const ProjectPaths& paths, const std::string& suffix) {
    return fs::path(paths.base.string() + suffix);
}

// Gives nothing unless the record is complete: a missing file, an empty id, a field that is no
// number or a missing line all count as no record. Since the suffixes must equal
// coolingResultSuffixes in the same order, the text of a record can't direct recovery to another
// file.
std::optional<CoolingRunRecord> parseRecord(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    CoolingRunRecord r;
    std::string run;
    if (!(in >> run >> r.id) || run != "run" || r.id.empty()) return std::nullopt;
    RecordedFile f;
    while (in >> f.suffix >> f.size >> f.sum) r.files.push_back(f);
    if (!in.eof() || r.files.size() != coolingResultSuffixes().size()) return std::nullopt;
    for (size_t i = 0; i < r.files.size(); ++i)
        if (r.files[i].suffix != coolingResultSuffixes()[i]) return std::nullopt;
    return r;
}

std::string recordText(const CoolingRunRecord& r) {
    std::string text = fmt::format("run {}\n", r.id);
    for (const auto& f : r.files) text += fmt::format("{} {} {}\n", f.suffix, f.size, f.sum);
    return text;
}

// Exchanges a result file with its staging file; false when it could only be
// moved (no file in place yet), so that undoing it is a move back.
bool exchangeWithStaging(const fs::path& file) {
    const fs::path staged = stagingFileOf(file);
    // The swap is atomic and leaves the old file under the staging name, where undoExchange finds
    // it. ENOENT also comes when the staging file is missing; the plain rename below then fails
    // too and throws.
    if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) == 0) return true;
    if (errno != ENOENT && errno != EINVAL && errno != ENOSYS)
        throw StoreError(fmt::format("无法更新文件 {}：{}", file.string(), std::strerror(errno)));
    std::error_code ec;
    fs::rename(staged, file, ec);
    if (ec) throw StoreError(fmt::format("无法更新文件 {}：{}", file.string(), ec.message()));
    return false;
}

void undoExchange(const fs::path& file, bool exchanged) {
    if (exchanged) {
        // Swapping the same two names a second time restores both.
        exchangeWithStaging(file);
        return;
    }
    std::error_code ec;
    fs::rename(file, stagingFileOf(file), ec);
    if (ec) throw StoreError(fmt::format("无法恢复文件 {}：{}", file.string(), ec.message()));
}

void refuseNonRegular(const fs::path& file) {
    refuseLink(file);
    std::error_code ec;
    const auto status = fs::symlink_status(file, ec);
    // A missing file passes, as on a project's first run.
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw StoreError(fmt::format("{} 不是普通文件，无法写入计算结果。", file.string()));
}

// A run record written before the four-lane check sum carries the serial sum
// of its files; such results stay whole until the next run replaces them.
bool holds(const fs::path& file, uint64_t size, uint64_t sum) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(file, ec))) return false;
    uint64_t actual = 0;
    try {
        // When the first sum matches, the size alone decides; the file is read a second time, for
        // the serial sum, only if its size agrees. A file that can't be read counts as not holding
        // the result.
        if (fileCheckSum(file, actual) == sum) return actual == size;
        return actual == size && fileSum<SerialCheckSum>(file, actual) == sum;
    } catch (const StoreError&) {
        return false;
    }
}

// A single row of another run is enough for false. An empty table gives true, so
// coolingResultsState tests for that case first.
bool rowsCarry(const std::vector<Row>& rows, const std::string& id) {
    for (const auto& row : rows)
        if (row.text("RunId") != id) return false;
    return true;
}

}  // namespace

const std::vector<std::string>& coolingResultSuffixes() {
    static const std::vector<std::string> suffixes = {"fac.dat", "rom.dat", runDigestSuffix};
    return suffixes;
}

fs::path coolingRunFile(const ProjectPaths& paths) { return fs::path(paths.base.string() + coolingRunSuffix); }

std::optional<CoolingRunRecord> readCoolingRunRecord(const ProjectPaths& paths) {
    return parseRecord(coolingRunFile(paths));
}

uint64_t fileCheckSum(const fs::path& file, uint64_t& size) { return fileSum<CheckSum>(file, size); }

std::string commitCoolingResults(const ProjectPaths& paths, const fs::path& acLoading, const SharedResults& shared,
                                 const std::vector<RecordedFile>& written) {
    const fs::path folder = paths.base.parent_path();
    CoolingRunRecord record;
    record.id = newRunId();
    std::vector<fs::path> files;
    for (const auto& suffix : coolingResultSuffixes()) {
        const fs::path file = fileOf(paths, suffix);
        refuseNonRegular(file);
        refuseNonRegular(stagingFileOf(file));
        const auto known = std::find_if(written.begin(), written.end(), [&](const auto& f) { return f.suffix == suffix; });
        if (known != written.end()) {
            // The size and sum the caller passed are recorded as they are, without reading the
            // file again.
            record.files.push_back(*known);
        } else {
            syncFile(stagingFileOf(file));
            RecordedFile recorded{suffix};
            recorded.sum = fileCheckSum(stagingFileOf(file), recorded.size);
            record.files.push_back(recorded);
        }
        files.push_back(file);
    }
    const fs::path pending = pendingRunFile(paths);
    refuseLink(pending);
    refuseLink(coolingRunFile(paths));
    // The record must be on the disk before the first exchange: without it, recovery couldn't tell
    // which files had already moved.
    replaceFileContent(pending, recordText(record));
    syncFolder(folder);

    std::vector<std::pair<fs::path, bool>> exchanged;
    try {
        Table(acLoading, schemas::ACLoading()).transaction([&](Table& table) {
            shared(table, record.id);
            // A file joins the list only after its exchange succeeded, so the undo below touches
            // just the files that moved.
            for (const auto& file : files) exchanged.emplace_back(file, exchangeWithStaging(file));
            syncFolder(folder);
        });
    } catch (const StoreError&) {
        try {
            for (auto it = exchanged.rbegin(); it != exchanged.rend(); ++it) undoExchange(it->first, it->second);
            fs::remove(pending);
        } catch (const std::exception&) {
            // The record stays: the next command finds ACLoading without this run and puts the old files back.
        }
        throw;
    }
    // The rows now carry the run id, so the run counts as committed. A kill before this rename
    // loses nothing, as recovery finds the id and does the rename itself.
    moveIntoPlace(pending, coolingRunFile(paths));
    syncFolder(folder);
    return record.id;
}

bool coolingCommitPending(const ProjectPaths& paths) {
    std::error_code ec;
    // A link under this name counts as pending even if its target is gone, so that recovery gets
    // to refuse it.
    return fs::exists(fs::symlink_status(pendingRunFile(paths), ec));
}

void recoverCoolingCommit(const ProjectContext& data, const ProjectPaths& paths, Reporter& report) {
    if (!coolingCommitPending(paths)) return;
    const fs::path pending = pendingRunFile(paths);
    refuseLink(pending);
    const auto record = parseRecord(pending);
    bool committed = false;
    if (record) {
        try {
            committed = rowsCarry(Table(data.data(files::coolingResults), schemas::ACLoading()).rows(), record->id);
        } catch (const StoreError&) {
        }
    }
    if (committed) {
        for (const auto& f : record->files) {
            const fs::path file = fileOf(paths, f.suffix);
            if (!holds(file, f.size, f.sum) && holds(stagingFileOf(file), f.size, f.sum)) exchangeWithStaging(file);
        }
        syncFolder(paths.base.parent_path());
        moveIntoPlace(pending, coolingRunFile(paths));
        report.warning(fmt::format("上次中断的冷负荷计算结果已写完：{} 为该次计算的结果。", paths.rom.string()));
    } else {
        // Without a readable record there is nothing to compare, so no result file moves and only
        // the pending file is removed.
        for (const auto& f : record ? record->files : std::vector<RecordedFile>{}) {
            const fs::path file = fileOf(paths, f.suffix);
            // A file the run moved in where there was none goes back the same way.
            std::error_code ec;
            if (holds(file, f.size, f.sum)) undoExchange(file, fs::exists(fs::symlink_status(stagingFileOf(file), ec)));
        }
        // The moves reach the disk before the record goes; in the other order a power cut could
        // leave mixed files and nothing to sort them out by.
        syncFolder(paths.base.parent_path());
        std::error_code ec;
        fs::remove(pending, ec);
        if (ec) throw StoreError(fmt::format("无法删除文件 {}：{}", pending.string(), ec.message()));
        report.warning(fmt::format("上次中断的冷负荷计算已撤销：{} 保留原来的计算结果。", paths.rom.string()));
    }
    syncFolder(paths.base.parent_path());
}

namespace {

bool holdsRecorded(const ProjectPaths& paths, const CoolingRunRecord& record, const std::string& suffix) {
    for (const auto& f : record.files)
        if (f.suffix == suffix) return holds(fileOf(paths, suffix), f.size, f.sum);
    return false;
}

}  // namespace

// The order of the tests decides the answer. For 12 rooms, 12 rows with the record's id give Own,
// 11 such rows Incomplete, and 12 rows of which one has another id Foreign, as does an empty
// table. A changed rom.dat gives Incomplete whatever the rows say.
CoolingResultsState coolingResultsState(const ProjectPaths& paths, const std::vector<Row>& acLoadingRows,
                                        size_t roomCount) {
    const auto record = readCoolingRunRecord(paths);
    if (!record) return CoolingResultsState::None;
    if (!holdsRecorded(paths, *record, "rom.dat")) return CoolingResultsState::Incomplete;
    if (roomCount == 0) return CoolingResultsState::None;
    if (acLoadingRows.empty() || !rowsCarry(acLoadingRows, record->id)) return CoolingResultsState::Foreign;
    if (acLoadingRows.size() != roomCount) return CoolingResultsState::Incomplete;
    return CoolingResultsState::Own;
}

// Looks at fac.dat alone; neither ACLoading nor rom.dat affects the answer.
bool faceResultsOfRun(const ProjectPaths& paths) {
    const auto record = readCoolingRunRecord(paths);
    return record && holdsRecorded(paths, *record, "fac.dat");
}

}  // namespace qinglan
