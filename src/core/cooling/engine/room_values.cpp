#include "cooling/engine/room_values.h"

#include "cooling/results/face_record.h"
#include "surfaces/kinds/room_row.h"

namespace qinglan {

std::unordered_map<int64_t, RoomValues> indexRoomValues(const SurfaceRowList& rows) {
    std::unordered_map<int64_t, RoomValues> rooms;
    rows.forEach([&](const SurfaceRow& row) {
        if (row.FaceNo != RoomInput::faceNo) return true;
        const auto room = inputOf<RoomInput>(row);
        rooms.try_emplace(row.RoomNo, RoomValues{storedRoomName(room.name), room.area(), room.temperature,
                                                 room.humidity, room.freshAirRate});
        return true;
    });
    return rooms;
}

}  // namespace qinglan
