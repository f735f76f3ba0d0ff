// The project envelope library (PRG.DB) as the input panels read it: the
// U-values of walls and roofs and the windows with their sizes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qinglan {

// Kinds of library rows (TY).
namespace library_kind {
inline constexpr int64_t Window = 1;
inline constexpr int64_t ExternalWall = 3;
inline constexpr int64_t InternalWall = 4;
inline constexpr int64_t Roof = 5;
}  // namespace library_kind

struct LibraryEntry {
    int64_t TY = 0;
    std::string Name;
    double K = 0;
    std::string Type;
    double Width = 0, Height = 0;  // mm for windows
    double Length = 0;             // joint length of a window, m
    double Hou_glass = 0;          // glass thickness, mm
};

// Every row in table order; throws StoreError when the table cannot be read.
std::vector<LibraryEntry> readProjectLibrary(const std::filesystem::path& prg);

// The K of every row of a kind, as text, in table order.
std::vector<std::string> libraryUValues(const std::vector<LibraryEntry>& library, int64_t kind);
// The names of the windows, in table order.
std::vector<std::string> libraryWindowNames(const std::vector<LibraryEntry>& library);
// The first window of that name; nullptr when there is none.
const LibraryEntry* libraryWindow(const std::vector<LibraryEntry>& library, std::string_view name);

}  // namespace qinglan
