// What a heat run computes for each room, and the summary of those rooms the
// calculation dialogs show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "params/system_record.h"

namespace qinglan {

// One room's loads, each already multiplied by the safety factor, and its
// fresh-air volume Wall_ladder (m³/h) as computed.
struct RoomHeatLoad {
    int64_t RoomNo = 0;
    std::string RoomName;
    double Room_T = 0, RoomArea = 0;
    double Wall = 0, Window = 0, Window_L = 0, Room_near = 0, Proof = 0, Ground = 0;
    double Outdoor = 0, Outdoor_L = 0, Outdoor_C = 0, Wall_ladder = 0, Door_home = 0;
    double Totel = 0, LoadPerM = 0;
};

// What the value labels of a calculation dialog show after a run.
struct HeatRunSummary {
    std::string buildingName;  // BuildingName of the system record
    double buildingArea = 0;   // TotalArea of the system record
    double area = 0;           // Σ RoomArea of the result rows
    double total = 0;          // Σ Totel
    double perArea = 0;        // total / area, 0 for area 0
    std::vector<RoomHeatLoad> rooms;
};

// The summary of a run's rooms over the building of the system record.
HeatRunSummary summarise(const SystemRecord& system, std::vector<RoomHeatLoad> rooms);

}  // namespace qinglan
