/*
 * Sorts rows taken by value, so a caller that passes a copy keeps its own order; stable_sort
 * leaves equal room numbers as they stood.
 */
#include "store/room_order.h"

#include <algorithm>

namespace qinglan {

std::vector<Row> byRoomNumber(std::vector<Row> rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.integer("RoomNo") < b.integer("RoomNo"); });
    return rows;
}

}  // namespace qinglan
