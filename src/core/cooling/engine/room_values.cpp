#include "cooling/engine/room_values.h"

#include "cooling/results/face_record.h"
#include "surfaces/kinds/room_row.h"

namespace qinglan {

std::unordered_map<int64_t, RoomValues> indexRoomValues(const SurfaceRowList& rows) {
    std::unordered_map<int64_t, RoomValues> rooms;
    rows.forEachOfKinds({RoomInput::faceNo}, [&](const SurfaceRow& row) {
        const auto room = inputOf<RoomInput>(row);
        rooms.try_emplace(row.RoomNo, RoomValues{storedRoomName(room.name), room.area(), room.temperature,
                                                 room.humidity, room.freshAirRate});
    });
    return rooms;
}

}  // namespace qinglan
