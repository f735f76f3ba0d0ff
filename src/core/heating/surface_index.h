// The surface rows indexed by room as the heat runs need them, so that a
// run stays linear in the number of rows.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "cooling/engine/surface_rows.h"

namespace qinglan {

// Kinds of surface rows (FaceNo).
namespace face {
inline constexpr int64_t RoomRow = 0;
inline constexpr int64_t ExternalWall = 1;
inline constexpr int64_t ExternalWindow = 2;
inline constexpr int64_t Roof = 3;
inline constexpr int64_t InternalWall = 4;
inline constexpr int64_t People = 6;
inline constexpr int64_t Lighting = 7;
inline constexpr int64_t Equipment = 8;
}  // namespace face

// The list text of a kind, as the input dialog names it.
std::string kindName(int64_t faceNo);

class HeatSurfaceIndex {
public:
    explicit HeatSurfaceIndex(const std::vector<SurfaceRow>& rows);

    // The room row of a room number (the first, as every reader takes it); null when none.
    const SurfaceRow* room(int64_t roomNo) const;
    // Σ Width × Height × K1 of the room's window rows with this Direction text.
    double windowArea(int64_t roomNo, const std::string& direction) const;
    // The room's external walls with this Direction text.
    const std::vector<const SurfaceRow*>& walls(int64_t roomNo, const std::string& direction) const;
    // External walls facing at least two of the eight directions.
    bool hasExternalWallsOnTwoSides(int64_t roomNo) const;

private:
    struct Side {
        double windowArea = 0;
        std::vector<const SurfaceRow*> walls;
    };
    struct Room {
        const SurfaceRow* row = nullptr;
        std::map<std::string, Side> sides;
        int wallDirections = 0;
    };
    const Side* side(int64_t roomNo, const std::string& direction) const;

    std::unordered_map<int64_t, Room> rooms_;
};

}  // namespace qinglan
