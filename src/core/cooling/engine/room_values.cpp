/*
 * Fills the map in which the run later finds a surface row's room by number.
 */
#include "cooling/engine/room_values.h"

#include "cooling/results/face_record.h"
#include "surfaces/kinds/room_row.h"

namespace qinglan {

void addRoomValues(RoomValuesByNumber& rooms, const SurfaceRow& row) {
    // Tested before decoding, so a repeated room row costs only a lookup.
    if (row.FaceNo != RoomInput::faceNo || rooms.count(row.RoomNo)) return;
    const auto room = inputOf<RoomInput>(row);
    rooms.emplace(row.RoomNo, RoomValues{storedRoomName(room.name), room.area(), room.temperature, room.humidity,
                                         room.freshAirRate});
}

}  // namespace qinglan
