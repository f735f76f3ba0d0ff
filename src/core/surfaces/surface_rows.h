// The rows of a project's surfaces table (AC_Face) as the runs read them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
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

// Every row of the table in table order; throws StoreError.
std::vector<SurfaceRow> readSurfaceRows(const std::filesystem::path& facec);

// Replaces every row of the table by `rows`, in their order, in one transaction; throws StoreError.
void replaceSurfaceRows(const std::filesystem::path& facec, const std::vector<SurfaceRow>& rows);

}  // namespace qinglan
