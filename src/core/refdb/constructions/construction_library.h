// The construction library Lib_K_wall of the U-value calculator: each saved
// construction is a header row (sys 0: name, surface coefficients, U-value)
// followed by its layer rows (sys 1), all carrying its name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/reporter.h"

namespace qinglan {

struct ConstructionFiles {
    std::filesystem::path library;  // Lib_K_wall.db
    std::filesystem::path layers;   // K_wall.db
};

// The Name of every header row, in table order.
std::vector<std::string> constructionNames(const std::filesystem::path& libraryFile);

// The header boxes of the calculator.
struct ConstructionTexts {
    std::string name;
    std::string outer;   // A1
    std::string inner;   // A2
    std::string result;  // the result box; empty until Compute
};

// Save construction: every row of the typed name, and when an existing
// construction is being edited every row of the name Edit loaded, is replaced
// by a header row and a copy of the layer table, in one transaction.
Result saveConstruction(const ConstructionFiles& files, const ConstructionTexts& typed,
                        const std::optional<std::string>& editedName, Reporter& report);

// Edit construction: the layer table refilled with the construction's layers;
// the header boxes to show.
std::optional<ConstructionTexts> editConstruction(const ConstructionFiles& files, const std::string& selectedName,
                                                  Reporter& report);

// Delete construction: every row of the name, after asking.
Result deleteConstruction(const std::filesystem::path& libraryFile, const std::string& name, Reporter& report);

}  // namespace qinglan
