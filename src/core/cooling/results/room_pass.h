// The second phase of a cooling run: the surface records summed into rooms,
// each room's peak, and the result table built from the room records.
#pragma once

#include <vector>

#include "cooling/results/face_record.h"
#include "cooling/results/room_record.h"
#include "store/table.h"

namespace qinglan {

// One room record per room number, in the order of the room's first surface
// record; each surface record is added in file order.
std::vector<RoomRecord> sumRooms(const std::vector<FaceRecord>& faces);

// Largest hourly total with a strict comparison, so the earliest of equal
// maxima wins; a room never above 0 keeps peak 0 at hour 1.
void findPeak(RoomRecord& room);

// The ACLoading row of a room; tOut is the run's hourly outdoor temperature.
Row coolingResultRow(const RoomRecord& room, const HourlySeries& tOut);

}  // namespace qinglan
