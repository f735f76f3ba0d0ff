#include "surfaces/surface_index.h"

#include "surfaces/directions.h"

namespace qinglan {

namespace {

const std::vector<double> noAreas;
const std::vector<const SurfaceRow*> noWalls;

}  // namespace

SurfaceIndex::SurfaceIndex(const std::vector<SurfaceRow>& rows) {
    for (const auto& s : rows) {
        Room& room = rooms_[s.RoomNo];
        switch (s.FaceNo) {
            case face::RoomRow:
                if (!room.row) room.row = &s;
                break;
            case face::ExternalWall: {
                Side& side = room.sides[s.Direction];
                if (side.walls.empty() && isDirectionName(s.Direction)) ++room.wallDirections;
                side.walls.push_back(&s);
                break;
            }
            case face::ExternalWindow:
                room.sides[s.Direction].windowAreas.push_back(s.Width * s.Height * s.K1);
                break;
            case face::Skylight:
                room.skylightAreas.push_back(s.Width * s.Height);
                break;
            default:
                break;
        }
    }
}

const SurfaceRow* SurfaceIndex::room(int64_t roomNo) const {
    auto it = rooms_.find(roomNo);
    return it == rooms_.end() ? nullptr : it->second.row;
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

const std::vector<const SurfaceRow*>& SurfaceIndex::walls(int64_t roomNo, const std::string& direction) const {
    auto s = side(roomNo, direction);
    return s ? s->walls : noWalls;
}

bool SurfaceIndex::hasExternalWallsOnTwoSides(int64_t roomNo) const {
    auto it = rooms_.find(roomNo);
    return it != rooms_.end() && it->second.wallDirections >= 2;
}

}  // namespace qinglan
