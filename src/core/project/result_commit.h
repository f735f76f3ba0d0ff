// The results of a cooling run as one unit. They live in three places: the
// project's fac.dat and rom.dat, and the rows of the shared ACLoading, which
// no rename can commit together with the project's files. Every run gets an
// identifier, stored in each ACLoading row it writes and, last, in the
// project's run record (base + "run.txt") beside the sizes and check sums of
// the run's project files (fac.dat, rom.dat and the run digests). A reader
// takes the results only when all of them carry the one identifier.
//
// The commit: the new files complete in their staging files and synced; the new run record written as "run.txt.next" and synced (the
// intent); in one ACLoading transaction the rows written and the staging
// files exchanged with the files in place; the transaction committed (the
// commit point); "run.txt.next" renamed onto "run.txt". A command killed in
// between leaves "run.txt.next", and the next command on the project rolls
// forward when ACLoading carries its identifier, back otherwise.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "project/project_paths.h"
#include "base/reporter.h"
#include "store/table.h"

namespace qinglan {

struct RecordedFile {
    std::string suffix;
    uint64_t size = 0, sum = 0;
};

struct CoolingRunRecord {
    std::string id;
    std::vector<RecordedFile> files;
};

// The project files a cooling run replaces, by suffix.
const std::vector<std::string>& coolingResultSuffixes();

std::filesystem::path coolingRunFile(const ProjectPaths& paths);
// Empty when the project has none or it cannot be read as one.
std::optional<CoolingRunRecord> readCoolingRunRecord(const ProjectPaths& paths);

// A check sum of a file's bytes, to tell one run's file from another's; not
// proof against deliberate forgery. Throws StoreError when it cannot be read.
uint64_t fileCheckSum(const std::filesystem::path& file, uint64_t& size);

// The shared table's part of a commit: writes the rows, each carrying `runId`.
using SharedResults = std::function<void(Table& acLoading, const std::string& runId)>;

// Commits the files of coolingResultSuffixes(), complete in their staging
// files, with the rows `shared` writes into ACLoading (`acLoading`'s file).
// `written` lists the staging files the caller synced and summed as it wrote
// them (a big fac.dat is not read back); the others are synced and summed
// here. On failure the previous results stay whole and StoreError names the
// file. Returns the run's identifier.
std::string commitCoolingResults(const ProjectPaths& paths, const std::filesystem::path& acLoading,
                                 const SharedResults& shared, const std::vector<RecordedFile>& written = {});

// A commit a killed command left half done.
bool coolingCommitPending(const ProjectPaths& paths);
// Finishes or undoes it (see above); nothing when none is pending. Throws StoreError.
void recoverCoolingCommit(const ProjectContext& data, const ProjectPaths& paths, Reporter& report);

// What a reader finds: the project's own results, none, a set whose parts
// belong to different runs, or ACLoading holding another project's rows.
enum class CoolingResultsState { Own, None, Incomplete, Foreign };
inline constexpr const char* incompleteCoolingResults = "冷负荷计算结果不完整，请重新计算！";

// rom.dat (holding `roomCount` rooms) against the run record and the rows read from ACLoading.
CoolingResultsState coolingResultsState(const ProjectPaths& paths, const std::vector<Row>& acLoadingRows,
                                        size_t roomCount);
// fac.dat is the one of the project's run record (for the readers of fac.dat).
bool faceResultsOfRun(const ProjectPaths& paths);

}  // namespace qinglan
