/*
 * Adds up areas and loads of the rooms, then takes the rooms over. 1000 W on 10 m² and 3000 W on
 * 40 m² give 80 W/m².
 */
#include "heating/room_heat_load.h"

#include <utility>

namespace qinglan {

HeatRunSummary summarise(const SystemRecord& system, std::vector<RoomHeatLoad> rooms) {
    HeatRunSummary s;
    s.buildingName = system.BuildingName;
    s.buildingArea = system.TotalArea;
    for (const auto& r : rooms) {
        s.area += r.RoomArea;
        s.total += r.Totel;
    }
    s.perArea = s.area != 0 ? s.total / s.area : 0;
    s.rooms = std::move(rooms);
    return s;
}

}  // namespace qinglan
