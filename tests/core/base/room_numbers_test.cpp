/*
 * Checks that a room's floor is its number's whole thousands: 12005 gives 12, 999 gives 0.
 */
#include <gtest/gtest.h>

#include "base/room_numbers.h"

using namespace qinglan;

TEST(RoomNumbers, FloorOfRoomNumber) {
    struct Case { int64_t roomNo, floor; };
    for (auto [roomNo, floor] : {Case{1001, 1}, Case{1999, 1}, Case{2000, 2}, Case{12005, 12}, Case{999, 0}})
        EXPECT_EQ(floorOf(roomNo), floor) << roomNo;
}
