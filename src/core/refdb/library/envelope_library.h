// The envelope type libraries: the shared Lib.DB and a project's PRG.DB hold
// external walls, roofs, internal walls and windows, told apart by TY. Rows
// are found by scanning from the first row; within a kind a name occurs once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/reporter.h"
#include "store/schema.h"
#include "store/table.h"

namespace qinglan {

enum class LibraryKind { Window = 1, ExternalWall = 3, InternalWall = 4, Roof = 5 };

// "外墙", "屋面", "内墙", "外窗": the word of a kind in its dialog's texts.
std::string kindNoun(LibraryKind kind);
// "请选择外墙类型！": nothing is selected in a list of the kind.
std::string selectMessage(LibraryKind kind);

// A table with the fields of Lib: the shared library or a project's own.
struct LibraryTable {
    std::filesystem::path file;
    const Schema* schema;
};
LibraryTable sharedLibrary(const std::filesystem::path& dataDir);
LibraryTable projectLibrary(const std::filesystem::path& prgFile);

// The Name of every row of the kind, in table order.
std::vector<std::string> libraryNames(const LibraryTable& table, LibraryKind kind);
// The K of every row of the kind as the lists show it (shortest general form).
std::vector<std::string> libraryKValues(const LibraryTable& table, LibraryKind kind);
// The Type of the first row of the kind whose K, as the lists show it, is `kText`.
std::optional<std::string> libraryTypeOfK(const LibraryTable& table, LibraryKind kind, const std::string& kText);
// The first row of the kind with this Name.
std::optional<Row> firstLibraryRow(const LibraryTable& table, LibraryKind kind, const std::string& name);

// A window of a library: sizes in millimetres as the library holds them.
struct LibraryWindow {
    double width = 0, height = 0;  // mm
    double area = 0, K = 0, length = 0, glassThickness = 0;
    std::string type;
    // The input dialogs take window sizes in metres.
    double widthMetres() const { return width / 1000; }
    double heightMetres() const { return height / 1000; }
};
std::optional<LibraryWindow> findLibraryWindow(const LibraryTable& table, const std::string& name);

// The edit boxes of a library dialog; walls use Name, K and Type only.
struct LibraryEntryTexts {
    std::string Name, K, Type, Width, Height, Area, Length, Hou_glass;
};

struct LoadedEntry {
    int64_t rowid;  // the row Save changes, whatever the list selects meanwhile
    LibraryEntryTexts texts;
};

// Edit: the first row of the kind named as selected, its fields as box texts.
std::optional<LoadedEntry> loadLibraryEntry(const LibraryTable& table, LibraryKind kind,
                                            const std::string& selectedName, Reporter& report);

// Save: checks and converts the boxes, refuses a name another row of the kind
// has, then appends a new row (editedRowid 0) or changes the row Edit loaded.
Result saveLibraryEntry(const LibraryTable& table, LibraryKind kind, const LibraryEntryTexts& typed,
                        int64_t editedRowid, Reporter& report);

// Delete the first row of the kind named as selected, after asking.
Result deleteLibraryEntry(const LibraryTable& table, LibraryKind kind, const std::string& selectedName,
                          Reporter& report);

// The window area in m² from width and height in mm, when both convert.
std::optional<std::string> windowAreaText(const std::string& width, const std::string& height);

// "单层木窗", width "1200", height "1300" gives "单木1200X1300"; nothing for a
// type that is not one of the eight constructions.
std::optional<std::string> abbreviatedWindowName(const std::string& type, const std::string& width,
                                                 const std::string& height);
// The eight window constructions, in the order of the type list.
const std::vector<std::string>& windowConstructions();

}  // namespace qinglan
