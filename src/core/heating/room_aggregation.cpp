/*
 * Sums load rows into one result per room, then finishes each room with ground loss, total and
 * safety factor. Finishing waits until all rows are added, because the total and the factor must
 * cover the whole sum. A room without any load row does not appear in the result.
 */
#include "heating/room_aggregation.h"

#include <unordered_map>

#include "base/room_numbers.h"
#include "heating/envelope_losses.h"

namespace qinglan {

namespace {

RoomHeatLoad startRoom(const LoadCalRow& first) {
    RoomHeatLoad r;
    r.RoomNo = first.RoomNo;
    r.RoomName = first.RoomName;
    r.Room_T = first.Room_T;
    r.RoomArea = first.RoomArea;
    return r;
}

void addSurface(RoomHeatLoad& r, const LoadCalRow& l) {
    r.Wall += l.Wall;
    r.Window += l.Window;
    r.Window_L += l.Window_L;
    r.Room_near += l.Room_near;
    r.Proof += l.Proof;
    r.Outdoor += l.Outdoor;
    r.Outdoor_L += l.Outdoor_L;
    r.Outdoor_C += l.Outdoor_C;
    r.Wall_ladder += l.Wall_ladder;
    r.Door_home += l.Door_home;
}

// The fresh-air volume is not a load: it stays out of the total and out of the safety factor.
void finishRoom(RoomHeatLoad& r, const HeatInputs& in, const SurfaceIndex& index) {
    // The ground loss is set before the total so that it is included. The room row is dereferenced
    // unchecked: every load must belong to a room the index knows.
    if (in.options.ground && floorOf(r.RoomNo) == 1)
        r.Ground = groundLoss(RoomConditions::of(r.RoomNo, *index.room(r.RoomNo)), in);
    double total = r.Wall + r.Window + r.Window_L + r.Room_near + r.Proof + r.Ground + r.Outdoor + r.Outdoor_L +
                   r.Outdoor_C + r.Door_home;
    // Total 1000 W, 20 m² and K_s 1.1 give 50 W/m² here, then Totel 1100 and LoadPerM 55.
    double perArea = r.RoomArea != 0 ? total / r.RoomArea : 0;
    const double K_s = in.K_s;
    for (double* value : {&r.Wall, &r.Window, &r.Window_L, &r.Room_near, &r.Proof, &r.Ground, &r.Outdoor,
                          &r.Outdoor_L, &r.Outdoor_C, &r.Door_home})
        *value *= K_s;
    r.Totel = total * K_s;
    r.LoadPerM = perArea * K_s;
}

}  // namespace

std::vector<RoomHeatLoad> aggregateRooms(const std::vector<LoadCalRow>& loads, const HeatInputs& in,
                                         const SurfaceIndex& index) {
    std::vector<RoomHeatLoad> rooms;
    std::unordered_map<int64_t, size_t> position;
    for (const auto& load : loads) {
        // Stores an index, not a pointer, since push_back may move the rooms.
        auto [it, first] = position.try_emplace(load.RoomNo, rooms.size());
        if (first) rooms.push_back(startRoom(load));
        addSurface(rooms[it->second], load);
    }
    for (auto& room : rooms) finishRoom(room, in, index);
    return rooms;
}

}  // namespace qinglan
