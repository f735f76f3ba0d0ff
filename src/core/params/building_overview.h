// The building overview: where the building stands and what it is. Its OK
// writes the building fields of the system parameter record and, on request,
// copies the floor heights into the room rows, external and internal walls.
#pragma once

#include <filesystem>
#include <string>

#include "base/reporter.h"

namespace qinglan {

// The boxes of the dialog as texts.
struct BuildingTexts {
    std::string Province;
    std::string City;
    std::string BuildingName;
    std::string BuildingType;
    std::string TotalArea;
    std::string FloorCount;
    std::string Orientation;
    std::string FloorHeight;
};

struct BuildingFiles {
    std::filesystem::path sys;       // system parameter record
    std::filesystem::path floors;    // floor table
    std::filesystem::path surfaces;  // surfaces table
};

// Record 0 as the boxes show it, numbers in their shortest general form.
BuildingTexts loadBuildingOverview(const std::filesystem::path& sysFile);

// OK: converts area, floors and floor height first; refuses more than 100
// floors, and with `applyHeights` a floor-table row or a room outside floors
// 1..100, before anything is written. The surfaces change in one transaction.
Result saveBuildingOverview(const BuildingFiles& files, const BuildingTexts& typed, bool applyHeights,
                            Reporter& report);

}  // namespace qinglan
