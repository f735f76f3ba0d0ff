#include "heating/load_cal_row.h"

namespace qinglan {

RoomConditions RoomConditions::of(const SurfaceRow& r) {
    RoomConditions c;
    c.RoomNo = r.RoomNo;
    c.RoomName = r.RoomName;
    c.t_n = r.K1;
    c.A_room = r.K4 != 0 ? r.K4 : r.Width * r.K;
    c.H_room = r.Height;
    c.phi_n = r.K2;
    c.V_p = r.K3;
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
