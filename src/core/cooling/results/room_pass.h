// The second phase of a cooling run: the surface records summed into rooms,
// each room's peak, and the result table built from the room records.
#pragma once

#include <unordered_map>
#include <vector>

#include "cooling/results/face_record.h"
#include "cooling/results/room_record.h"
#include "store/table.h"

namespace qinglan {

// Sums surface records into room records as they are written: one room per
// room number, in the order of the room's first record, each record added in
// file order.
class RoomSums {
public:
    // Room for the records of `rooms` rooms, so that the records are not moved as they grow.
    explicit RoomSums(size_t rooms = 0) { rooms_.reserve(rooms); }
    void add(const FaceRecord& face);
    // The room records, each with its peak.
    std::vector<RoomRecord> rooms() &&;

private:
    std::vector<RoomRecord> rooms_;
    std::unordered_map<int32_t, size_t> positionOf_;
    size_t last_ = 0;  // the room of the last record added
};

// The room records of a whole fac.dat.
std::vector<RoomRecord> sumRooms(const std::vector<FaceRecord>& faces);

// Largest hourly total with a strict comparison, so the earliest of equal
// maxima wins; a room never above 0 keeps peak 0 at hour 1.
void findPeak(RoomRecord& room);

// The ACLoading row of a room; tOut is the run's hourly outdoor temperature.
Row coolingResultRow(const RoomRecord& room, const HourlySeries& tOut);

}  // namespace qinglan
