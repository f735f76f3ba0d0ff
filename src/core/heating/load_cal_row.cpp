/*
 * Copies the room row's values into the conditions a surface is computed with, and from there the
 * identifying fields into a fresh load row whose loads all start at 0.
 */
#include "heating/load_cal_row.h"

namespace qinglan {

RoomConditions RoomConditions::of(int64_t roomNo, const RoomInput& r) {
    RoomConditions c;
    c.RoomNo = roomNo;
    c.RoomName = r.name;
    c.t_n = r.temperature;
    c.A_room = r.area();
    c.H_room = r.height;
    c.phi_n = r.humidity;
    c.V_p = r.freshAirRate;
    return c;
}

LoadCalRow LoadCalRow::of(const RoomConditions& room) {
    LoadCalRow load;
    load.RoomNo = room.RoomNo;
    load.RoomName = room.RoomName;
    load.Room_T = room.t_n;
    load.RoomArea = room.A_room;
    return load;
}

}  // namespace qinglan
