#include "cooling/engine/room_values.h"

#include "cooling/results/face_record.h"

namespace qinglan {

std::unordered_map<int64_t, RoomValues> indexRoomValues(const std::vector<SurfaceRow>& rows) {
    std::unordered_map<int64_t, RoomValues> rooms;
    for (const auto& row : rows)
        if (row.FaceNo == face::RoomRow)
            rooms.try_emplace(row.RoomNo, RoomValues{storedRoomName(row.RoomName), row.K4 != 0 ? row.K4 : row.Width * row.K,
                                                     row.K1, row.K2, row.K3});
    return rooms;
}

}  // namespace qinglan
