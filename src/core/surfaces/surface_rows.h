// The rows of a project's surfaces table (AC_Face) as the runs read them.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qinglan {

// The fifteen fields of AC_Face; an empty numeric field is 0.
struct SurfaceRow {
    int64_t RoomNo = 0;
    int64_t FaceNo = 0;
    std::string RoomName;
    double Width = 0, Height = 0, K = 0;
    std::string Direction;
    double K1 = 0, K2 = 0, K3 = 0, K4 = 0;
    std::string Type1, Type2, Type3, Type4;
};

// The members of the columns whose meaning depends on the kind; the typed
// views of the kinds (surfaces/kinds/) map their fields onto them by name.
inline constexpr std::array<std::pair<std::string_view, double SurfaceRow::*>, 7> surfaceNumberColumns{{
    {"Width", &SurfaceRow::Width}, {"Height", &SurfaceRow::Height}, {"K", &SurfaceRow::K}, {"K1", &SurfaceRow::K1},
    {"K2", &SurfaceRow::K2}, {"K3", &SurfaceRow::K3}, {"K4", &SurfaceRow::K4},
}};
inline constexpr std::array<std::pair<std::string_view, std::string SurfaceRow::*>, 6> surfaceTextColumns{{
    {"RoomName", &SurfaceRow::RoomName}, {"Direction", &SurfaceRow::Direction}, {"Type1", &SurfaceRow::Type1},
    {"Type2", &SurfaceRow::Type2}, {"Type3", &SurfaceRow::Type3}, {"Type4", &SurfaceRow::Type4},
}};

// Used in constant expressions only: a name that is no such column does not compile.
template <class Member, size_t N>
constexpr Member columnMember(const std::array<std::pair<std::string_view, Member>, N>& columns,
                              std::string_view name) {
    for (const auto& [column, member] : columns)
        if (column == name) return member;
    throw std::logic_error("no such column of AC_Face");
}

// Kinds of surface rows (FaceNo).
namespace face {
inline constexpr int64_t RoomRow = 0;
inline constexpr int64_t ExternalWall = 1;
inline constexpr int64_t ExternalWindow = 2;
inline constexpr int64_t Roof = 3;
inline constexpr int64_t InternalWall = 4;
inline constexpr int64_t Skylight = 5;
inline constexpr int64_t People = 6;
inline constexpr int64_t Lighting = 7;
inline constexpr int64_t Equipment = 8;
inline constexpr int64_t Other = 9;
inline constexpr int64_t Water = 10;
}  // namespace face

// The list text of a kind, as the input dialog names it.
std::string kindName(int64_t faceNo);

class Row;

// A row of the table as the runs read it.
SurfaceRow surfaceRowOf(const Row& row);

// Every row of the table in table order; throws StoreError, also for a row
// holding a number beyond its range (surfaces/surface_limits.h).
std::vector<SurfaceRow> readSurfaceRows(const std::filesystem::path& facec);

// Replaces every row of the table by `rows`, in their order, in one transaction; throws StoreError.
void replaceSurfaceRows(const std::filesystem::path& facec, const std::vector<SurfaceRow>& rows);

}  // namespace qinglan
