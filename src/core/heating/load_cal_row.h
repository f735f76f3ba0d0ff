// What one surface row adds to its room: one Load_Cal row, and the room
// conditions it is computed with.
#pragma once

#include <cstdint>
#include <string>

#include "surfaces/kinds/room_row.h"

namespace qinglan {

// The room row's values every surface of the room uses.
struct RoomConditions {
    int64_t RoomNo = 0;
    std::string RoomName;
    double t_n = 0;     // indoor design temperature, °C
    double A_room = 0;  // floor area, m²
    double H_room = 0;  // room height, m
    double phi_n = 0;   // indoor relative humidity, %
    double V_p = 0;     // fresh-air standard, m³ per person and hour

    static RoomConditions of(int64_t roomNo, const RoomInput& roomRow);
};

// One Load_Cal row; fields that no kind fills (Door, Door_L, Ground, Floor, Wall_home) are 0.
struct LoadCalRow {
    int64_t RoomNo = 0;
    std::string RoomName;
    double Room_T = 0, RoomArea = 0;
    double Wall = 0, Window = 0, Window_L = 0, Room_near = 0, Proof = 0;
    double Outdoor = 0, Outdoor_L = 0, Outdoor_C = 0, Wall_ladder = 0, Door_home = 0;

    // Every row carries its room's number, name, temperature and area.
    static LoadCalRow of(const RoomConditions& room);
};

}  // namespace qinglan
