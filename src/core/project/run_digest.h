// The digest of the project data a calculation reads, stored with its results,
// so that results older than the data are told apart from current ones. A
// digest of the contents, not file times: an index added on open, a rename or
// a Save As change the times without changing the data. One digest per input
// the run read, so that what changed can be named; with each table's digest
// the stamp of its file (store/table_digest.h), so that the usual check, an
// unchanged file, costs no read of the table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "project/project_paths.h"

namespace qinglan {

class ContentDigest;

enum class CalculationKind { Cooling, AcHeat, SpaceHeating };

inline constexpr const char* staleResultsText = "计算结果早于最近的数据修改，请重新计算";

// The project file whose lines hold the digests of each kind's last run:
// project base path + "digest.txt". Save As copies it with the project.
std::filesystem::path runDigestFile(const ProjectPaths& paths);

// What a run read of one input: "system" (the system record), "surfaces"
// (AC_Face), "heating" (the heating parameters) or "floors" (the floor table).
struct InputDigest {
    std::string input;
    std::string contents;  // hex digits
    std::string stamp;     // of a table file when it was read; empty for a record file
};
using RunDigest = std::vector<InputDigest>;

// The inputs a run of this kind reads: the system record and the surfaces
// table, and for the heat runs the heating parameters and the floor table.
std::vector<std::string> runInputs(CalculationKind kind);

// The digest of a record file's bytes. Throws StoreError when it cannot be read.
InputDigest recordFileDigest(const std::string& input, const std::filesystem::path& file);
// A table's digest computed while the run read it; `stamp` taken before the read.
InputDigest tableDigest(const std::string& input, const ContentDigest& contents, const std::string& stamp);

// Reads one input now. Throws StoreError when it cannot be read.
InputDigest inputDigest(const ProjectPaths& paths, const std::string& input);
// Reads every input of the kind now. Throws StoreError when one of them cannot be read.
RunDigest currentDigest(const ProjectPaths& paths, CalculationKind kind);

// Stores `read` (every input of the kind) as what the run just done read. Throws StoreError.
void storeRunDigest(const ProjectPaths& paths, CalculationKind kind, const RunDigest& read);
// The same with the inputs read now.
void storeRunDigest(const ProjectPaths& paths, CalculationKind kind);
// The same lines written into the digest file's staging file, for a run that
// commits them with its results (project/result_commit.h). Throws StoreError.
void stageRunDigest(const ProjectPaths& paths, CalculationKind kind, const RunDigest& read);

// The digest in one line, as a heat run commits it in its result rows.
std::string digestText(const RunDigest& digest);

// The digest stored by the last run of this kind; empty when none was stored.
std::optional<RunDigest> storedRunDigest(const ProjectPaths& paths, CalculationKind kind);

// True when a run stored its digest and the data has changed since; false
// when none was stored (the age of such results is unknown) or a file cannot
// be read (the dialog reports that when it runs). A table whose stamp is the
// stored one is not read.
bool resultsOlderThanData(const ProjectPaths& paths, CalculationKind kind);

// The names of the inputs ("系统参数", "传热面数据", "采暖计算参数", "楼层层高") that changed
// since the last run of this kind; empty when its results are current or no run stored a digest.
// Throws StoreError when an input cannot be read.
std::vector<std::string> inputsChangedSinceRun(const ProjectPaths& paths, CalculationKind kind);
// The same for an output that holds the results of several runs: each input named once.
std::vector<std::string> inputsChangedSinceRuns(const ProjectPaths& paths, const std::vector<CalculationKind>& kinds);

}  // namespace qinglan
