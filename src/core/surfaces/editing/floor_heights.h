// Changing a floor height where floor heights live: the Height of room rows,
// external walls and internal walls, the floor table and the standard floor
// height of the system parameter record.
#pragma once

#include <filesystem>
#include <string>

#include "base/reporter.h"
#include "project/project_paths.h"

namespace qinglan {

struct FloorHeightFiles {
    std::filesystem::path surfaces, floors, sys;
};

struct FloorHeightTexts {
    bool floors = false;  // "楼层" chosen, else "全部"
    std::string from, to;
    bool replace = false;  // "替代", else "覆盖"
    std::string oldHeight, newHeight;
};

struct FloorHeightOutcome {
    bool done = false;        // false: stopped, the user has been told why
    size_t surfaceRows = 0;   // rows of AC_Face given the new height
    size_t floorRows = 0;     // rows of the floor table given the new height
    bool standard = false;    // the standard floor height was set
};

// The surface rows and the floor table change in one transaction; the system
// record, staged beside it, is put in place right after the commit.
FloorHeightOutcome changeFloorHeights(const FloorHeightFiles& files, const FloorHeightTexts& typed, Reporter& report);

// The same on copies of the three stores built in the project's replacement
// journal and put in place together (project/project_replacement.h): a
// command killed at any step leaves all three old or all three new. Throws StoreError.
FloorHeightOutcome changeProjectFloorHeights(const ProjectContext& project, const FloorHeightTexts& typed,
                                             Reporter& report);

}  // namespace qinglan
