/*
 * Groups surface rows by room and, within a room, by direction text in one pass, so that later
 * queries are lookups. It stores pointers into the given vector, which must therefore outlive the
 * index and stay unchanged. Queries for an unknown room or direction return null, 0, false or an
 * empty list.
 */
#include "heating/surface_index.h"

#include "heating/heat_formulas.h"

namespace qinglan {

// Numbers outside 0 to 10 get a generic name with the number, such as 传热面12.
std::string kindName(int64_t faceNo) {
    static const char* names[] = {"房间", "外墙", "外窗", "屋面", "内墙", "天窗", "人员", "灯光", "设备", "其它", "水槽"};
    return faceNo >= 0 && faceNo <= 10 ? names[faceNo] : "传热面" + std::to_string(faceNo);
}

HeatSurfaceIndex::HeatSurfaceIndex(const std::vector<SurfaceRow>& rows) {
    for (const auto& s : rows) {
        // Creates the room for a row of any kind, so a room can exist here while its room row is
        // still null.
        Room& room = rooms_[s.RoomNo];
        switch (s.FaceNo) {
            case face::RoomRow:
                if (!room.row) room.row = &s;
                break;
            case face::ExternalWall: {
                Side& side = room.sides[s.Direction];
                // Tested before the push, so each direction counts once; a window row that created
                // the side earlier does not disturb this.
                if (side.walls.empty() && isDirectionName(s.Direction)) ++room.wallDirections;
                side.walls.push_back(&s);
                break;
            }
            case face::ExternalWindow:
                room.sides[s.Direction].windowArea += s.Width * s.Height * s.K1;
                break;
            default:
                break;
        }
    }
}

const SurfaceRow* HeatSurfaceIndex::room(int64_t roomNo) const {
    auto it = rooms_.find(roomNo);
    return it == rooms_.end() ? nullptr : it->second.row;
}

const HeatSurfaceIndex::Side* HeatSurfaceIndex::side(int64_t roomNo, const std::string& direction) const {
    auto room = rooms_.find(roomNo);
    if (room == rooms_.end()) return nullptr;
    auto it = room->second.sides.find(direction);
    return it == room->second.sides.end() ? nullptr : &it->second;
}

double HeatSurfaceIndex::windowArea(int64_t roomNo, const std::string& direction) const {
    auto s = side(roomNo, direction);
    return s ? s->windowArea : 0;
}

const std::vector<const SurfaceRow*>& HeatSurfaceIndex::walls(int64_t roomNo, const std::string& direction) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<const SurfaceRow*> none;
    auto s = side(roomNo, direction);
    return s ? s->walls : none;
}

bool HeatSurfaceIndex::hasExternalWallsOnTwoSides(int64_t roomNo) const {
    auto it = rooms_.find(roomNo);
    return it != rooms_.end() && it->second.wallDirections >= 2;
}

}  // namespace qinglan
