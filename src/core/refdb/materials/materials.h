// The shared building-materials table K_material: name, dry density,
// conductivity and specific heat, edited by the materials editor and read by
// the U-value calculator.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/reporter.h"
#include "store/table.h"

namespace qinglan {

// The editor's four boxes.
struct MaterialTexts {
    std::string Name;
    std::string Ruo;  // dry density, kg/m³
    std::string K;    // conductivity λ, W/(m·°C)
    std::string C;    // specific heat, kJ/(kg·°C)
};

std::vector<Row> materialRows(const std::filesystem::path& materialsFile);
std::vector<std::string> materialNames(const std::filesystem::path& materialsFile);
// The first row of that name.
std::optional<Row> findMaterial(const std::filesystem::path& materialsFile, const std::string& name);

struct LoadedMaterial {
    int64_t rowid = 0;  // the row an edit changes
    MaterialTexts texts;
};

// Edit: the first row of the selected name as box texts.
std::optional<LoadedMaterial> loadMaterial(const std::filesystem::path& materialsFile, const std::string& selectedName,
                                           Reporter& report);

// OK: every box filled and converted before anything is written; a name
// another row already has is refused (only the first row of a name can be
// reached). Appends (no edited row) or changes the row Edit loaded.
Result saveMaterial(const std::filesystem::path& materialsFile, const MaterialTexts& typed,
                    std::optional<int64_t> editedRow, Reporter& report);

// Delete the first row of the selected name, after asking.
Result deleteMaterial(const std::filesystem::path& materialsFile, const std::string& selectedName, Reporter& report);

}  // namespace qinglan
