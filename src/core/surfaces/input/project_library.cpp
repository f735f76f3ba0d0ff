/*
 * Loads the project library's rows into memory and lets callers list U-values by kind, list window
 * names or find a window, all by linear scans in table order.
 */
#include "surfaces/input/project_library.h"

#include "store/numbers.h"
#include "store/table.h"

namespace qinglan {

std::vector<LibraryEntry> readProjectLibrary(const std::filesystem::path& prg) {
    std::vector<LibraryEntry> entries;
    // The values are matched to LibraryEntry by position, so their order must follow the order of
    // its members.
    for (const auto& row : Table(prg, schemas::Lib_Project()).rows())
        entries.push_back({row.integer("TY"), row.text("Name"), row.real("K"), row.text("Type"), row.real("Width"),
                           row.real("Height"), row.real("Length"), row.real("Hou_glass")});
    return entries;
}

// Equal K values are not merged.
std::vector<std::string> libraryUValues(const std::vector<LibraryEntry>& library, int64_t kind) {
    std::vector<std::string> values;
    for (const auto& entry : library)
        if (entry.TY == kind) values.push_back(formatGeneral(entry.K));
    return values;
}

std::vector<std::string> libraryWindowNames(const std::vector<LibraryEntry>& library) {
    std::vector<std::string> names;
    for (const auto& entry : library)
        if (entry.TY == library_kind::Window) names.push_back(entry.Name);
    return names;
}

// The pointer leads into the caller's vector and is valid only while that vector lives unchanged.
const LibraryEntry* libraryWindow(const std::vector<LibraryEntry>& library, std::string_view name) {
    for (const auto& entry : library)
        if (entry.TY == library_kind::Window && entry.Name == name) return &entry;
    return nullptr;
}

}  // namespace qinglan
