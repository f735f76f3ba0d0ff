// The remembered paths of the current project: its base path, the output
// name base and the eleven sibling files. Nothing else forms a sibling path.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace qinglan {

struct Sibling {
    const char* suffix;
    const char* templateFile;  // relative to the data directory
    // Projects made before the file existed lack it and open as if it were empty.
    bool addedLater = false;
};

// The project's file set, in the order New creates them.
const std::array<Sibling, 11>& siblings();

// The records a run leaves beside the siblings: the digests of the heat runs
// and the cooling run's record of its results. New has no template for them.
inline constexpr const char* runDigestSuffix = "digest.txt";
inline constexpr const char* coolingRunSuffix = "run.txt";

// Every file of a project beside its .QTZ file, by suffix: the siblings, then
// the run records. Replacing a project, its journal and Save As go by this
// one list, so a file added to the project joins all of them.
std::vector<std::string> projectFileSuffixes();

struct ProjectPaths {
    std::filesystem::path base;  // project folder + base name
    std::filesystem::path def, sys, fac, rom, facec, add, la, hac, h, prg;
    std::filesystem::path airSystems;  // the air systems of the project

    static ProjectPaths fromBase(const std::filesystem::path& base);
    const std::filesystem::path& bySuffix(const std::string& suffix) const;
    bool empty() const { return base.empty() && sys.empty(); }
};

// What New, Open and Save As set and every dialog and engine reads.
struct ProjectContext {
    std::filesystem::path dataDir;       // the data directory
    std::filesystem::path projectFile;   // the .QTZ file, empty before New or Open
    std::filesystem::path outputBase;    // proposal for result file names
    ProjectPaths paths;

    bool isOpen() const { return !projectFile.empty(); }
    std::filesystem::path data(const std::string& relative) const { return dataDir / relative; }
};

// Whether a file's name is that of a project file or of a sibling (ends with
// ".QTZ" or a sibling's suffix, in any case): no output is ever written there.
bool namedAsProjectFile(const std::filesystem::path& file);

// Base path of a project file: its folder joined with the line it holds.
std::filesystem::path basePathOf(const std::filesystem::path& projectFile, const std::string& baseName);

}  // namespace qinglan
