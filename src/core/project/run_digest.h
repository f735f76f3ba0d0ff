// The digest of the project data a calculation reads, stored with its results,
// so that results older than the data are told apart from current ones. A
// digest of the contents, not file times: an index added on open, a rename or
// a Save As change the times without changing the data.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "project/project_paths.h"

namespace qinglan {

enum class CalculationKind { Cooling, AcHeat, SpaceHeating };

inline constexpr const char* staleResultsText = "计算结果早于最近的数据修改，请重新计算";

// The project file whose lines hold the digest of each kind's last run:
// project base path + "digest.txt". Save As copies it with the project.
std::filesystem::path runDigestFile(const ProjectPaths& paths);

// The digest of what a run of this kind reads now: the system record and the
// surfaces table, and for the heat runs the heating parameters and the floor
// table. Throws StoreError when one of them cannot be read.
std::string currentDigest(const ProjectPaths& paths, CalculationKind kind);

// Stores the current digest as that of the run just done. Throws StoreError.
void storeRunDigest(const ProjectPaths& paths, CalculationKind kind);
// The same lines written into the digest file's staging file, for a run that
// commits them with its results (project/result_commit.h). Throws StoreError.
void stageRunDigest(const ProjectPaths& paths, CalculationKind kind);

// The digest stored by the last run of this kind; empty when none was stored.
std::optional<std::string> storedRunDigest(const ProjectPaths& paths, CalculationKind kind);

// True when a run stored its digest and the data has changed since; false
// when none was stored (the age of such results is unknown) or a file cannot
// be read (the dialog reports that when it runs).
bool resultsOlderThanData(const ProjectPaths& paths, CalculationKind kind);

// The names of the inputs ("系统参数", "传热面数据", "采暖计算参数", "楼层层高") that changed
// since the last run of this kind; empty when its results are current or no run stored a digest.
// Throws StoreError when an input cannot be read.
std::vector<std::string> inputsChangedSinceRun(const ProjectPaths& paths, CalculationKind kind);

}  // namespace qinglan
