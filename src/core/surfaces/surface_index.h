// The surface rows indexed by room as the runs need them, so that a run stays
// linear in the number of rows instead of scanning the table for every row.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "surfaces/kinds/external_wall.h"
#include "surfaces/kinds/room_row.h"
#include "surfaces/surface_rows.h"

namespace qinglan {

// The size of an external wall, all a run asks of the walls by room and side.
struct WallExtent {
    double width = 0;
    double height = 0;
    double areaOverride = 0;  // the wall area when not 0, m²
};

class SurfaceIndex {
public:
    SurfaceIndex() = default;
    explicit SurfaceIndex(const std::vector<SurfaceRow>& rows);
    explicit SurfaceIndex(const SurfaceRowList& rows);
    // The next row in table order.
    void add(const SurfaceRow& row);

    // The room row of a room number (the first, as every reader takes it); null when none.
    const RoomInput* room(int64_t roomNo) const;
    // The glazed area of every window row of the room with this direction text, in table order.
    const std::vector<double>& windowAreas(int64_t roomNo, const std::string& direction) const;
    // Σ of windowAreas, summed in table order.
    double windowArea(int64_t roomNo, const std::string& direction) const;
    // The area of every skylight of the room, in table order.
    const std::vector<double>& skylightAreas(int64_t roomNo) const;
    // The room's external walls with this Direction text.
    const std::vector<WallExtent>& walls(int64_t roomNo, const std::string& direction) const;
    // External walls facing at least two of the eight directions.
    bool hasExternalWallsOnTwoSides(int64_t roomNo) const;

private:
    struct Side {
        std::vector<double> windowAreas;
        std::vector<WallExtent> walls;
    };
    struct Room {
        std::optional<RoomInput> row;
        std::map<std::string, Side> sides;
        std::vector<double> skylightAreas;
        int wallDirections = 0;
    };
    const Side* side(int64_t roomNo, const std::string& direction) const;

    std::unordered_map<int64_t, Room> rooms_;
};

}  // namespace qinglan
