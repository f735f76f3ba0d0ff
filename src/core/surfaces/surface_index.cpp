/*
 * Sorts surface rows by room number, and walls and windows further by direction text, so that a
 * query looks up a group instead of scanning. Both constructors feed their rows to add, which
 * callers can also use one row at a time. The queries then hand out references or pointers into
 * the stored groups. A room or direction with nothing stored gives null, an empty list, 0 or
 * false.
 */
#include "surfaces/surface_index.h"

#include "surfaces/directions.h"
#include "surfaces/kinds/external_window.h"
#include "surfaces/kinds/skylight.h"

namespace qinglan {

namespace {

// Returned by reference on a miss. They are const like the members reached through a const Side,
// so the conditional expressions below yield a reference and not a temporary.
const std::vector<double> noAreas;
const std::vector<WallExtent> noWalls;

}  // namespace

SurfaceIndex::SurfaceIndex(const std::vector<SurfaceRow>& rows) {
    for (const auto& row : rows) add(row);
}

SurfaceIndex::SurfaceIndex(const SurfaceRowList& rows) {
    // These are the kinds that add handles; a new case there needs its FaceNo here too.
    rows.forEachOfKinds({RoomInput::faceNo, WallInput::faceNo, WindowInput::faceNo, SkylightInput::faceNo},
                        [this](const SurfaceRow& row) { add(row); });
}

void SurfaceIndex::add(const SurfaceRow& s) {
    Room& room = rooms_[s.RoomNo];
    switch (s.FaceNo) {
        case RoomInput::faceNo:
            if (!room.row) room.row = inputOf<RoomInput>(s);
            break;
        case WallInput::faceNo: {
            const auto wall = inputOf<WallInput>(s);
            Side& side = room.sides[wall.direction];
            // Counts a direction at its first wall only. The test is on walls because a window row
            // may have created the side earlier. Two walls facing one way and one facing another
            // give 2; a text that is no direction name is stored but not counted.
            if (side.walls.empty() && isDirectionName(wall.direction)) ++room.wallDirections;
            side.walls.push_back({wall.width, wall.height, wall.areaOverride});
            break;
        }
        case WindowInput::faceNo: {
            const auto window = inputOf<WindowInput>(s);
            room.sides[window.direction].windowAreas.push_back(window.glazedArea());
            break;
        }
        case SkylightInput::faceNo:
            room.skylightAreas.push_back(inputOf<SkylightInput>(s).area());
            break;
        default:
            break;
    }
}

const RoomInput* SurfaceIndex::room(int64_t roomNo) const {
    auto it = rooms_.find(roomNo);
    return it == rooms_.end() || !it->second.row ? nullptr : &*it->second.row;
}

const SurfaceIndex::Side* SurfaceIndex::side(int64_t roomNo, const std::string& direction) const {
    auto room = rooms_.find(roomNo);
    if (room == rooms_.end()) return nullptr;
    auto it = room->second.sides.find(direction);
    return it == room->second.sides.end() ? nullptr : &it->second;
}

const std::vector<double>& SurfaceIndex::windowAreas(int64_t roomNo, const std::string& direction) const {
    auto s = side(roomNo, direction);
    return s ? s->windowAreas : noAreas;
}

double SurfaceIndex::windowArea(int64_t roomNo, const std::string& direction) const {
    double sum = 0;
    for (double area : windowAreas(roomNo, direction)) sum += area;
    return sum;
}

const std::vector<double>& SurfaceIndex::skylightAreas(int64_t roomNo) const {
    auto it = rooms_.find(roomNo);
    return it == rooms_.end() ? noAreas : it->second.skylightAreas;
}

const std::vector<WallExtent>& SurfaceIndex::walls(int64_t roomNo, const std::string& direction) const {
    auto s = side(roomNo, direction);
    return s ? s->walls : noWalls;
}

bool SurfaceIndex::hasExternalWallsOnTwoSides(int64_t roomNo) const {
    auto it = rooms_.find(roomNo);
    return it != rooms_.end() && it->second.wallDirections >= 2;
}

}  // namespace qinglan
